#pragma once

#include <memory>
#include <string_view>

#include "assets/AssetCallbacks.h"
#include "assets/cache/IAssetManagerDataStorage.h"

namespace Core {

class AssetManagerBehaviour;
class AssetUrlGetter;
class AssetVersionService;
class BaseAssetVerifier;
class BundleCrcStorage;
class DiskCacheManager;
class IAssetVersionService;
class IDataLoader;

/// Builds the registry's pipeline, so that its pieces share one cache, one CRC store and one version service.
class AssetBundlesFactory {
public:
    /// Needs an active game core, on whose holder object it finds or adds the update component.
    AssetBundlesFactory();
    virtual ~AssetBundlesFactory() = default;

    const Ref<AssetManagerBehaviour>& GetBehaviour() const { return behaviour_; }
    /// Whatever the name, it is the device's one preference store.
    static std::shared_ptr<IAssetManagerDataStorage> GetDataStorage(std::string_view dataStorageName);

    // Made at the first call and kept.

    std::shared_ptr<BundleCrcStorage> CreateBundleCrcStorage();
    virtual std::shared_ptr<DiskCacheManager> CreateCacheManager();

    // New at every call.

    /// A cache made afterwards uses this one.
    std::shared_ptr<AssetVersionService> CreateAssetVersionService(std::shared_ptr<IAssetManagerDataStorage> storage);
    std::shared_ptr<IDataLoader> CreateAssetLoader();
    static std::shared_ptr<AssetUrlGetter> CreateUrlGetter(std::shared_ptr<IAssetVersionService> assetVersionService);
    virtual std::shared_ptr<BaseAssetVerifier> CreateAssetVerifier(
        AssetCallback deleteAsset, std::shared_ptr<IAssetVersionService> assetVersionService);

private:
    Ref<AssetManagerBehaviour> behaviour_;
    std::shared_ptr<DiskCacheManager> cacheManager_;
    std::shared_ptr<AssetVersionService> assetVersionService_;
    std::shared_ptr<BundleCrcStorage> bundleCrc_;
};

}  // namespace Core
