#pragma once

// Include this in .cpp files only: it brings the whole JSON mapping.

#include <functional>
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
/// as null. Both are logged. Failures of the file system are thrown, but for the writes that `SaveToFileBackup` leaves
/// behind the game, which are logged.
namespace PlayerFiles {

/// Keys hold ids from the server and the store, so whatever could lead out of the main path is escaped.
std::string PathOf(std::string_view key);

bool HasFile(std::string_view key);
/// The file and its backup; missing ones are no error.
void RemoveFiles(std::string_view key);

namespace Detail {

/// Runs `write` of the file at `path` on the one worker that writes behind the game, after every write asked for
/// before it. It is told whether the last write of that file in this run failed.
void WriteBehind(std::string path, std::function<void(bool lastFailed)> write);
/// A write of the file is waiting or under way.
bool IsWritingBehind(const std::string& path);
/// Blocks until the writes asked for so far have been made.
void WaitForWritesBehind();

template <class T>
std::shared_ptr<T> ReadNow(const std::string& path) {
    return FileSystemApi::FileExists(path) ? Serializer::Deserialize<T>(FileSystemApi::ReadAllText(path)) : nullptr;
}

template <class T>
std::shared_ptr<T> Read(const std::string& path) {
    WaitForWritesBehind();
    return ReadNow<T>(path);
}

}  // namespace Detail

/// For what must not be lost, such as a pending purchase: it is on the disk when this returns.
template <class T>
bool SaveToFile(std::string_view key, const T& object) {
    const std::string text = Serializer::Serialize(object);
    if (text.empty()) return false;
    Detail::WaitForWritesBehind();
    FileSystemApi::WriteAllText(PathOf(key), text, Durability::OnDisk);
    return true;
}

template <class T>
std::shared_ptr<T> ReadFromFile(std::string_view key) {
    return Detail::Read<T>(PathOf(key));
}

/// For what is saved often: it does not wait for the disk, and keeps the last readable content as a backup instead.
/// The files are written behind the game, since a rename can wait long for a disk that another program is flushing;
/// every other call of these waits for them first, so it finds what was saved. A failure is logged.
template <class T>
bool SaveToFileBackup(std::string_view key, const T& object) {
    std::string text = Serializer::Serialize(object);
    if (text.empty()) return false;

    std::string path = PathOf(key);
    // What is on its way is readable, if it gets there; with nothing on its way, the file is as it stays.
    const bool isOnItsWay = Detail::IsWritingBehind(path);
    const bool isReadable = !isOnItsWay && Detail::ReadNow<T>(path) != nullptr;
    Detail::WriteBehind(path, [path, text = std::move(text), isOnItsWay, isReadable](bool lastFailed) {
        if (isReadable || (isOnItsWay && !lastFailed)) {
            FileSystemApi::WriteAllBytes(path + PlayerFilesConst::Backup, FileSystemApi::ReadAllBytes(path));
        }
        FileSystemApi::WriteAllText(path, text);
    });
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
