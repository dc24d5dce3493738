/*
 * Keeps a use count per asset id and asks the load manager to unload an asset when its last user
 * closes. A ResourceAssetUnloader on a scene object reports one use when it learns its id and
 * gives it back on destruction. Without an active game both sides do nothing.
 */
#include "assets/framework/AssetsResourceCounter.h"

#include "assets/AssetManagerUtils.h"
#include "assets/framework/BaseAssetLoadManager.h"
#include "assets/framework/IAssetManager.h"
#include "core/GameCore.h"

namespace Core {

void AssetsResourceCounter::ResourceLoaded(const std::string& assetId) {
    if (assetId.empty() || !GameCore::Active()) return;
    ++resourceCounters_[assetId];
}

void AssetsResourceCounter::ResourceClosed(const std::string& assetId) {
    if (assetId.empty() || !GameCore::Active()) return;
    if (const auto counted = resourceCounters_.find(assetId); counted != resourceCounters_.end()) {
        // With two users the first close leaves 1 and returns; the second reaches 0, drops the
        // entry and goes on to the unload.
        if (--counted->second > 0) return;
        resourceCounters_.erase(counted);
    }
    if (assetLoadManager_->GetState(assetId, true) == AssetState::Loaded) assetLoadManager_->UnloadAsset(assetId, true);
}

int AssetsResourceCounter::CountOf(const std::string& assetId) const {
    const auto counted = resourceCounters_.find(assetId);
    return counted != resourceCounters_.end() ? counted->second : 0;
}

AssetsResourceCounter* ResourceAssetUnloader::Counter() {
    if (!GameCore::Active() || !Game().AssetManager) return nullptr;
    return &Game().AssetManager->AssetsResourceCounter();
}

void ResourceAssetUnloader::AddUnloader(Engine::SceneObject* object, const std::string& assetId) {
    if (!object || object->Find<ResourceAssetUnloader>()) return;
    const Ref<ResourceAssetUnloader> unloader = object->Add<ResourceAssetUnloader>();
    unloader->AssetId = AssetManagerUtils::DeleteResExtension(assetId);
    // TrackLoad does nothing while the id is empty, as it is if OnCreate ran before the line
    // above. `TrackedLoad` keeps the use from being counted twice.
    unloader->TrackLoad();
}

void ResourceAssetUnloader::RemoveUnloader(Engine::SceneObject* object) {
    if (!object) return;
    // An empty id makes ResourceClosed return at once when the component is destroyed.
    if (const Ref<ResourceAssetUnloader> unloader = object->Find<ResourceAssetUnloader>()) unloader->AssetId.clear();
}

void ResourceAssetUnloader::TrackLoad() {
    if (TrackedLoad || AssetId.empty()) return;
    AssetsResourceCounter* const counter = Counter();
    if (!counter) return;
    TrackedLoad = true;
    counter->ResourceLoaded(AssetId);
}

void ResourceAssetUnloader::OnDestroy() {
    if (AssetsResourceCounter* const counter = Counter()) counter->ResourceClosed(AssetId);
}

}  // namespace Core
