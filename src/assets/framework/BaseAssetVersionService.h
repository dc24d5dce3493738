#pragma once

#include <memory>

#include "assets/cache/IAssetManagerDataStorage.h"
#include "assets/cache/IAssetVersionService.h"
#include "util/json/JSONNode.h"

namespace Core {

/// The framework's versions: the least each asset must have, from the configuration "assets-version" (built in, and
/// merged with the data file of that name, which a host writes from its server), and the one last downloaded.
///
/// Versions compare by their first three parts. Ours carry a fourth, a digest of the bundle, so two versions equal in
/// the first three but written differently count as different bundles, and the configured one as the newer.
class BaseAssetVersionService : public IAssetVersionService {
public:
    static constexpr char DataStorageName[] = "assetVersion";
    static constexpr char DefaultAssetVersion[] = "1.0.0";  ///< Stands for none.
    static constexpr char ConfigName[] = "assets-version";

    explicit BaseAssetVersionService(std::shared_ptr<IAssetManagerDataStorage> storage);

    /// Merges the data file into the configuration.
    void ApplyServerAssetVersion();

    std::string GetVersionToDownload(const std::string& assetId, bool forceUseNew) const override;
    std::string GetAssetMinVersion(const std::string& assetId) const override;
    std::string GetApplicationVersion() const override;
    bool IsCorrectAssetVersion(const std::string& assetId, const AssetCallback& deleteAsset = {}) override;
    void CheckAssetVersion(const AssetCallback& deleteAsset, const std::vector<std::string>& assetList) override;
    std::vector<std::string> GetAllKnownAssets() const override;
    /// Stores the least version as the one being downloaded.
    void SetCurrentAssetVersion(const std::string& assetId) override;

    bool IsAssetVersionInConfig(const std::string& assetId) const;
    std::string GetCurrentAssetVersion(const std::string& assetId) const;
    /// A part without a member of its own takes its parent's.
    virtual std::optional<std::string> GetAssetVersionFromConfig(const std::string& assetId) const;

    /// Whether `configured` asks for another bundle than `current`.
    static bool IsNewerAssetVersion(const std::string& configured, const std::string& current);

protected:
    std::shared_ptr<IAssetManagerDataStorage> storage_;
    Vornix::JSONClass resourcesInfo_;

private:
    void DropIfOutdated(const std::string& assetId, const std::string& configured, const AssetCallback& deleteAsset);
};

}  // namespace Core
