/*
 * Answers whether an asset ships with the application, trying built-in scenes, scene bundles and
 * then templates in the configured folders. The constructor loads the folder list that every later
 * template search walks. A search that succeeds leaves the full path behind, which the header's
 * template loader then reads, while the overall answer is remembered per id.
 */
#include "assets/framework/BuildInAssetManager.h"

#include "assets/framework/AssetBundleListConfig.h"
#include "assets/framework/AssetManifest.h"
#include "engine/content/Scenes.h"

namespace Core {

BuildInAssetManager::BuildInAssetManager() {
    // Virtual calls made during construction do not reach overrides in derived classes, so a
    // subclass must set up its own lists itself.
    BuildInAssetManager::InitPathList();
    BuildInAssetManager::InitSceneList();
}

void BuildInAssetManager::InitPathList() {
    templatePaths_ = AssetManagerConfig::LoadConfig().ResourceSubPaths;
}

// The application's scenes are known to the engine by name, so they need no list here.
void BuildInAssetManager::InitSceneList() {}

bool BuildInAssetManager::IsInBuild(const std::string& assetId) {
    if (const auto known = inBuildAssets_.find(assetId); known != inBuildAssets_.end()) return known->second;
    const bool inBuild =
        Engine::Scenes::IsBuiltIn(assetId) || IsSceneAssetBundleExist(assetId) || IsLocalTemplateExist(assetId);
    // A negative answer is kept as well, so a template that appears later goes unnoticed here.
    inBuildAssets_[assetId] = inBuild;
    return inBuild;
}

bool BuildInAssetManager::IsLocalTemplateExist(const std::string& assetId) {
    if (assetPathCache_.contains(assetId)) return true;
    for (const std::string& folder : templatePaths_) {
        const std::string path = folder + "/" + assetId;
        if (Engine::Resources::FindTemplate(path)) {
            // `LoadLocalTemplate` reads this entry with `at`, which throws without one, so it must
            // be stored before returning true.
            assetPathCache_[assetId] = path;
            return true;
        }
    }
    return false;
}

std::shared_ptr<AssetManifest> BuildInAssetManager::CreateBuildInManifest(const std::string& assetId) const {
    auto manifest = std::make_shared<AssetManifest>();
    Vornix::JSONClass item;
    item.Add(AssetManifest::AssetManifestItem::AssetIdField, Vornix::JSONNode(assetId));
    manifest->AssetManifestItems.push_back({.AssetId = assetId, .RawData = item});
    Vornix::JSONArray assets;
    assets.Add(item);
    manifest->RawData.Add(AssetManifest::AssetsField, assets);
    return manifest;
}

}  // namespace Core
