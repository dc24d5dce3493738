#pragma once

#include <map>
#include <memory>
#include <string>

#include "assets/AssetCallbacks.h"
#include "assets/framework/AssetLoadEventManager.h"
#include "assets/framework/AssetLoadStateManager.h"
#include "assets/framework/AssetProgressModel.h"
#include "assets/framework/BuildInAssetManager.h"
#include "assets/framework/InMemoryAssetManager.h"

namespace Core {

class BaseAssetLoaderManagerFactory;
class BaseAssetLoadQueue;
class BaseAssetVerifier;
class BaseManifestLoader;
class ICacheManager;
class IAssetVersionService;
class IDataLoader;
class ILocalAssetLoader;
class PartialAssetBundleManager;
class AssetStateDebugger;
struct AssetManifest;

/// Drives each asset of the framework from its first request through its manifest, download, check and load into
/// memory, with its parts, and back out again. Ids are used bare: a caller's "res://" is stripped.
class BaseAssetLoadManager : public Engine::Tracked {
public:
    using Handler = AssetProgressModel::Handler;
    static constexpr int StateDepth = 5;  ///< Levels of parts that a state looks at.

    BaseAssetLoadManager() = default;
    virtual ~BaseAssetLoadManager() = default;

    void Init(BaseAssetLoaderManagerFactory& factory);
    void SetEventManager(std::shared_ptr<Core::AssetLoadEventManager> eventManager);

    // Loading

    virtual void LoadAsset(std::string assetId, bool loadInMemory, bool forceLoad, Handler onComplete, Handler onError,
                           int maxSteps);
    virtual void UnloadAsset(const std::string& assetId, bool deletedUsages);
    /// Its file and manifest go; it is downloaded again when next asked for.
    virtual void DeleteAsset(const std::string& assetId);
    virtual void DeleteAssetByVersion(const std::string& assetId);
    /// Drops the cached assets whose configured version has moved on.
    void UpdateAssetVersion();

    // Questions

    /// The least own state over the asset and its parts.
    AssetState GetState(const std::string& assetId, bool forceUpdateState);
    /// Its own state.
    AssetState GetStateChild(const std::string& assetId) const;
    float GetDownloadProgress(const std::string& assetId);
    virtual bool IsAssetCached(const std::string& assetId);
    bool IsLoadInMemory(const std::string& assetId) const;
    bool IsForceLoad(const std::string& assetId) const;

    template <class T = Engine::SceneObject>
    Ref<T> GetAssetMainObject(const std::string& assetId);
    std::shared_ptr<AssetManifest> LoadAssetManifestFromCache(const std::string& assetId);

    // The services, made by the factory

    std::shared_ptr<IDataLoader> AssetLoader;
    std::shared_ptr<ICacheManager> CacheManager;
    std::shared_ptr<Core::InMemoryAssetManager> InMemoryAssetManager;
    std::shared_ptr<IAssetVersionService> AssetVersionService;
    std::shared_ptr<ILocalAssetLoader> LocalResourceLoader;
    std::shared_ptr<BaseAssetVerifier> AssetVerifier;
    std::shared_ptr<BaseAssetLoadQueue> AssetLoadQueue;
    std::shared_ptr<Core::PartialAssetBundleManager> PartialAssetBundleManager;
    std::shared_ptr<Core::AssetLoadStateManager> AssetLoadStateManager;
    std::shared_ptr<Core::AssetLoadEventManager> AssetLoadEventManager;
    std::shared_ptr<BaseManifestLoader> AssetManifestLoader;
    std::shared_ptr<Core::BuildInAssetManager> BuildInAssetManager;
    std::shared_ptr<AssetStateDebugger> StateDebugger;

protected:
    virtual void OnAssetUnloaded(const std::string& assetId);
    virtual void StartLoadAsset(const std::string& assetId);
    virtual void OnAssetDownloaded(const std::string& assetId);

private:
    AssetState SelectInitialState(const std::string& assetId) const;
    void SetState(const std::string& assetId, AssetState state);
    bool IsLocal(const std::string& assetId) const;
    bool IsBuiltIn(const std::string& assetId) const;

    void AddHandlers(const std::string& assetId, bool loadInMemory, Handler onComplete, Handler onError);
    void SetAssetForceLoad(const std::string& assetId, bool forceLoad);
    std::shared_ptr<AssetProgressModel> FindProgress(const std::string& assetId) const;
    /// Why the id or its version cannot name a file or an address, or nothing.
    std::optional<std::string> CheckPathsOf(const std::string& assetId) const;

    void AssetManifestLoaded(const std::string& assetId, const std::shared_ptr<AssetManifest>& manifest);
    void UpdateHashByManifest(const std::string& assetId, const std::string& hash);
    void OnManifestLoaded(const std::string& assetId);
    void LoadPart(const std::string& assetId, const std::string& part, bool loadInMemory, bool forceLoad, int maxSteps);
    void DoLoadAsset(const std::string& assetId);
    void LoadFromDisk(const std::string& assetId);
    void ResourceLoaded(const std::string& assetId, const BundleHandle& bundle);
    void OnChildComplete(const std::string& assetId);
    void AssetLoadSuccess(const std::string& assetId, bool loadedInMemory);
    bool InUsageByParentAsset(const std::string& assetId);

    void AssetLoadFailed(const std::string& assetId, AssetLoadFailReason reason, const std::string& reasonData);
    void OnAssetManifestDownloadError(const std::string& assetId, const std::string& error);
    void OnAssetDownloadError(const std::string& assetId, const std::string& error);
    void AssetVerifyFailed(const std::string& assetId);

    float GetChildDownloadProgress(const std::string& assetId) const;

    BaseAssetLoaderManagerFactory* factory_ = nullptr;
    std::map<std::string, std::shared_ptr<AssetProgressModel>> assetProgressDatas_;
};

template <class T>
Ref<T> BaseAssetLoadManager::GetAssetMainObject(const std::string& assetId) {
    if (IsBuiltIn(assetId)) return BuildInAssetManager->LoadLocalTemplate<T>(assetId);
    return InMemoryAssetManager->GetFromAssetMainObject<T>(assetId);
}

}  // namespace Core
