/*
 * Offers static calls that go straight to the disk, each through a manager made for that one call.
 * Since no service is looked up, they work before the game core has made any, and replacing the
 * back end of `FileSystemApi` does not affect them.
 */
#pragma once

#include "util/files/BaseFileSystemManager.h"

// The real files by their full paths, with no run and whatever back end `FileSystemApi` has been given.
// `IFileSystemManager` describes the operations.
namespace Core {

namespace Detail {
// The main path is left empty because the helpers below never ask for it and pass full paths on
// unchanged.
inline BaseFileSystemManager RealFiles() {
    return BaseFileSystemManager({});
}
}  // namespace Detail

struct FileSystemHelper {
    using Path = const std::string&;

    static bool Exists(Path path) { return Detail::RealFiles().FileExists(path); }
    /// A missing file is no error.
    static void Delete(Path path) {
        // `Exists` is true for regular files only, so a path that names a directory is left alone.
        if (Exists(path)) Detail::RealFiles().FileDelete(path);
    }
    static void Move(Path from, Path to) { Detail::RealFiles().FileMove(from, to); }

    static void WriteAllText(Path path, std::string_view text) {
        Detail::RealFiles().WriteAllText(path, text, Durability::Cached);
    }
    static void AppendAllText(Path path, std::string_view text) { Detail::RealFiles().AppendAllText(path, text); }
    static std::string ReadAllText(Path path) { return Detail::RealFiles().ReadAllText(path); }
    static void WriteAllBytes(Path path, std::string_view bytes) { Detail::RealFiles().WriteAllBytes(path, bytes); }
    static std::string ReadAllBytes(Path path) { return Detail::RealFiles().ReadAllBytes(path); }
    // The stream belongs to the caller and does not depend on the temporary manager, which is gone
    // when this returns.
    static std::unique_ptr<std::ostream> OpenWrite(Path path) { return Detail::RealFiles().OpenWrite(path); }
    static std::unique_ptr<std::istream> OpenRead(Path path) { return Detail::RealFiles().OpenRead(path); }
};

struct DirectoryFileSystemHelper {
    using Path = const std::string&;

    static bool Exists(Path path) { return Detail::RealFiles().DirectoryExists(path); }
    static void CreateDirectory(Path path) { Detail::RealFiles().CreateDirectory(path); }
    static std::vector<std::string> GetFiles(Path path, const std::string& searchPattern = "*") {
        return Detail::RealFiles().GetFiles(path, searchPattern);
    }
};

}  // namespace Core
