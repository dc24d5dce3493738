#pragma once

#include <filesystem>
#include <string_view>

#include "localserver/Exchange.h"

namespace LocalServer {

/// Answers a download of "android/<version>/<Name>/<Name>.pack", or of the bundle's list of parts beside it
/// "<Name>.assetManifest", below `root`: whole, or from byte N on for the range "bytes=N-". Any other path is refused
/// as not found.
Response ServeBundle(const std::filesystem::path& root, std::string_view path, const std::string& range);

}  // namespace LocalServer
