/*
 * Keeps open bundles by asset id and finds templates in them. A bundle enters through
 * `AssetLoaded`, serves lookups by position or by name, and leaves through `UnloadAsset`.
 * Unloading has two stages: the id is forgotten first, and the bundle itself is released after a
 * short delay. The main template found for an asset is remembered apart from its bundle and
 * dropped in the first stage.
 */
#include "assets/framework/InMemoryAssetManager.h"

#include "assets/AssetLog.h"
#include "assets/AssetManagerUtils.h"
#include "core/GameCore.h"
#include "core/timers/IDelayedCallService.h"
#include "engine/content/Scenes.h"

namespace Core {

bool InMemoryAssetManager::IsInMemory(const std::string& assetId) const {
    return loadedAssets_.contains(assetId);
}

void InMemoryAssetManager::AssetLoaded(const BundleHandle& bundle, const std::string& assetId) {
    if (!bundle) return LogAssetError("Error loading {}", assetId);
    // A second bundle under the same id replaces the first handle without calling `Unload` on it.
    loadedAssets_[assetId] = bundle;
}

BundleHandle InMemoryAssetManager::GetAssetBundle(const std::string& assetId) const {
    const auto found = loadedAssets_.find(assetId);
    return found != loadedAssets_.end() ? found->second : nullptr;
}

void InMemoryAssetManager::UnloadAsset(const std::string& assetId, AssetCallback onUnloaded, bool deletedUsages) {
    // Taking the entry out now makes `IsInMemory` answer false during the delay. A bundle stored
    // under the same id meanwhile is untouched, since the pending release holds its own handle.
    const auto entry = loadedAssets_.extract(assetId);
    // Nothing is open under this id, so the callback runs at once, without the delay.
    if (!entry) return onUnloaded ? onUnloaded(assetId) : void();
    cachedMainAssets_.erase(assetId);
    const BundleHandle bundle = entry.mapped();
    const auto release = [=, this] { DelayedUnload(bundle, assetId, deletedUsages, onUnloaded); };
    // Without an active `GameCore` the release runs immediately instead of going through the
    // timers.
    if (!GameCore::Active()) return release();
    Timers().DelayedCall(UnloadDelay, Bind(this, release));
}

void InMemoryAssetManager::DelayedUnload(const BundleHandle& bundle, const std::string& assetId, bool deletedUsages,
                                         const AssetCallback& onUnloaded) {
    if (assetId.empty() || !bundle) return;
    bundle->Unload(deletedUsages ? Engine::TakenTemplates::Destroy : Engine::TakenTemplates::Keep);
    if (onUnloaded) onUnloaded(assetId);
}

std::vector<Ref<Engine::SceneObject>> InMemoryAssetManager::GetAssetsFromAssetBundle(const std::string& assetId) const {
    const BundleHandle bundle = GetAssetBundle(assetId);
    return bundle ? bundle->FindAllTemplates() : std::vector<Ref<Engine::SceneObject>>();
}

Ref<Engine::SceneObject> InMemoryAssetManager::MainTemplate(const std::string& id) {
    const std::string assetId = AssetManagerUtils::DeleteResExtension(id);
    // A remembered reference that has become empty does not count, and the bundle is searched
    // again.
    if (const auto cached = cachedMainAssets_.find(assetId); cached != cachedMainAssets_.end() && cached->second) {
        return cached->second;
    }
    const BundleHandle bundle = GetAssetBundle(assetId);
    if (!bundle) return nullptr;
    const auto templates = bundle->FindAllTemplates();
    if (templates.empty()) {
        AppLogger::LogError(" not selected mainAsset for {}", assetId);
        return nullptr;
    }
    return cachedMainAssets_[assetId] = templates.front();
}

Ref<Engine::SceneObject> InMemoryAssetManager::TemplateNamed(const std::string& name,
                                                             const std::string& assetId) const {
    if (assetId.empty()) {
        // Bundles are visited in ascending id order, so when two hold the same name, the one with
        // the smaller id wins.
        for (const auto& [id, bundle] : loadedAssets_) {
            if (auto found = bundle->FindTemplate(name)) return found;
        }
        return nullptr;
    }
    const BundleHandle bundle = GetAssetBundle(assetId);
    return bundle ? bundle->FindTemplate(name) : nullptr;
}

}  // namespace Core
