#pragma once

#include <memory>
#include <string>
#include <vector>

#include <boost/describe.hpp>

#include "engine/base/Callback.h"
#include "engine/objects/SceneObject.h"

namespace Core {

class AssetLoadEventManager;
class BaseAssetLoadManager;

/// Hands a caller the template of an asset, and decides when the asset is unloaded again.
class ResourcesAssetManager : public Engine::Tracked {
public:
    enum class UnloadMode { AfterLoad, OnSceneChange, AutoManage, Manual };

    using OnTemplate = Callback<void(const Ref<Engine::SceneObject>&)>;
    using OnError = Callback<void()>;

    /// Becomes the instance that the static calls reach.
    explicit ResourcesAssetManager(std::shared_ptr<BaseAssetLoadManager> assetLoadManager);
    virtual ~ResourcesAssetManager();

    /// The one made last, while it lives.
    static ResourcesAssetManager* Instance();
    static void LoadResource(const std::string& resId, OnTemplate callback, OnError onError, UnloadMode unloadMode);
    static void AddResourceForUnload(const std::string& resId, UnloadMode unloadMode, Engine::SceneObject* asset);

    virtual void SetEventManager(AssetLoadEventManager& eventManager);
    virtual void LoadResourceWithId(const std::string& resId, OnTemplate callback, OnError onError,
                                    UnloadMode unloadMode);
    virtual void UnloadResource(const std::string& resId);
    virtual void UnloadAllResources();
    /// A built-in template first, then one of the framework's open bundles.
    virtual Ref<Engine::SceneObject> ResourcesLoadSync(const std::string& path);
    virtual void MarkResourceForUnload(const std::string& resId, UnloadMode unloadMode, Engine::SceneObject* asset);
    virtual void OnSceneChanged();

    const std::vector<std::string>& AllLoadedResources() const { return allLoadedResources_; }
    const std::vector<std::string>& UnloadOnSceneChange() const { return unloadOnSceneChange_; }

private:
    void OnResAssetLoadedWithId(const std::string& resId, const OnTemplate& callback, const OnError& onError,
                                UnloadMode unloadMode);
    /// Deletes the cached copy, and unloads the open one at the next frame, so that the next request downloads it.
    void ResourceCorrupted(const std::string& assetId, const std::string& message);
    void OnAssetLoadComplete(const std::string& assetId, bool forceLoad);
    void OnAssetUnloadComplete(const std::string& assetId, bool forceUnload);

    std::shared_ptr<BaseAssetLoadManager> assetLoadManager_;
    std::vector<std::string> unloadOnSceneChange_;
    std::vector<std::string> allLoadedResources_;
    std::vector<std::string> openAssets_;  // loaded in memory, in order of loading
};

}  // namespace Core
