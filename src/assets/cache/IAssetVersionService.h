#pragma once

#include <string>
#include <vector>

#include "assets/AssetCallbacks.h"

namespace Core {

/// Knows which version of each bundle is wanted. The version names a folder, on the content server and in the cache.
class IAssetVersionService {
public:
    virtual ~IAssetVersionService() = default;

    /// The stored version's key, the same in every store: "BundleVersion_" and the id.
    static std::string VersionKey(const std::string& assetId);

    virtual std::string GetVersionToDownload(const std::string& assetId, bool forceUseNew) const = 0;
    virtual std::string GetAssetMinVersion(const std::string& assetId) const = 0;
    virtual std::string GetApplicationVersion() const = 0;

    /// `deleteAsset` is for a cached asset that is too old.
    virtual bool IsCorrectAssetVersion(const std::string& assetId, const AssetCallback& deleteAsset = {}) = 0;
    virtual void CheckAssetVersion(const AssetCallback& deleteAsset, const std::vector<std::string>& assetList) = 0;
    virtual std::vector<std::string> GetAllKnownAssets() const = 0;
    virtual void SetCurrentAssetVersion(const std::string& assetId) = 0;
};

}  // namespace Core
