#pragma once

#include <string>
#include <string_view>

/// Paths in the form with backslashes. `FileSystemApi` splits the game's own.
namespace Core::CoreFileUtils {

/// Every "/" as a backslash.
std::string FixWinPath(std::string_view fileNamePath);
/// The directory, with its last separator.
std::string GetFilePathWin(std::string_view fileNamePath);
/// The directory, without its last separator.
std::string GetFullPathWin(std::string_view fileNamePath);
/// What holds the file or directory, with its separators as they are; empty when the path has one name only.
std::string GetParemtPathWin(std::string_view fileNamePath);

}  // namespace Core::CoreFileUtils
