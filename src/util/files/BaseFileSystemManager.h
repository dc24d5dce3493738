/*
 * Declares the back end that works on the disk. The main path is fixed at construction and is only
 * handed out by `EnginePath`: the other operations take each path as given and never put the main
 * path in front, so callers build full paths themselves. Nothing else is kept between calls.
 */
#pragma once

#include <filesystem>

#include "util/files/IFileSystemManager.h"

namespace Core {

/// The real file system.
class BaseFileSystemManager : public IFileSystemManager {
public:
    // Appending an empty name adds a separator only where one is lacking: "/data/game" and
    // "/data/game/" both give "/data/game/". An empty path stays empty.
    explicit BaseFileSystemManager(const std::filesystem::path& mainPath) : mainPath_(mainPath / "") {}

    std::string EnginePath() const override { return mainPath_; }

    bool FileExists(const std::string& path) const override;
    void FileDelete(const std::string& path) override;
    void FileMove(const std::string& source, const std::string& destination) override;
    int64_t GetFileLength(const std::string& path) const override;

    bool DirectoryExists(const std::string& path) const override;
    void CreateDirectory(const std::string& path) override;
    void DirectoryDelete(const std::string& path, bool recursive) override;
    std::vector<std::string> GetFiles(const std::string& path, const std::string& searchPattern) const override;

    void WriteAllText(const std::string& path, std::string_view contents, Durability durability) override;
    void AppendAllText(const std::string& path, std::string_view contents) override;
    std::string ReadAllText(const std::string& path) const override;
    void WriteAllBytes(const std::string& path, std::string_view bytes) override;
    std::string ReadAllBytes(const std::string& path) const override;

    std::unique_ptr<std::ostream> OpenWrite(const std::string& path) override;
    std::unique_ptr<std::istream> OpenRead(const std::string& path) const override;

private:
    std::string mainPath_;
};

}  // namespace Core
