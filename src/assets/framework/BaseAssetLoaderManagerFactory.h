#pragma once

#include <map>
#include <memory>
#include <string>

#include "assets/AssetCallbacks.h"
#include "assets/cache/IAssetManagerDataStorage.h"
#include "engine/base/Callback.h"

namespace Engine {
class SceneObject;
}

namespace Core {

class AssetLoadEventManager;
class AssetLoadStateManager;
class AssetManagerBehaviour;
class AssetUrlGetter;
class BaseAssetLoadManager;
class BaseAssetLoadQueue;
class BaseAssetVerifier;
class BaseManifestLoader;
class BuildInAssetManager;
class IAssetVersionService;
class ICacheManager;
class IDataLoader;
class ILocalAssetLoader;
class InMemoryAssetManager;
class PartialAssetBundleManager;

/// Makes every service of the framework. A derived factory may replace any of the virtual ones.
class BaseAssetLoaderManagerFactory : public Engine::Tracked {
public:
    /// Adds a new update component to `context`, which every routine of the framework runs on; the stores are
    /// written when it pauses or goes.
    explicit BaseAssetLoaderManagerFactory(Engine::SceneObject& context);
    virtual ~BaseAssetLoaderManagerFactory() = default;

    /// Initialised with this factory.
    virtual std::shared_ptr<BaseAssetLoadManager> CreateAssetLoadManager();
    virtual std::shared_ptr<BaseAssetVerifier> CreateAssetVerifier(
        AssetCallback deleteAsset, std::shared_ptr<IAssetVersionService> versionService);
    virtual std::shared_ptr<InMemoryAssetManager> CreateInMemoryAssetManager();
    virtual std::shared_ptr<IAssetVersionService> CreateAssetVersionService(
        std::shared_ptr<IAssetManagerDataStorage> storage);
    virtual std::shared_ptr<ILocalAssetLoader> CreateLocalAssetLoader();
    virtual std::shared_ptr<IDataLoader> CreateAssetLoader();
    virtual std::shared_ptr<AssetLoadStateManager> CreateAssetLoadStateManager();
    /// Made at the first call and kept.
    virtual std::shared_ptr<ICacheManager> CreateCacheManager();
    virtual std::shared_ptr<BaseAssetLoadQueue> CreateAssetLoadQueue();
    virtual std::shared_ptr<BaseManifestLoader> CreateManifestLoader();
    virtual std::shared_ptr<AssetUrlGetter> CreateUrlGetter(std::shared_ptr<IAssetVersionService> versionService);
    virtual void AddPartialFilters(PartialAssetBundleManager& partialManager);

    std::shared_ptr<AssetLoadEventManager> CreateEventManager();
    /// One file store per name, made at the first call. A name that could lead out of the data directory throws
    /// `std::invalid_argument`.
    std::shared_ptr<IAssetManagerDataStorage> GetDataStorage(const std::string& name);
    const Ref<AssetManagerBehaviour>& GetBehaviour() const { return behaviour_; }
    std::shared_ptr<BuildInAssetManager> CreateBuildInAssetManager();
    std::shared_ptr<PartialAssetBundleManager> CreatePartialManager();

    /// Writes every store now.
    void SaveDataStorages();

private:
    Ref<AssetManagerBehaviour> behaviour_;
    std::map<std::string, std::shared_ptr<IAssetManagerDataStorage>> dataStorages_;
    std::shared_ptr<ICacheManager> cacheManager_;
};

}  // namespace Core
