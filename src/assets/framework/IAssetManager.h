#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "assets/AssetState.h"
#include "engine/base/Callback.h"
#include "engine/objects/SceneObject.h"

namespace Core {

class AssetLoadEventManager;
class AssetsResourceCounter;
class ResourcesAssetManager;

/// The generic asset framework, behind one face. A host builds it over a factory and keeps it in `GameCore`.
///
/// Some calls take an id as it is, others strip "res://" first; so an id with the prefix and the bare one may answer
/// differently to `IsAssetCached`, `GetState`, `IsInQueue` and `IsAssetLoadingNow`.
class IAssetManager {
public:
    using Handler = Callback<void()>;

    virtual ~IAssetManager() = default;

    virtual const std::vector<std::string>& RequiredResources() const = 0;
    virtual Core::AssetsResourceCounter& AssetsResourceCounter() = 0;
    virtual Core::ResourcesAssetManager& ResourcesAssetManager() = 0;
    virtual Core::AssetLoadEventManager& AssetLoadEventManager() = 0;

    virtual void UpdateAssetVerifier(Handler onComplete, Handler onError) = 0;

    virtual void LoadAssetToCache(const std::string& assetId, bool forceLoad, Handler onComplete, Handler onError) = 0;
    virtual void LoadAsset(const std::string& assetId, bool forceLoad, Handler onComplete, Handler onError) = 0;
    /// Always forced.
    virtual void LoadAsset(const std::string& assetId, Handler onComplete, Handler onError) = 0;
    /// Never forced.
    virtual void LoadAssetToCache(const std::string& assetId, Handler onComplete, Handler onError) = 0;

    virtual bool IsLocalResource(const std::string& assetId) = 0;
    virtual bool IsAssetLoadingNow(const std::string& assetId) = 0;
    /// From 0 to 1.
    virtual float GetDownloadProgress(const std::string& assetId) = 0;
    virtual bool IsAssetWasLoading(const std::string& assetId) = 0;
    virtual bool IsAssetLoaded(const std::string& assetId) = 0;
    virtual bool IsAssetCached(const std::string& assetId) = 0;

    /// With its own parts.
    virtual void DeleteAsset(const std::string& assetId) = 0;
    /// The bundle's first template.
    virtual Ref<Engine::SceneObject> GetFromAssetMainObject(const std::string& assetId) = 0;
    virtual void UnloadAsset(const std::string& assetId, bool deletedUsages) = 0;
    /// Bytes in the cache, parts included.
    virtual int64_t BundleSize(const std::string& assetId) = 0;
    virtual void UpdateAssetVersion() = 0;
    virtual bool IsInQueue(const std::string& assetId) = 0;
    virtual void SetPriority(const std::string& assetId, int priority) = 0;
    /// Pauses or resumes the download queue; a forced load goes on regardless.
    virtual void SetPreloadEnabled(bool isEnabled) = 0;
    /// A template by name in one bundle, or in any open one for an empty id.
    virtual Ref<Engine::SceneObject> LoadFromBundle(const std::string& resourceName, const std::string& assetId) = 0;
    /// The least state of the asset and its parts.
    virtual AssetState GetState(const std::string& assetId) = 0;
};

}  // namespace Core
