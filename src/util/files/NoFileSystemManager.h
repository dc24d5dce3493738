/*
 * Stands in for a disk where nothing should be stored: questions answer as if no file existed,
 * changes do nothing and report no failure, and reads give empty content. The engine path is the
 * only state, so a file just written is still reported as missing.
 */
#pragma once

#include <sstream>

#include "util/files/IFileSystemManager.h"

namespace Core {

/// A file system that holds nothing and forgets all that is written to it.
class NoFileSystemManager final : public IFileSystemManager {
public:
    std::string EnginePath() const override { return enginePath_; }
    // Stored as given: the caller supplies the closing "/" that `EnginePath` promises. Until this
    // is called the path is empty.
    void SetEnginePath(std::string path) { enginePath_ = std::move(path); }

    bool FileExists(const std::string&) const override { return false; }
    void FileDelete(const std::string&) override {}
    void FileMove(const std::string&, const std::string&) override {}
    int64_t GetFileLength(const std::string&) const override { return 0; }

    bool DirectoryExists(const std::string&) const override { return false; }
    void CreateDirectory(const std::string&) override {}
    void DirectoryDelete(const std::string&, bool) override {}
    std::vector<std::string> GetFiles(const std::string&, const std::string&) const override { return {}; }

    void WriteAllText(const std::string&, std::string_view, Durability) override {}
    void AppendAllText(const std::string&, std::string_view) override {}
    std::string ReadAllText(const std::string&) const override { return {}; }
    void WriteAllBytes(const std::string&, std::string_view) override {}
    std::string ReadAllBytes(const std::string&) const override { return {}; }

    std::unique_ptr<std::ostream> OpenWrite(const std::string&) override {
        // A real stream and not null, since callers write through the pointer at once. What it
        // collects goes with it.
        return std::make_unique<std::ostringstream>();
    }
    std::unique_ptr<std::istream> OpenRead(const std::string&) const override {
        // The first read meets the end of the stream.
        return std::make_unique<std::istringstream>();
    }

private:
    std::string enginePath_;
};

}  // namespace Core
