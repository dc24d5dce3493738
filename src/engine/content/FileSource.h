#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// A read-only set of content files, under paths such as "sprites/ui/panel.png". The set is listed once, when it is
/// opened, so no name can lead outside it. Any thread may read.
class FileSource {
public:
    virtual ~FileSource() = default;

    /// The files below `folders`; where two hold the same path, the earlier wins. A missing folder is empty.
    static std::shared_ptr<const FileSource> FromFolders(const std::vector<std::filesystem::path>& folders);
    /// The files of a ZIP archive, which stays in memory. Throws DataError when the bytes are not a whole archive.
    static std::shared_ptr<const FileSource> FromZip(std::string bytes);

    /// Sorted.
    const std::vector<std::string>& Paths() const { return paths_; }
    bool Has(std::string_view path) const;
    /// Throws DataError when the file is missing or damaged.
    std::string Read(std::string_view path) const;
    /// At most the first `count` bytes, without the check of the whole file that `Read` makes. Throws as `Read` does.
    std::string ReadStart(std::string_view path, size_t count) const;

protected:
    void SetPaths(std::vector<std::string> paths);

private:
    virtual std::string ReadListed(const std::string& path) const = 0;
    virtual std::string ReadListedStart(const std::string& path, size_t count) const = 0;

    std::vector<std::string> paths_;
};

/// One file of a source. It may be kept to be read later, even after its bundle has been unloaded.
struct ContentFile {
    std::shared_ptr<const FileSource> Source;
    std::string Path;

    std::string Read() const { return Source->Read(Path); }
    std::string ReadStart(size_t count) const { return Source->ReadStart(Path, count); }
};

}  // namespace Engine
