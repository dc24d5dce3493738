#pragma once

#include "assets/cache/IAssetManagerDataStorage.h"
#include "assets/cache/IAssetVersionService.h"
#include "engine/base/Event.h"

namespace Core {

/// Remembers the version that the server last named for each bundle. Without one it is the application's.
class AssetVersionService final : public IAssetVersionService {
public:
    static constexpr std::string_view DataStorageName = "assetVersion";

    explicit AssetVersionService(std::shared_ptr<IAssetManagerDataStorage> storage) : storage_(std::move(storage)) {}

    /// The files of the version before stay on the disk, unused.
    void SetCurrentAssetVersion(const std::string& assetId, const std::string& version);

    std::string GetVersionToDownload(const std::string& assetId, bool forceUseNew) const override;
    std::string GetAssetMinVersion(const std::string& assetId) const override;
    std::string GetApplicationVersion() const override;
    /// Always: each version has a folder of its own.
    bool IsCorrectAssetVersion(const std::string&, const AssetCallback& = {}) override { return true; }

    // It keeps no list of assets, so these throw `std::logic_error`.

    void CheckAssetVersion(const AssetCallback& deleteAsset, const std::vector<std::string>& assetList) override;
    std::vector<std::string> GetAllKnownAssets() const override;
    void SetCurrentAssetVersion(const std::string& assetId) override;

    /// With the asset id, when a stored version is about to be replaced by another.
    Event<const std::string&> VersionChanged;

private:
    std::shared_ptr<IAssetManagerDataStorage> storage_;
};

}  // namespace Core
