#pragma once

#include "util/files/IFileSystemManager.h"

namespace Vornix {
class JSONNode;
}

namespace Core {

/// Holds the back end behind the game's file operations.
class IFileSystemApi {
public:
    virtual ~IFileSystemApi() = default;

    virtual IFileSystemManager& CurrentManager() const = 0;
    virtual void SetCurrentManager(std::unique_ptr<IFileSystemManager> manager) = 0;
};

/// The way to every file of the game; `IFileSystemManager` describes the operations.
///
/// It is a service that the game core makes at start-up and that outlives a relogin, so that from then on worker
/// threads may call it too.
class FileSystemApi final : public IFileSystemApi {
public:
    /// Starts with the real files in the engine's data directory.
    FileSystemApi();

    IFileSystemManager& CurrentManager() const override { return *manager_; }
    void SetCurrentManager(std::unique_ptr<IFileSystemManager> manager) override { manager_ = std::move(manager); }

    static IFileSystemManager& Manager();
    /// Ends in "/", so a file's name can be appended.
    static std::string GetMainPath() { return Manager().EnginePath(); }

    // Files and directories

    static bool FileExists(const std::string& path) { return Manager().FileExists(path); }
    /// A missing file is no error.
    static void FileDelete(const std::string& path);
    static void FileMove(const std::string& from, const std::string& to) { Manager().FileMove(from, to); }
    static int64_t GetFileLength(const std::string& path) { return Manager().GetFileLength(path); }
    /// Marks a file that a backup of the device should skip. The desktop has no such mark.
    static void SetNoBackupFlag(const std::string& /*path*/) {}

    static bool DirectoryExists(const std::string& path) { return Manager().DirectoryExists(path); }
    static void CreateDirectory(const std::string& path);
    static void DirectoryDelete(const std::string& path, bool recursive) { Manager().DirectoryDelete(path, recursive); }
    static std::vector<std::string> GetFiles(const std::string& path, const std::string& searchPattern = "*") {
        return Manager().GetFiles(path, searchPattern);
    }

    // Content

    static void WriteAllText(const std::string& path, std::string_view text,
                             Durability durability = Durability::Cached) {
        Manager().WriteAllText(path, text, durability);
    }
    static void AppendAllText(const std::string& path, std::string_view text) { Manager().AppendAllText(path, text); }
    static std::string ReadAllText(const std::string& path) { return Manager().ReadAllText(path); }

    static void WriteAllBytes(const std::string& path, std::string_view bytes) { Manager().WriteAllBytes(path, bytes); }
    static std::string ReadAllBytes(const std::string& path) { return Manager().ReadAllBytes(path); }

    static void WriteAllJson(const std::string& fullPath, const Vornix::JSONNode& json);
    /// Never null: a text without JSON gives a blank node.
    static Vornix::JSONNode ReadAllJson(const std::string& fullPath);

    static std::unique_ptr<std::ostream> OpenWrite(const std::string& path) { return Manager().OpenWrite(path); }
    static std::unique_ptr<std::istream> OpenRead(const std::string& path) { return Manager().OpenRead(path); }
    /// Writes over the start of the file, as `OpenWrite` does.
    static void WriteMemoryStream(const std::string& path, std::string_view bytes) { *OpenWrite(path) << bytes; }

    // Paths. The separator is "/", or a backslash in a text that has no "/".

    /// Up to and including the last separator.
    static std::string GetFilePath(std::string_view fileNamePath);
    static std::string GetFileName(std::string_view fileNamePath);

private:
    std::unique_ptr<IFileSystemManager> manager_;
};

}  // namespace Core
