/*
 * Finds, creates and locks the folder for the player's data. The order matters: the folder must
 * exist before the lock file in it can be opened, and the lock must be held before drafts are
 * removed, or those of a running instance would go.
 */
#include "engine/device/DataDirectory.h"

#include <cerrno>
#include <memory>

#include <SDL.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>

#include "engine/RuntimeConfig.h"
#include "engine/base/Service.h"
#include "engine/device/Files.h"

namespace Engine {

namespace fs = std::filesystem;

namespace {

fs::path Created(const fs::path& folder) {
    if (folder.empty()) throw std::logic_error("There is no data directory: the runtime has not been given one.");
    fs::create_directories(folder);
    // Canonical needs an existing path, and its absolute result outlasts a change of working
    // directory.
    return fs::canonical(folder);
}

}  // namespace

fs::path DataDirectory::OfUser(const char* application) {
    const std::unique_ptr<char, decltype(&SDL_free)> path(SDL_GetPrefPath("", application), SDL_free);
    if (!path) throw std::runtime_error(fmt::format("There is no place for the player's data: {}", SDL_GetError()));
    return path.get();
}

DataDirectory::DataDirectory() : DataDirectory(Service<RuntimeConfig>().DataDir) {}

DataDirectory::DataDirectory(const fs::path& path) : path_(Created(path)), lock_(path_ / ".lock", O_RDWR | O_CREAT) {
    if (::flock(lock_.Number(), LOCK_EX | LOCK_NB) == 0) {
        RemoveAbandonedDrafts(path_);
        return;
    }
    // EWOULDBLOCK means that another holder has the lock; any other error is a real failure.
    if (errno != EWOULDBLOCK) lock_.Fail("cannot lock");
    throw DataDirectoryInUse(fmt::format("The game is already running on {}.", path_.string()));
}

}  // namespace Engine
