#pragma once

#include <string>
#include <vector>

namespace Core {

/// A list of asset ids among the built-in data, such as data/required-assets.yaml: `BundleAssetIds: [...]`.
struct AssetBundleListConfig {
    static constexpr char RequiredList[] = "required-assets";  ///< Never unloaded.
    static constexpr char LocalList[] = "local-assets";        ///< Shipped with the application.
    static constexpr char ObbAssetsList[] = "obb-assets";      ///< Inside the expansion file.

    /// An empty list when there is no such data.
    static AssetBundleListConfig LoadConfig(const std::string& configType);

    std::vector<std::string> BundleAssetIds;
};

/// The framework's settings among the built-in data, "AssetManagerConfig".
struct AssetManagerConfig {
    static constexpr char ConfigFileName[] = "AssetManagerConfig";

    /// Defaults when there is no such data.
    static AssetManagerConfig LoadConfig();
    static bool IsUseAssetBundles() { return true; }
    std::string GetPlatform() const;

    std::vector<std::string> ResourceSubPaths;  ///< Folders of built-in templates.
    std::vector<std::string> EditorResourcePaths;
    bool UseAssetBundles = true;
    std::string TestAssetBundlePlatform;
};

}  // namespace Core
