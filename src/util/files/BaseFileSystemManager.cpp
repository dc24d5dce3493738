/*
 * Carries out the file operations on the disk, mostly through std::filesystem, with whole-file
 * reads and replacements handed to the engine and streams opened by one local helper. Text is
 * written as UTF-8 behind a mark, and the mark at the front of a file decides how it is decoded
 * when read. Questions about existence answer false on an error, while a failed delete, move or
 * open throws.
 */
#include "util/files/BaseFileSystemManager.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <fstream>

#include <fnmatch.h>

#include "util/text/Unicode.h"

namespace Core {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LittleMark = "\xFF\xFE";
constexpr std::string_view kUtf16BigMark = "\xFE\xFF";

// Joins each pair of bytes into one unit, with `high` as the index of the upper byte:
// little-endian 41 00 becomes 0x0041. The casts to uint8_t keep a byte of 0x80 or more from being
// sign-extended over the other half. An odd byte at the end is dropped.
std::string DecodeUtf16(std::string_view bytes, std::endian order) {
    const size_t high = order == std::endian::big ? 0 : 1;
    std::u16string units;
    for (; bytes.size() >= 2; bytes.remove_prefix(2)) {
        units += static_cast<char16_t>(static_cast<uint8_t>(bytes[high]) << 8 | static_cast<uint8_t>(bytes[1 - high]));
    }
    return Utf16ToUtf8(units);
}

/// Unbuffered, so that a full disk shows in the write itself and is not lost in the stream's destructor.
std::unique_ptr<std::fstream> Open(const std::string& path, std::ios::openmode mode) {
    auto stream = std::make_unique<std::fstream>();
    // This must come before the open, as a standard library may ignore the request once the file
    // is open.
    if (mode & std::ios::out) stream->rdbuf()->pubsetbuf(nullptr, 0);
    stream->open(path, mode | std::ios::binary);
    if (!*stream) throw fs::filesystem_error("cannot open", path, std::error_code(errno, std::generic_category()));
    // A failed write now throws by itself, while reading up to the end sets only eofbit and
    // failbit and so does not.
    stream->exceptions(std::ios::badbit);
    return stream;
}

}  // namespace

bool BaseFileSystemManager::FileExists(const std::string& path) const {
    std::error_code absent;
    return fs::is_regular_file(path, absent);
}

void BaseFileSystemManager::FileDelete(const std::string& path) {
    fs::remove(path);
}

void BaseFileSystemManager::FileMove(const std::string& source, const std::string& destination) {
    // On POSIX a rename silently replaces an existing file, so the destination is checked first.
    if (fs::exists(destination)) {
        throw fs::filesystem_error("cannot move", source, destination, std::make_error_code(std::errc::file_exists));
    }
    fs::rename(source, destination);
}

int64_t BaseFileSystemManager::GetFileLength(const std::string& path) const {
    return FileExists(path) ? static_cast<int64_t>(fs::file_size(path)) : 0;
}

bool BaseFileSystemManager::DirectoryExists(const std::string& path) const {
    std::error_code absent;
    return fs::is_directory(path, absent);
}

void BaseFileSystemManager::CreateDirectory(const std::string& path) {
    fs::create_directories(path);
}

void BaseFileSystemManager::DirectoryDelete(const std::string& path, bool recursive) {
    // remove_all would accept a missing path without complaint and would delete a plain file, so
    // both are refused here.
    if (!DirectoryExists(path)) {
        throw fs::filesystem_error("cannot delete", path, std::make_error_code(std::errc::not_a_directory));
    }
    if (recursive) {
        fs::remove_all(path);
    } else {
        // Throws when the directory still has entries.
        fs::remove(path);
    }
}

std::vector<std::string> BaseFileSystemManager::GetFiles(const std::string& path,
                                                         const std::string& searchPattern) const {
    std::vector<std::string> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(path)) {
        // With FNM_NOESCAPE a backslash in the pattern is an ordinary character. FNM_PERIOD is not
        // given, so "*" also matches names that start with a dot.
        const bool matches = fnmatch(searchPattern.c_str(), entry.path().filename().c_str(), FNM_NOESCAPE) == 0;
        if (matches && entry.is_regular_file()) files.push_back(entry.path());
    }
    // The iterator gives the entries in no specified order.
    std::ranges::sort(files);
    return files;
}

void BaseFileSystemManager::WriteAllText(const std::string& path, std::string_view contents, Durability durability) {
    Engine::ReplaceFile(path, std::string(kUtf8Mark).append(contents), durability);
}

void BaseFileSystemManager::AppendAllText(const std::string& path, std::string_view contents) {
    *Open(path, std::ios::out | std::ios::app) << contents;
}

std::string BaseFileSystemManager::ReadAllText(const std::string& path) const {
    const std::string file = Engine::ReadFile(path);
    const std::string_view bytes = file;
    if (bytes.starts_with(kUtf16LittleMark)) return DecodeUtf16(bytes.substr(2), std::endian::little);
    if (bytes.starts_with(kUtf16BigMark)) return DecodeUtf16(bytes.substr(2), std::endian::big);
    return file.substr(bytes.starts_with(kUtf8Mark) ? kUtf8Mark.size() : 0);
}

void BaseFileSystemManager::WriteAllBytes(const std::string& path, std::string_view bytes) {
    Engine::ReplaceFile(path, bytes);
}

std::string BaseFileSystemManager::ReadAllBytes(const std::string& path) const {
    return Engine::ReadFile(path);
}

std::unique_ptr<std::ostream> BaseFileSystemManager::OpenWrite(const std::string& path) {
    // No one mode both creates a missing file and keeps an existing one while allowing to seek.
    return Open(path, FileExists(path) ? std::ios::in | std::ios::out : std::ios::out);
}

std::unique_ptr<std::istream> BaseFileSystemManager::OpenRead(const std::string& path) const {
    return Open(path, std::ios::in);
}

}  // namespace Core
