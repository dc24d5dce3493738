#pragma once

#include <string>

/// An id such as "res://Moon__sounds" names a child bundle, which lies in the folder of its parent "res://Moon".
namespace Core::PartialAssetBundleManager {

inline constexpr char ChildAssetDelimeter[] = "__";

bool IsChildAsset(const std::string& assetId);
/// The id itself when it is no child's.
std::string GetParentAssetId(const std::string& assetId);
/// "folder/name", without an extension.
std::string GetFilePath(const std::string& assetId);

}  // namespace Core::PartialAssetBundleManager
