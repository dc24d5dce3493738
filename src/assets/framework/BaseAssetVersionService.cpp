#include "assets/framework/BaseAssetVersionService.h"

#include "assets/framework/PartialAssetBundleManager.h"
#include "core/GameConfig.h"
#include "util/json/JSONUtils.h"
#include "util/version/UpdateHelper.h"

namespace Core {
namespace {

constexpr char kMinVersionField[] = "minVersion";

std::optional<std::string> MinVersionOf(const Vornix::JSONClass& config, const std::string& assetId) {
    if (!config.ContainsKey(assetId)) return std::nullopt;
    const Vornix::JSONNode entry = config[assetId];
    const auto object = entry.AsObject();
    if (entry.GetKind() != Vornix::JSONNode::Kind::Object || !object->ContainsKey(kMinVersionField))
        return std::nullopt;
    return (*object)[kMinVersionField].Value();
}

}  // namespace

BaseAssetVersionService::BaseAssetVersionService(std::shared_ptr<IAssetManagerDataStorage> storage)
    : storage_(std::move(storage)) {
    const Vornix::JSONNode builtIn = JSONUtils::LoadFromResource(ConfigName, false);
    if (builtIn.GetKind() == Vornix::JSONNode::Kind::Object) resourcesInfo_ = *builtIn.AsObject();
    ApplyServerAssetVersion();
}

void BaseAssetVersionService::ApplyServerAssetVersion() {
    const Vornix::JSONNode fromServer = JSONUtils::LoadFromDataFile(ConfigName);
    if (fromServer.GetKind() != Vornix::JSONNode::Kind::Object) return;
    for (const auto& [assetId, entry] : fromServer.AsObject()->KeyChilds()) resourcesInfo_.Add(assetId, entry);
}

bool BaseAssetVersionService::IsAssetVersionInConfig(const std::string& assetId) const {
    return resourcesInfo_.ContainsKey(assetId) ||
           (PartialAssetBundleManager::IsChildAsset(assetId) &&
            resourcesInfo_.ContainsKey(PartialAssetBundleManager::GetParentAssetId(assetId)));
}

std::optional<std::string> BaseAssetVersionService::GetAssetVersionFromConfig(const std::string& assetId) const {
    if (auto version = MinVersionOf(resourcesInfo_, assetId)) return version;
    if (PartialAssetBundleManager::IsChildAsset(assetId)) {
        return GetAssetVersionFromConfig(PartialAssetBundleManager::GetParentAssetId(assetId));
    }
    return std::nullopt;
}

std::string BaseAssetVersionService::GetCurrentAssetVersion(const std::string& assetId) const {
    return storage_->GetString(VersionKey(assetId), DefaultAssetVersion);
}

std::string BaseAssetVersionService::GetAssetMinVersion(const std::string& assetId) const {
    // An entry without "minVersion" names no version.
    const auto configured = IsAssetVersionInConfig(assetId) ? GetAssetVersionFromConfig(assetId) : std::nullopt;
    return configured.value_or(GetApplicationVersion());
}

std::string BaseAssetVersionService::GetApplicationVersion() const {
    return std::string(GameConfig::AppVersion);
}

std::vector<std::string> BaseAssetVersionService::GetAllKnownAssets() const {
    return resourcesInfo_.GetKeys();
}

bool BaseAssetVersionService::IsNewerAssetVersion(const std::string& configured, const std::string& current) {
    if (UpdateHelper::IsNewerVersion(configured, current)) return true;
    return !UpdateHelper::IsNewerVersion(current, configured) && configured != current;
}

bool BaseAssetVersionService::IsCorrectAssetVersion(const std::string& assetId, const AssetCallback& deleteAsset) {
    if (!IsAssetVersionInConfig(assetId)) return true;
    const auto configured = GetAssetVersionFromConfig(assetId);
    const bool correct = !configured || !IsNewerAssetVersion(*configured, GetCurrentAssetVersion(assetId));
    if (!correct && deleteAsset) deleteAsset(assetId);
    return correct;
}

std::string BaseAssetVersionService::GetVersionToDownload(const std::string& assetId, bool forceUseNew) const {
    const std::string current = GetCurrentAssetVersion(assetId);
    return !forceUseNew && current != DefaultAssetVersion ? current : GetAssetMinVersion(assetId);
}

void BaseAssetVersionService::SetCurrentAssetVersion(const std::string& assetId) {
    storage_->SetString(VersionKey(assetId), GetVersionToDownload(assetId, true));
}

void BaseAssetVersionService::CheckAssetVersion(const AssetCallback& deleteAsset,
                                                const std::vector<std::string>& assetList) {
    ApplyServerAssetVersion();
    if (assetList.empty()) {
        for (const std::string& assetId : resourcesInfo_.GetKeys()) {
            if (const auto configured = MinVersionOf(resourcesInfo_, assetId)) {
                DropIfOutdated(assetId, *configured, deleteAsset);
            }
        }
        return;
    }
    for (const std::string& assetId : assetList) {
        if (!IsAssetVersionInConfig(assetId)) continue;
        if (const auto configured = GetAssetVersionFromConfig(assetId))
            DropIfOutdated(assetId, *configured, deleteAsset);
    }
}

void BaseAssetVersionService::DropIfOutdated(const std::string& assetId, const std::string& configured,
                                             const AssetCallback& deleteAsset) {
    if (!IsNewerAssetVersion(configured, GetCurrentAssetVersion(assetId))) return;
    storage_->DeleteKey(VersionKey(assetId));
    if (deleteAsset) deleteAsset(assetId);
}

}  // namespace Core
