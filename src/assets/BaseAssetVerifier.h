#pragma once

#include <memory>
#include <string>
#include <vector>

#include "assets/cache/IAssetVersionService.h"
#include "engine/base/OrderedMap.h"

namespace Core {

/// Checks cached files against codes that a server names. This base accepts everything at once; the registry relies on
/// `BundleCrcStorage` instead.
class BaseAssetVerifier {
public:
    using Done = Callback<void()>;
    /// By asset id.
    using Versions = Engine::OrderedMap<std::string, std::string>;

    BaseAssetVerifier(AssetCallback deleteAsset, std::shared_ptr<IAssetVersionService> assetVersionService)
        : deleteAsset_(std::move(deleteAsset)), assetVersionService_(std::move(assetVersionService)) {}
    virtual ~BaseAssetVerifier() = default;

    virtual void UpdateConfig(const std::vector<std::string>& /*allAssets*/, Done onComplete, Done /*onError*/) {
        onComplete();
    }
    virtual void DoMultiVerifyCodeRequest(const Versions& /*assetsToCheck*/, Done onComplete, Done /*onError*/) {
        onComplete();
    }
    virtual void FlushBundleVerification(const std::string& /*assetId*/) {}
    virtual void CheckBundleFromDisk(const std::string& assetId, const std::string& /*fileName*/,
                                     AssetCallback onComplete, AssetCallback /*onError*/) {
        onComplete(assetId);
    }
    virtual void UpdateHash(const std::string& /*assetId*/, const std::string& /*version*/,
                            const std::string& /*crcCode*/, bool /*saveConfig*/) {}

protected:
    AssetCallback deleteAsset_;
    std::shared_ptr<IAssetVersionService> assetVersionService_;
};

}  // namespace Core
