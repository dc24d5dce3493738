#pragma once

#include <map>
#include <string>
#include <vector>

#include "assets/AssetCallbacks.h"
#include "engine/content/Bundle.h"
#include "engine/objects/SceneObject.h"

namespace Core {

/// The bundles of the framework that are open in memory, and what is found in them.
class InMemoryAssetManager : public Engine::Tracked {
public:
    static constexpr float UnloadDelay = 0.1f;  // seconds from the request to the release

    virtual ~InMemoryAssetManager() = default;

    virtual bool IsInMemory(const std::string& assetId) const;
    /// Logs a missing bundle.
    virtual void AssetLoaded(const BundleHandle& bundle, const std::string& assetId);
    /// Forgets it at once and releases it a little later; `onUnloaded` follows the release.
    virtual void UnloadAsset(const std::string& assetId, AssetCallback onUnloaded, bool deletedUsages);
    /// Null when it is not open.
    virtual BundleHandle GetAssetBundle(const std::string& assetId) const;

    /// The bundle's first template of a `T`, kept; empty, with a line in the log, when it has none.
    template <class T = Engine::SceneObject>
    Ref<T> GetFromAssetMainObject(const std::string& assetId) {
        return Engine::Detail::PartOf<T>(MainTemplate(assetId));
    }
    /// A template by name in one bundle, or in every open bundle for an empty id.
    template <class T = Engine::SceneObject>
    Ref<T> GetFromAsset(const std::string& assetItemName, const std::string& assetId) const {
        return Engine::Detail::PartOf<T>(TemplateNamed(assetItemName, assetId));
    }
    std::vector<Ref<Engine::SceneObject>> GetAssetsFromAssetBundle(const std::string& assetId) const;

protected:
    virtual void DelayedUnload(const BundleHandle& bundle, const std::string& assetId, bool deletedUsages,
                               const AssetCallback& onUnloaded);

private:
    Ref<Engine::SceneObject> MainTemplate(const std::string& assetId);
    Ref<Engine::SceneObject> TemplateNamed(const std::string& name, const std::string& assetId) const;

    std::map<std::string, BundleHandle> loadedAssets_;
    std::map<std::string, Ref<Engine::SceneObject>> cachedMainAssets_;
};

}  // namespace Core
