/*
 * Opens bundles and manifests that ship with the application instead of downloading them. `Init`
 * reads the lists of ids that the lookups depend on, so it must run first. The Android loader adds
 * a list of assets held in an OBB file and prefers that file when it is available, otherwise using
 * the streaming directory.
 */
#include "assets/download/LocalAssetLoader.h"

#include <algorithm>

#include "assets/AssetManagerUtils.h"
#include "assets/framework/AssetBundleListConfig.h"
#include "assets/framework/AssetManifest.h"
#include "engine/content/Bundle.h"
#include "engine/content/Resources.h"
#include "util/json/JSONUtils.h"

namespace Core {

std::filesystem::path BaseLocalAssetLoader::StreamingAssetsPath() {
    return Engine::BuiltContentDir() / "streaming";
}

void BaseLocalAssetLoader::Init() {
    const auto local = AssetBundleListConfig::LoadConfig(AssetBundleListConfig::LocalList).BundleAssetIds;
    localAssets_ = {local.begin(), local.end()};
    requiredResources_ = AssetBundleListConfig::LoadConfig(AssetBundleListConfig::RequiredList).BundleAssetIds;
}

std::filesystem::path BaseLocalAssetLoader::GetLocalBundlePath(const std::string& assetId) const {
    return StreamingAssetsPath() / (assetId + AssetManagerUtils::kBundleExtension);
}

// The id is taken by value because the routine goes on after the caller's own string may be gone.
Routine BaseLocalAssetLoader::LoadAssetBundle(std::string assetId, AssetOpenedCallback onComplete) {
    // Waiting a frame keeps the callback from running inside the call that starts the routine.
    co_await NextFrame();
    const BundleHandle bundle = Engine::Bundle::Open(GetLocalBundlePath(assetId));
    if (onComplete) onComplete(assetId, bundle);
}

std::shared_ptr<AssetManifest> BaseLocalAssetLoader::LoadAssetManifest(const std::string& assetId) const {
    const Vornix::JSONNode text = JSONUtils::LoadFromResource(std::string(AssetManifestPath) + "/" + assetId, false);
    // An absent resource gives null, which callers must check.
    return text ? AssetManifest::CreateFromString(text.ToString()) : nullptr;
}

bool BaseLocalAssetLoader::IsRequiredResource(const std::string& assetId) const {
    return std::ranges::any_of(
        requiredResources_, [&](const std::string& required) { return assetId.find(required) != std::string::npos; });
}

void AndroidLocalAssetLoader::Init() {
    obbResources_ = AssetBundleListConfig::LoadConfig(AssetBundleListConfig::ObbAssetsList).BundleAssetIds;
    BaseLocalAssetLoader::Init();
}

bool AndroidLocalAssetLoader::IsObbResource(const std::string& assetId) const {
    // The whole id must match here, and a listed asset counts only while the OBB file is
    // available.
    return std::ranges::find(obbResources_, assetId) != obbResources_.end() && IsObbAvaible();
}

bool AndroidLocalAssetLoader::IsLocalResource(const std::string& assetId) const {
    return IsObbResource(assetId) || BaseLocalAssetLoader::IsLocalResource(assetId);
}

Routine AndroidLocalAssetLoader::LoadAssetBundle(std::string assetId, AssetOpenedCallback onComplete) {
    co_await NextFrame();
    // The OBB path is dereferenced only after `IsObbResource` has confirmed availability. It does
    // not depend on the id, so all listed assets open the same file.
    const std::filesystem::path file = IsObbResource(assetId) ? *GetObbFilePath() : GetLocalBundlePath(assetId);
    const BundleHandle bundle = Engine::Bundle::Open(file);
    if (onComplete) onComplete(assetId, bundle);
}

}  // namespace Core
