/*
 * Joins root, platform, version and file path into the address of a bundle or of its manifest,
 * which differ only in the extension. Both go through the virtual `GetPath`, so a subclass that
 * overrides it or one of its parts moves both together.
 */
#include "assets/download/AssetUrlGetter.h"

#include "assets/framework/PartialAssetBundleManager.h"
#include "core/GameConfig.h"

namespace Core {

std::string AssetUrlGetter::GetAssetUrl(const std::string& assetId) const {
    return GetPath(assetId) + PartialAssetBundleManager::GetFilePath(assetId) + UrlFileExtenstion;
}

std::string AssetUrlGetter::GetManifestUrl(const std::string& assetId) const {
    return GetPath(assetId) + PartialAssetBundleManager::GetFilePath(assetId) + ManifestFileExtenstion;
}

std::string AssetUrlGetter::GetPath(const std::string& assetId) const {
    return GetRootPath(assetId) + GetPlatformPath() + assetVersionService_->GetVersionToDownload(assetId, false) + '/';
}

std::string AssetUrlGetter::GetRootPath(const std::string& /*assetId*/) const {
    return GameConfig::AssetsPath();
}

std::string AssetUrlGetter::GetPlatformPath() const {
    return std::string(GameConfig::AssetPlatform) + '/';
}

}  // namespace Core
