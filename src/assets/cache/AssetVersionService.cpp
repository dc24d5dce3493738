/*
 * Keeps one version string for each asset in the storage, under a key built from the asset id.
 * Storing a version announces a change first, and reading falls back on the application's version.
 * The minimum version is the same as the one to download.
 */
#include "assets/cache/AssetVersionService.h"

#include <stdexcept>

#include "core/GameConfig.h"
#include "util/version/VersionVO.h"

namespace Core {
namespace {

[[noreturn]] void ThrowNotImplemented() {
    throw std::logic_error("not implemented");
}

}  // namespace

std::string IAssetVersionService::VersionKey(const std::string& assetId) {
    return PlayerPrefsConst::BundleVersion + assetId;
}

void AssetVersionService::SetCurrentAssetVersion(const std::string& assetId, const std::string& version) {
    const std::string stored = storage_->GetString(VersionKey(assetId), {});
    // The first version stored for an asset raises nothing. The event comes before `SetString`, so
    // a listener that asks for the version still gets the old one.
    if (!stored.empty() && !VersionVO(stored).Equals(version)) VersionChanged.Raise(assetId);
    storage_->SetString(VersionKey(assetId), version);
}

std::string AssetVersionService::GetVersionToDownload(const std::string& assetId, bool /*forceUseNew*/) const {
    // The flag changes nothing here: the stored version is returned either way.
    return storage_->GetString(VersionKey(assetId), GameConfig::AppVersion);
}

std::string AssetVersionService::GetAssetMinVersion(const std::string& assetId) const {
    return GetVersionToDownload(assetId, false);
}

std::string AssetVersionService::GetApplicationVersion() const {
    return std::string(GameConfig::AppVersion);
}

void AssetVersionService::CheckAssetVersion(const AssetCallback&, const std::vector<std::string>&) {
    ThrowNotImplemented();
}

std::vector<std::string> AssetVersionService::GetAllKnownAssets() const {
    ThrowNotImplemented();
}

void AssetVersionService::SetCurrentAssetVersion(const std::string&) {
    ThrowNotImplemented();
}

}  // namespace Core
