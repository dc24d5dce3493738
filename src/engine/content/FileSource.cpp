/*
 * Lists the files of a set of folders or of a ZIP archive once, then serves reads by path from
 * that list. Both sources gather their paths on construction and hand them to SetPaths, whose
 * sorted result the binary search in Has depends on. Read and ReadStart look in the list first and
 * only then call the virtual ReadListed or ReadListedStart, so a source is asked only for paths it
 * has listed. Archive reads take turns on a mutex; folder reads share no state that changes.
 */
#include "engine/content/FileSource.h"

#include <algorithm>
#include <fstream>
#include <mutex>

#include <fmt/format.h>
#include <zip.h>

#include "engine/device/Files.h"
#include "engine/reflect/Json.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

/// An archive states its own sizes, so a hostile one could ask for any amount of memory.
constexpr zip_uint64_t kMaxEntryBytes = 256 << 20;

class FolderSource final : public FileSource {
public:
    explicit FolderSource(std::vector<fs::path> folders) : folders_(std::move(folders)) {
        std::vector<std::string> paths;
        for (const fs::path& folder : folders_) {
            if (!fs::is_directory(folder)) continue;
            // Joining an empty part makes the prefix end in a separator. For "/data/app" the
            // length is thus 10, and "/data/app/fonts/a.otf" is listed as "fonts/a.otf".
            const size_t prefixLength = (folder / "").native().size();
            for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
                if (entry.is_regular_file()) paths.push_back(entry.path().native().substr(prefixLength));
            }
        }
        SetPaths(std::move(paths));
    }

private:
    std::string ReadListed(const std::string& path) const override {
        // The folders are tried in the order given, so the earliest that holds the path wins. The
        // disk is asked again because a file may have been removed since it was listed.
        const auto holder = std::ranges::find_if(folders_, [&](auto& folder) { return fs::exists(folder / path); });
        if (holder == folders_.end()) throw DataError(fmt::format("{}: the file has gone", path));
        return ReadFile(*holder / path);
    }

    std::string ReadListedStart(const std::string& path, size_t count) const override {
        const auto holder = std::ranges::find_if(folders_, [&](auto& folder) { return fs::exists(folder / path); });
        if (holder == folders_.end()) throw DataError(fmt::format("{}: the file has gone", path));
        std::ifstream in(*holder / path, std::ios::binary);
        std::string bytes(count, '\0');
        in.read(bytes.data(), static_cast<std::streamsize>(count));
        // A file shorter than `count` sets the end and fail bits but not the bad bit, so it is no
        // error: asking for 64 bytes of a 10-byte file leaves gcount at 10, and the resize cuts
        // the string to that.
        if (in.bad()) throw DataError(fmt::format("{}: cannot read", path));
        bytes.resize(static_cast<size_t>(in.gcount()));
        return bytes;
    }

    std::vector<fs::path> folders_;
};

class ZipSource final : public FileSource {
public:
    explicit ZipSource(std::string bytes) : bytes_(std::move(bytes)) {
        // The third argument, 0, leaves the buffer with the caller: libzip reads straight from
        // `bytes_`, which must stay unchanged and outlive the archive.
        zip_source_t* const source = zip_source_buffer_create(bytes_.data(), bytes_.size(), 0, nullptr);
        if (source) archive_.reset(zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, nullptr));
        if (!archive_) {
            // An archive that opens takes over the source, but a failed open leaves it with the
            // caller.
            zip_source_free(source);
            throw DataError("the archive is cut short or is no archive");
        }

        std::vector<std::string> paths;
        for (zip_int64_t i = 0; i < zip_get_num_entries(archive_.get(), 0); ++i) {
            if (const char* name = zip_get_name(archive_.get(), i, 0)) paths.emplace_back(name);
        }
        SetPaths(std::move(paths));
    }

private:
    std::string ReadListed(const std::string& path) const override {
        const std::scoped_lock lock(mutex_);
        const DataError damaged(fmt::format("{}: the file is damaged", path));
        zip_stat_t stat;
        // The stated size must be checked before the string below is allocated from it.
        if (zip_stat(archive_.get(), path.c_str(), 0, &stat) != 0 || stat.size > kMaxEntryBytes) throw damaged;
        const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(archive_.get(), stat.index, 0),
                                                                      zip_fclose);
        if (!file) throw damaged;

        // The checksum is compared only by a read that meets the end.
        std::string bytes(stat.size, '\0');
        char beyond = 0;
        if (zip_fread(file.get(), bytes.data(), bytes.size()) != std::ssize(bytes)) throw damaged;
        // Only 0 will do: 1 means that the entry holds more than its stated size, and a negative
        // result that the check at its end failed.
        if (zip_fread(file.get(), &beyond, 1) != 0) throw damaged;
        return bytes;
    }

    std::string ReadListedStart(const std::string& path, size_t count) const override {
        const std::scoped_lock lock(mutex_);
        const DataError damaged(fmt::format("{}: the file is damaged", path));
        const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen(archive_.get(), path.c_str(), 0),
                                                                      zip_fclose);
        if (!file) throw damaged;
        std::string bytes(count, '\0');
        // The buffer is as long as `count`, whatever size the entry states; a shorter entry just
        // gives fewer bytes.
        const zip_int64_t read = zip_fread(file.get(), bytes.data(), bytes.size());
        if (read < 0) throw damaged;
        bytes.resize(static_cast<size_t>(read));
        return bytes;
    }

    std::string bytes_;
    // Declared after `bytes_`, so it is destroyed first, while the bytes it reads are still there.
    std::unique_ptr<zip_t, decltype(&zip_discard)> archive_{nullptr, zip_discard};
    // One libzip archive handle must not be used by two threads at once, so even the const reads
    // lock it.
    mutable std::mutex mutex_;
};

}  // namespace

std::shared_ptr<const FileSource> FileSource::FromFolders(const std::vector<fs::path>& folders) {
    return std::make_shared<FolderSource>(folders);
}

std::shared_ptr<const FileSource> FileSource::FromZip(std::string bytes) {
    return std::make_shared<ZipSource>(std::move(bytes));
}

bool FileSource::Has(std::string_view path) const {
    return std::binary_search(paths_.begin(), paths_.end(), path);
}

std::string FileSource::Read(std::string_view path) const {
    if (!Has(path)) throw DataError(fmt::format("{}: no such file", path));
    return ReadListed(std::string(path));
}

std::string FileSource::ReadStart(std::string_view path, size_t count) const {
    if (!Has(path)) throw DataError(fmt::format("{}: no such file", path));
    return ReadListedStart(std::string(path), count);
}

void FileSource::SetPaths(std::vector<std::string> paths) {
    paths_ = std::move(paths);
    std::ranges::sort(paths_);
    // `unique` drops only neighbours, so the sort must come first. A path found in two folders is
    // then listed once.
    paths_.erase(std::unique(paths_.begin(), paths_.end()), paths_.end());
}

}  // namespace Engine
