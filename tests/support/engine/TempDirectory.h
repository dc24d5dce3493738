#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace Testing {

/// A new empty directory that goes, with all in it, when this does.
class TempDirectory {
public:
    TempDirectory() {
        std::string pattern = std::filesystem::temp_directory_path() / "orbireel-XXXXXX";
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
        path_ = pattern;
    }
    TempDirectory(const TempDirectory&) = delete;
    TempDirectory& operator=(const TempDirectory&) = delete;
    ~TempDirectory() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace Testing
