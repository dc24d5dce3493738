/*
 * Builds the backslash forms of paths on top of the splitting in `FileSystemApi`, as pure text
 * work that never looks at the disk.
 */
#include "util/files/CoreFileUtils.h"

#include <algorithm>

namespace Core::CoreFileUtils {
namespace {

std::string WithoutLastSeparator(std::string_view path) {
    if (path.ends_with('/') || path.ends_with('\\')) path.remove_suffix(1);
    return std::string(path);
}

}  // namespace

std::string FixWinPath(std::string_view fileNamePath) {
    std::string path(fileNamePath);
    std::ranges::replace(path, '/', '\\');
    return path;
}

std::string GetFilePathWin(std::string_view fileNamePath) {
    return FixWinPath(GetFilePath(fileNamePath));
}

std::string GetFullPathWin(std::string_view fileNamePath) {
    return WithoutLastSeparator(GetFilePathWin(fileNamePath));
}

std::string GetParemtPathWin(std::string_view fileNamePath) {
    // The first trim lets a directory count as a name: "a/b/" becomes "a/b", then "a/", then "a".
    return WithoutLastSeparator(GetFilePath(WithoutLastSeparator(fileNamePath)));
}

}  // namespace Core::CoreFileUtils
