/*
 * Declares the single entry point to the asset framework, with its services held behind pointers.
 * Most calls pass to the load manager, which this object shares with its two helpers, the
 * resources manager and the resource counter. Those helpers and the event manager are handed out
 * by reference, so such references must not outlive this object.
 */
#pragma once

#include "assets/framework/IAssetManager.h"

namespace Core {

// Names are enough here, since the class holds and returns just pointers and references to them.
// Sources that call into `LoadManager()` need the full header.
class BaseAssetLoadManager;
class BaseAssetLoaderManagerFactory;

/// The generic asset framework over the services that its factory makes. A host builds one per game core, with a
/// factory on the core's holder object, so that a relogin ends both, and keeps it in `GameCore::AssetManager`.
class AssetManager : public IAssetManager {
public:
    // The factory must not be null and must already have its behaviour, because the constructor
    // dereferences both.
    explicit AssetManager(std::shared_ptr<BaseAssetLoaderManagerFactory> factory);
    ~AssetManager() override;

    // Read once at construction; later changes to the built-in list do not show here.
    const std::vector<std::string>& RequiredResources() const override { return requiredResources_; }
    // `Core::` is needed because the method has the name of its return type and hides it inside
    // the class.
    Core::AssetsResourceCounter& AssetsResourceCounter() override { return *assetsResourceCounter_; }
    Core::ResourcesAssetManager& ResourcesAssetManager() override { return *resourcesAssetManager_; }
    Core::AssetLoadEventManager& AssetLoadEventManager() override { return *assetLoadEventManager_; }

    void UpdateAssetVerifier(Handler onComplete, Handler onError) override;

    void LoadAssetToCache(const std::string& assetId, bool forceLoad, Handler onComplete, Handler onError) override;
    void LoadAsset(const std::string& assetId, bool forceLoad, Handler onComplete, Handler onError) override;
    void LoadAsset(const std::string& assetId, Handler onComplete, Handler onError) override;
    void LoadAssetToCache(const std::string& assetId, Handler onComplete, Handler onError) override;

    bool IsLocalResource(const std::string& assetId) override;
    bool IsAssetLoadingNow(const std::string& assetId) override;
    float GetDownloadProgress(const std::string& assetId) override;
    bool IsAssetWasLoading(const std::string& assetId) override;
    bool IsAssetLoaded(const std::string& assetId) override;
    bool IsAssetCached(const std::string& assetId) override;

    void DeleteAsset(const std::string& assetId) override;
    Ref<Engine::SceneObject> GetFromAssetMainObject(const std::string& assetId) override;
    void UnloadAsset(const std::string& assetId, bool deletedUsages) override;
    int64_t BundleSize(const std::string& assetId) override;
    void UpdateAssetVersion() override;
    bool IsInQueue(const std::string& assetId) override;
    void SetPriority(const std::string& assetId, int priority) override;
    void SetPreloadEnabled(bool isEnabled) override;
    Ref<Engine::SceneObject> LoadFromBundle(const std::string& resourceName, const std::string& assetId) override;
    AssetState GetState(const std::string& assetId) override;

    BaseAssetLoadManager& LoadManager() const { return *assetLoadManager_; }

protected:
    bool IsOneOfChildState(const std::string& assetId, AssetState state);

private:
    // Declared first because members are initialised in this order, and the load manager and event
    // manager are made from it.
    std::shared_ptr<BaseAssetLoaderManagerFactory> factory_;
    std::vector<std::string> requiredResources_;
    std::shared_ptr<BaseAssetLoadManager> assetLoadManager_;
    std::shared_ptr<Core::AssetLoadEventManager> assetLoadEventManager_;
    // The two helpers come last, so they are destroyed first, while this object still holds the
    // load manager they were built on.
    std::unique_ptr<Core::ResourcesAssetManager> resourcesAssetManager_;
    std::unique_ptr<Core::AssetsResourceCounter> assetsResourceCounter_;
};

}  // namespace Core
