#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Engine {

/// How far a write has got when the call returns.
enum class Durability {
    Cached,  ///< With the operating system: it survives a crash of the game.
    OnDisk,  ///< On the disk: it survives a power cut too, and takes milliseconds longer.
};

/// Makes `bytes` the whole content of `file` by writing beside it and renaming, so that a crash or a full disk leaves
/// the old content or the new, never a mixture. The folder must exist. Any thread may call it.
/// Throws `std::filesystem::filesystem_error`, and then has changed nothing.
void ReplaceFile(const std::filesystem::path& file, std::string_view bytes, Durability durability = Durability::Cached);

/// Deletes what `ReplaceFile` had begun in and under `folder` when its process was killed. Call it only while nothing
/// else writes there. What cannot be deleted stays.
void RemoveAbandonedDrafts(const std::filesystem::path& folder);

/// The whole content of `file`. Throws `std::filesystem::filesystem_error`.
std::string ReadFile(const std::filesystem::path& file);

}  // namespace Engine
