#pragma once

#include <string>
#include <string_view>

#include "util/files/FileSystemApi.h"

namespace Core::CoreFileUtils {

// As in `FileSystemApi`

inline constexpr auto& GetFilePath = FileSystemApi::GetFilePath;
inline constexpr auto& GetFileName = FileSystemApi::GetFileName;
inline constexpr auto& SetNoBackupFlag = FileSystemApi::SetNoBackupFlag;

// Paths in the form with backslashes

/// Every "/" as a backslash.
std::string FixWinPath(std::string_view fileNamePath);
/// The directory, with its last separator.
std::string GetFilePathWin(std::string_view fileNamePath);
/// The directory, without its last separator.
std::string GetFullPathWin(std::string_view fileNamePath);
/// What holds the file or directory, with its separators as they are; empty when the path has one name only.
std::string GetParemtPathWin(std::string_view fileNamePath);

}  // namespace Core::CoreFileUtils
