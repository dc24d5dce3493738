/*
 * Answers from memory what it can, and leaves the rest to the virtual hooks that look at the disk.
 */
#include "assets/cache/BaseCacheManager.h"

namespace Core {

void BaseCacheManager::Init() {
    cachedAssets_.clear();
    assetManifestCache_.clear();
}

bool BaseCacheManager::IsAssetCached(const std::string& assetId) {
    // An asset already found sound skips the check of its file.
    return cachedAssets_.contains(assetId) || CheckIsAssetCached(assetId);
}

void BaseCacheManager::SetAssetManifest(const std::string& assetId, std::shared_ptr<AssetManifest> manifest) {
    if (manifest) {
        assetManifestCache_[assetId] = manifest;
        // Map and disk are changed together, here and when a null manifest removes both.
        SaveAssetManifestToDisk(assetId, *manifest);
    } else {
        assetManifestCache_.erase(assetId);
        RemoveAssetManifestFromDisk(assetId);
    }
}

std::shared_ptr<AssetManifest> BaseCacheManager::LoadAssetManifest(const std::string& assetId) {
    const auto known = assetManifestCache_.find(assetId);
    // A manifest read from the disk is not added to the map, so the next call reads it again.
    return known != assetManifestCache_.end() ? known->second : LoadAssetManifestFromDisk(assetId);
}

}  // namespace Core
