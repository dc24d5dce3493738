#pragma once

#include <cstdint>
#include <istream>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/device/Files.h"

namespace Core {

using Engine::Durability;

/// Where the game's files are kept. Failures are thrown. Any thread may call it.
class IFileSystemManager {
public:
    virtual ~IFileSystemManager() = default;

    /// The game's writable directory, ending in "/".
    virtual std::string EnginePath() const = 0;

    virtual bool FileExists(const std::string& path) const = 0;
    virtual void FileDelete(const std::string& path) = 0;
    /// Fails when the destination exists.
    virtual void FileMove(const std::string& source, const std::string& destination) = 0;
    /// 0 for a missing file.
    virtual int64_t GetFileLength(const std::string& path) const = 0;

    virtual bool DirectoryExists(const std::string& path) const = 0;
    /// Missing parents too.
    virtual void CreateDirectory(const std::string& path) = 0;
    virtual void DirectoryDelete(const std::string& path, bool recursive) = 0;
    /// The full paths, sorted, of the directory's own files whose names match a pattern with "*" and "?".
    virtual std::vector<std::string> GetFiles(const std::string& path, const std::string& searchPattern) const = 0;

    // A whole-file write leaves the old content or the new, never a mixture.

    /// As UTF-8 after a byte-order mark.
    virtual void WriteAllText(const std::string& path, std::string_view contents, Durability durability) = 0;
    /// Without a byte-order mark.
    virtual void AppendAllText(const std::string& path, std::string_view contents) = 0;
    /// Drops a byte-order mark, and converts from UTF-16 if that is what it marks.
    virtual std::string ReadAllText(const std::string& path) const = 0;
    virtual void WriteAllBytes(const std::string& path, std::string_view bytes) = 0;
    virtual std::string ReadAllBytes(const std::string& path) const = 0;

    /// Starts at the first byte, and keeps an existing file's content: a download is resumed this way. A write that
    /// fails throws.
    virtual std::unique_ptr<std::ostream> OpenWrite(const std::string& path) = 0;
    virtual std::unique_ptr<std::istream> OpenRead(const std::string& path) const = 0;
};

}  // namespace Core
