#pragma once

#include <string>
#include <string_view>

/// An asset id is "res://" and a name. The registry, the queue and the preferences use it whole; paths and addresses
/// use the bare name.
namespace Core::AssetManagerUtils {

inline constexpr char kResPrefix[] = "res://";
inline constexpr char kPartPrefix[] = "res-part:10://";
/// Of a bundle's file, in the cache and on the content server alike.
inline constexpr char kBundleExtension[] = ".pack";
inline constexpr char kManifestExtension[] = ".assetManifest";

/// The bare name: without the bundle extension and either prefix, wherever they stand.
std::string DeleteResExtension(std::string assetId);

/// Whether a name or version from the server can stand for one file or folder without leading out of its parent.
bool IsSafePathPart(std::string_view text);

}  // namespace Core::AssetManagerUtils
