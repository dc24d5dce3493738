#pragma once

#include <filesystem>
#include <stdexcept>

#include "engine/device/Descriptor.h"

namespace Engine {

/// Another instance of the game runs on the data directory. The message is fit to show to the player.
class DataDirectoryInUse : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The folder that holds all of the player's data, kept for this instance alone while the object lives.
/// The runtime makes it: `Service<DataDirectory>().Path()`.
class DataDirectory {
public:
    /// The user's own folder for the application.
    static std::filesystem::path OfUser(const char* application);

    /// Creates the folder if need be and locks it. Throws `DataDirectoryInUse` or `std::filesystem::filesystem_error`.
    explicit DataDirectory(const std::filesystem::path& path);

    /// The folder that the run's configuration names.
    DataDirectory();

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
    Descriptor lock_;  // The system lets go of it however the process ends, so it is never stale.
};

}  // namespace Engine
