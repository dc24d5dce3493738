#include "engine/device/Files.h"

#include <array>
#include <cerrno>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/device/Descriptor.h"

namespace Engine {

namespace fs = std::filesystem;

namespace {

constexpr size_t kReadBlockBytes = 64 * 1024;
constexpr std::string_view kDraftPrefix = ".draft-";

void Write(const fs::path& file, std::string_view bytes, Durability durability) {
    const Descriptor output(file, O_WRONLY | O_CREAT | O_TRUNC);
    while (!bytes.empty()) {
        const ssize_t written = ::write(output.Number(), bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) output.Fail("cannot write");
        if (written > 0) bytes.remove_prefix(written);
    }
    if (durability == Durability::OnDisk && ::fsync(output.Number()) != 0) output.Fail("cannot flush");
}

/// A rename is on the disk only once its folder is. Some file systems cannot flush a folder, which is no failure.
void FlushFolderOf(const fs::path& file) {
    const Descriptor folder(fs::absolute(file).parent_path(), O_RDONLY | O_DIRECTORY);
    ::fsync(folder.Number());
}

}  // namespace

void ReplaceFile(const fs::path& file, std::string_view bytes, Durability durability) {
    // Named after the thread, not the file: two writers never share it, and no scan for a prefix picks it up.
    const fs::path draft = file.parent_path() / fmt::format("{}{}", kDraftPrefix, ::gettid());
    try {
        Write(draft, bytes, durability);
        fs::rename(draft, file);
    } catch (const fs::filesystem_error& failure) {
        std::error_code ignored;
        fs::remove(draft, ignored);
        throw fs::filesystem_error("cannot replace", file, failure.code());
    }
    if (durability == Durability::OnDisk) FlushFolderOf(file);
}

void RemoveAbandonedDrafts(const fs::path& folder) {
    std::error_code ignored;
    for (fs::recursive_directory_iterator entry(folder, ignored); entry != end(entry); entry.increment(ignored)) {
        if (entry->path().filename().string().starts_with(kDraftPrefix)) fs::remove(entry->path(), ignored);
    }
}

std::string ReadFile(const fs::path& file) {
    const Descriptor input(file, O_RDONLY);
    std::string bytes;
    // Room for the whole file at once: a bundle of many megabytes would otherwise be copied as it grows.
    if (struct stat info{}; ::fstat(input.Number(), &info) == 0 && S_ISREG(info.st_mode))
        bytes.reserve(static_cast<size_t>(info.st_size));
    std::array<char, kReadBlockBytes> block;
    while (const ssize_t count = ::read(input.Number(), block.data(), block.size())) {
        if (count < 0 && errno != EINTR) input.Fail("cannot read");
        if (count > 0) bytes.append(block.data(), count);
    }
    return bytes;
}

}  // namespace Engine
