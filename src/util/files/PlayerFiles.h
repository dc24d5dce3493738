#pragma once

// Include this in .cpp files only: it brings the whole JSON mapping.

#include <memory>
#include <string>
#include <string_view>

#include "util/files/FileSystemApi.h"
#include "util/json/Serializer.h"

namespace Core {

namespace PlayerFilesConst {
inline constexpr char Backup[] = ".bk";
}

/// Whole objects kept between runs as JSON text, one file for each key. Any text is a key.
///
/// A save that cannot serialise its object touches no file and answers false; a file that cannot be deserialised reads
/// as null. Both are logged. Failures of the file system are thrown.
namespace PlayerFiles {

/// Keys hold ids from the server and the store, so whatever could lead out of the main path is escaped.
std::string PathOf(std::string_view key);

bool HasFile(std::string_view key);
/// The file and its backup; missing ones are no error.
void RemoveFiles(std::string_view key);

namespace Detail {

template <class T>
std::shared_ptr<T> Read(const std::string& path) {
    return FileSystemApi::FileExists(path) ? Serializer::Deserialize<T>(FileSystemApi::ReadAllText(path)) : nullptr;
}

}  // namespace Detail

/// For what must not be lost, such as a pending purchase: it is on the disk when this returns.
template <class T>
bool SaveToFile(std::string_view key, const T& object) {
    const std::string text = Serializer::Serialize(object);
    if (text.empty()) return false;
    FileSystemApi::WriteAllText(PathOf(key), text, Durability::OnDisk);
    return true;
}

template <class T>
std::shared_ptr<T> ReadFromFile(std::string_view key) {
    return Detail::Read<T>(PathOf(key));
}

/// For what is saved often: it does not wait for the disk, and keeps the last readable content as a backup instead.
template <class T>
bool SaveToFileBackup(std::string_view key, const T& object) {
    const std::string text = Serializer::Serialize(object);
    if (text.empty()) return false;

    const std::string path = PathOf(key);
    if (Detail::Read<T>(path)) {
        FileSystemApi::WriteAllBytes(path + PlayerFilesConst::Backup, FileSystemApi::ReadAllBytes(path));
    }
    FileSystemApi::WriteAllText(path, text);
    return true;
}

/// The backup stands in for a file that is missing or damaged.
template <class T>
std::shared_ptr<T> ReadFromFileBackup(std::string_view key) {
    const std::string path = PathOf(key);
    const auto object = Detail::Read<T>(path);
    return object ? object : Detail::Read<T>(path + PlayerFilesConst::Backup);
}

}  // namespace PlayerFiles
}  // namespace Core
