/*
 * Loads assets as templates and arranges when each is unloaded again. A finished load is turned
 * into its main template, its id is recorded according to the unload mode, and the callback
 * receives the template. Explicit, scene-change and full unloads then work from two lists of ids
 * that must be kept in step. Separately, load and unload events maintain the set of open assets
 * that the synchronous lookup searches. The static entry points forward to the most recently
 * constructed instance.
 */
#include "assets/framework/ResourcesAssetManager.h"

#include <algorithm>

#include "assets/AssetLog.h"
#include "assets/AssetManagerUtils.h"
#include "assets/framework/AssetLoadEventManager.h"
#include "assets/framework/AssetsResourceCounter.h"
#include "assets/framework/BaseAssetLoadManager.h"
#include "core/GameCore.h"
#include "core/timers/IDelayedCallService.h"
#include "engine/base/Service.h"
#include "engine/content/Resources.h"

namespace Core {
namespace {

/// The run's current instance.
struct LatestResources {
    ResourcesAssetManager* Current = nullptr;
};

// Returned by reference so that the constructor and destructor can assign the pointer through it.
ResourcesAssetManager*& Latest() {
    return Engine::Service<LatestResources>().Current;
}

void EraseOne(std::vector<std::string>& ids, const std::string& id) {
    // Removes a single occurrence, since the lists hold one entry per recorded load. An id
    // recorded twice remains listed once after one `UnloadResource`.
    if (const auto found = std::ranges::find(ids, id); found != ids.end()) ids.erase(found);
}

}  // namespace

ResourcesAssetManager::ResourcesAssetManager(std::shared_ptr<BaseAssetLoadManager> assetLoadManager)
    : assetLoadManager_(std::move(assetLoadManager)) {
    Latest() = this;
}

ResourcesAssetManager::~ResourcesAssetManager() {
    // The pointer is cleared only while it still names this object, so destroying an older
    // instance does not disconnect a newer one.
    if (Engine::FindService<LatestResources>() && Latest() == this) Latest() = nullptr;
}

ResourcesAssetManager* ResourcesAssetManager::Instance() {
    return Latest();
}

void ResourcesAssetManager::LoadResource(const std::string& resId, OnTemplate callback, OnError onError,
                                         UnloadMode unloadMode) {
    // Without an instance the request is dropped and neither callback runs.
    if (ResourcesAssetManager* const instance = Latest())
        instance->LoadResourceWithId(resId, std::move(callback), std::move(onError), unloadMode);
}

void ResourcesAssetManager::AddResourceForUnload(const std::string& resId, UnloadMode unloadMode,
                                                 Engine::SceneObject* asset) {
    if (ResourcesAssetManager* const instance = Latest()) instance->MarkResourceForUnload(resId, unloadMode, asset);
}

void ResourcesAssetManager::SetEventManager(AssetLoadEventManager& eventManager) {
    // `openAssets_` is filled only by these events, so until this is called `ResourcesLoadSync`
    // finds nothing beyond built-in templates.
    eventManager.AssetLoadComplete.Add(Bind(this, &ResourcesAssetManager::OnAssetLoadComplete));
    eventManager.AssetUnloadComplete.Add(Bind(this, &ResourcesAssetManager::OnAssetUnloadComplete));
}

void ResourcesAssetManager::LoadResourceWithId(const std::string& resId, OnTemplate callback, OnError onError,
                                               UnloadMode unloadMode) {
    assetLoadManager_->LoadAsset(
        resId, true, true, Bind(this, [=, this] { OnResAssetLoadedWithId(resId, callback, onError, unloadMode); }),
        onError, 10);
}

void ResourcesAssetManager::OnResAssetLoadedWithId(const std::string& resId, const OnTemplate& callback,
                                                   const OnError& onError, UnloadMode unloadMode) {
    const std::string id = AssetManagerUtils::DeleteResExtension(resId);
    Ref<Engine::SceneObject> found;
    // The reason used when the lookup merely comes back empty; an exception replaces it with its
    // own text.
    std::string failure = AssetLoadFailReasonConst::AssetIsNull;
    try {
        found = assetLoadManager_->GetAssetMainObject(id);
    } catch (const std::exception& error) {
        failure = error.what();
    }
    // Both kinds of failure end the same way: the asset is treated as corrupted, `onError` runs,
    // and no id is recorded for unloading.
    if (!found) {
        ResourceCorrupted(id, failure);
        if (onError) onError();
        return;
    }
    switch (unloadMode) {
        case UnloadMode::AfterLoad:
            // The unload is already requested here, so the id goes into neither list. The other
            // modes record it so that `UnloadAllResources` can reach it.
            Timers().DoInMainThread(Bind(this, [this, id] { assetLoadManager_->UnloadAsset(id, false); }));
            break;
        case UnloadMode::OnSceneChange:
            allLoadedResources_.push_back(id);
            unloadOnSceneChange_.push_back(id);
            break;
        case UnloadMode::AutoManage:
            allLoadedResources_.push_back(id);
            ResourceAssetUnloader::AddUnloader(&*found, id);
            break;
        case UnloadMode::Manual: allLoadedResources_.push_back(id); break;
    }
    if (callback) callback(found);
}

void ResourcesAssetManager::ResourceCorrupted(const std::string& assetId, const std::string& message) {
    // Deleting the asset means a later load does not start from the same broken copy. The unload
    // is passed to the main thread.
    assetLoadManager_->DeleteAsset(assetId);
    LogAssetError("Asset corrupted '{}': {}", assetId, message);
    Timers().DoInMainThread(Bind(this, [this, assetId] { assetLoadManager_->UnloadAsset(assetId, true); }));
}

void ResourcesAssetManager::MarkResourceForUnload(const std::string& resId, UnloadMode unloadMode,
                                                  Engine::SceneObject* asset) {
    // Unloads directly and records nothing, as no later step has to find this id.
    if (unloadMode == UnloadMode::AfterLoad) return UnloadResource(resId);
    allLoadedResources_.push_back(resId);
    // With a null asset there is nothing to attach the unloader to, and the id is only recorded in
    // `allLoadedResources_`.
    if (unloadMode == UnloadMode::AutoManage && asset) ResourceAssetUnloader::AddUnloader(asset, resId);
    if (unloadMode == UnloadMode::OnSceneChange) unloadOnSceneChange_.push_back(resId);
}

void ResourcesAssetManager::UnloadResource(const std::string& resId) {
    const std::string id = AssetManagerUtils::DeleteResExtension(resId);
    assetLoadManager_->UnloadAsset(id, false);
    EraseOne(unloadOnSceneChange_, id);
    EraseOne(allLoadedResources_, id);
}

void ResourcesAssetManager::UnloadAllResources() {
    // The list is emptied before the loop, which then walks its own copy, so calls that change the
    // member cannot disturb it. An id recorded twice is unloaded twice, each pass also removing
    // one scene-change entry.
    for (const std::string& id : std::exchange(allLoadedResources_, {})) {
        assetLoadManager_->UnloadAsset(id, true);
        EraseOne(unloadOnSceneChange_, id);
    }
}

void ResourcesAssetManager::OnSceneChanged() {
    for (const std::string& id : std::exchange(unloadOnSceneChange_, {})) {
        assetLoadManager_->UnloadAsset(id, true);
        // Keeps the full list in step, so a later `UnloadAllResources` does not unload the same
        // load again. Ids recorded under other modes stay.
        EraseOne(allLoadedResources_, id);
    }
}

Ref<Engine::SceneObject> ResourcesAssetManager::ResourcesLoadSync(const std::string& path) {
    if (auto builtIn = Engine::Resources::FindTemplate(path)) return builtIn;
    // Built-in templates take precedence; after them the assets are searched in the order they
    // were opened, and the first match wins.
    for (const std::string& assetId : openAssets_) {
        if (auto found = assetLoadManager_->InMemoryAssetManager->GetFromAsset(path, assetId)) return found;
    }
    return nullptr;
}

void ResourcesAssetManager::OnAssetLoadComplete(const std::string& assetId, bool /*forceLoad*/) {
    // An asset reported as loaded several times is listed once, so a single unload event removes
    // it completely.
    if (std::ranges::find(openAssets_, assetId) == openAssets_.end()) openAssets_.push_back(assetId);
}

void ResourcesAssetManager::OnAssetUnloadComplete(const std::string& assetId, bool /*forceUnload*/) {
    EraseOne(openAssets_, assetId);
}

}  // namespace Core
