/*
 * Puts the whole asset framework behind one object and does little work itself. The constructor
 * takes the services from the factory, gives them a common event manager and ties them to the
 * application's life cycle. Loads go to the load manager, priorities and pausing to its queue. An
 * asset may consist of several parts, so deleting, unloading and measuring first expand the id
 * through `PartialAssetBundleManager` and then treat the parts one by one.
 */
#include "assets/framework/AssetManager.h"

#include "assets/AssetManagerBehaviour.h"
#include "assets/AssetManagerUtils.h"
#include "assets/BaseAssetVerifier.h"
#include "assets/cache/ICacheManager.h"
#include "assets/download/IDataLoader.h"
#include "assets/download/LocalAssetLoader.h"
#include "assets/framework/AssetBundleListConfig.h"
#include "assets/framework/AssetLoadEventManager.h"
#include "assets/framework/AssetsResourceCounter.h"
#include "assets/framework/BaseAssetLoadManager.h"
#include "assets/framework/BaseAssetLoadQueue.h"
#include "assets/framework/BaseAssetLoaderManagerFactory.h"
#include "assets/framework/PartialAssetBundleManager.h"
#include "assets/framework/ResourcesAssetManager.h"

namespace Core {
namespace {

constexpr int kMaxSteps = 10;

}  // namespace

AssetManager::AssetManager(std::shared_ptr<BaseAssetLoaderManagerFactory> factory)
    : factory_(std::move(factory)),
      requiredResources_(AssetBundleListConfig::LoadConfig(AssetBundleListConfig::RequiredList).BundleAssetIds),
      assetLoadManager_(factory_->CreateAssetLoadManager()),
      assetLoadEventManager_(factory_->CreateEventManager()) {
    // The load manager and the resources manager get the same event manager, the one that
    // `AssetLoadEventManager()` hands out, so a listener there can hear both.
    assetLoadManager_->SetEventManager(assetLoadEventManager_);
    resourcesAssetManager_ = std::make_unique<Core::ResourcesAssetManager>(assetLoadManager_);
    resourcesAssetManager_->SetEventManager(*assetLoadEventManager_);
    assetsResourceCounter_ = std::make_unique<Core::AssetsResourceCounter>(assetLoadManager_);

    AssetManagerBehaviour& behaviour = *factory_->GetBehaviour();
    behaviour.LevelWasLoaded.Add(Bind(resourcesAssetManager_.get(), &Core::ResourcesAssetManager::OnSceneChanged));
    // The queue is pushed on after a level load and again after a pause, while leaving the
    // application stops the loads.
    behaviour.LevelWasLoaded.Add(Bind(assetLoadManager_->AssetLoadQueue, &BaseAssetLoadQueue::LoadNextQueueItem));
    behaviour.ApplicationExit.Add(Bind(assetLoadManager_->AssetLoader, &IDataLoader::StopAllLoad));
    behaviour.ApplicationUnPause.Add(Bind(assetLoadManager_->AssetLoadQueue, &BaseAssetLoadQueue::LoadNextQueueItem));
}

// Defined here, where the types behind the `unique_ptr` members are complete, as deleting them
// requires.
AssetManager::~AssetManager() = default;

void AssetManager::UpdateAssetVerifier(Handler onComplete, Handler onError) {
    // The ids are asked of the version service on each call, so call again once more assets are
    // known.
    assetLoadManager_->AssetVerifier->UpdateConfig(assetLoadManager_->AssetVersionService->GetAllKnownAssets(),
                                                   std::move(onComplete), std::move(onError));
}

void AssetManager::LoadAssetToCache(const std::string& assetId, bool forceLoad, Handler onComplete, Handler onError) {
    // The false asks for the cache only; `LoadAsset` passes true to have the asset in memory as
    // well. The rest of the two calls is the same.
    assetLoadManager_->LoadAsset(assetId, false, forceLoad, std::move(onComplete), std::move(onError), kMaxSteps);
}

void AssetManager::LoadAsset(const std::string& assetId, bool forceLoad, Handler onComplete, Handler onError) {
    assetLoadManager_->LoadAsset(assetId, true, forceLoad, std::move(onComplete), std::move(onError), kMaxSteps);
}

void AssetManager::LoadAsset(const std::string& assetId, Handler onComplete, Handler onError) {
    // The short forms differ in their default: this one forces the load, the short
    // `LoadAssetToCache` does not.
    LoadAsset(assetId, true, std::move(onComplete), std::move(onError));
}

void AssetManager::LoadAssetToCache(const std::string& assetId, Handler onComplete, Handler onError) {
    LoadAssetToCache(assetId, false, std::move(onComplete), std::move(onError));
}

AssetState AssetManager::GetState(const std::string& assetId) {
    return assetLoadManager_->GetState(assetId, false);
}

bool AssetManager::IsLocalResource(const std::string& assetId) {
    return assetLoadManager_->LocalResourceLoader->IsLocalResource(assetId);
}

bool AssetManager::IsOneOfChildState(const std::string& assetId, AssetState state) {
    // The partial manager does the search; this class supplies the state of an id, through
    // `GetStateChild` instead of the `GetState` that the other queries use.
    return assetLoadManager_->PartialAssetBundleManager->IsOneOfChildState(
        assetId, state, [this](const std::string& id) { return assetLoadManager_->GetStateChild(id); },
        BaseAssetLoadManager::StateDepth);
}

bool AssetManager::IsAssetLoadingNow(const std::string& assetId) {
    return IsOneOfChildState(assetId, AssetState::Downloading);
}

bool AssetManager::IsInQueue(const std::string& assetId) {
    return IsOneOfChildState(assetId, AssetState::InQueue);
}

float AssetManager::GetDownloadProgress(const std::string& assetId) {
    // The comparison relies on the order of `AssetState`: `Downloaded` and whatever ranks above it
    // count as finished. Those give 1 without asking for a download's progress.
    if (assetLoadManager_->GetState(assetId, false) >= AssetState::Downloaded) return 1;
    return assetLoadManager_->GetDownloadProgress(assetId);
}

bool AssetManager::IsAssetWasLoading(const std::string& assetId) {
    // The id goes through `DeleteResExtension` here, in `IsAssetLoaded` and in `UnloadAsset`. The
    // other methods pass it on as given, so their callers must use the id in the form the
    // framework knows.
    const std::string id = AssetManagerUtils::DeleteResExtension(assetId);
    const auto parts = assetLoadManager_->PartialAssetBundleManager->EnumerateAll(id);
    // One part that the loader knows is enough; with no parts the answer is false.
    return std::ranges::any_of(
        parts, [&](const std::string& part) { return assetLoadManager_->AssetLoader->IsWasLoaded(part); });
}

bool AssetManager::IsAssetLoaded(const std::string& assetId) {
    // Exactly `Loaded`, whereas `IsAssetCached` accepts `Downloaded` and above.
    return assetLoadManager_->GetState(AssetManagerUtils::DeleteResExtension(assetId), false) == AssetState::Loaded;
}

bool AssetManager::IsAssetCached(const std::string& assetId) {
    return assetLoadManager_->GetState(assetId, false) >= AssetState::Downloaded;
}

void AssetManager::DeleteAsset(const std::string& assetId) {
    const std::string partPrefix = assetId + PartialAssetBundleManager::ChildAssetDelimeter;
    for (const std::string& id : assetLoadManager_->PartialAssetBundleManager->EnumerateAll(assetId)) {
        // The enumeration may name other assets too, so only the id itself and ids containing it
        // with the part delimiter are deleted. For "map", a listed "hero" stays.
        if (id == assetId || id.find(partPrefix) != std::string::npos) assetLoadManager_->DeleteAsset(id);
    }
}

void AssetManager::UnloadAsset(const std::string& assetId, bool deletedUsages) {
    const std::string id = AssetManagerUtils::DeleteResExtension(assetId);
    // Unlike in `DeleteAsset`, whatever the enumeration names is unloaded, without a filter on the
    // id.
    for (const std::string& part : assetLoadManager_->PartialAssetBundleManager->EnumerateAll(id)) {
        assetLoadManager_->UnloadAsset(part, deletedUsages);
    }
}

int64_t AssetManager::BundleSize(const std::string& assetId) {
    // A shipped asset counts as 0, judged by the whole id before any part is looked at. Otherwise
    // the parts add up: 300 and 200 give 500.
    if (IsLocalResource(assetId)) return 0;
    int64_t size = 0;
    for (const std::string& part : assetLoadManager_->PartialAssetBundleManager->EnumerateAll(assetId)) {
        size += assetLoadManager_->CacheManager->GetBundleSize(part);
    }
    return size;
}

void AssetManager::UpdateAssetVersion() {
    assetLoadManager_->UpdateAssetVersion();
}

void AssetManager::SetPriority(const std::string& assetId, int priority) {
    assetLoadManager_->AssetLoadQueue->SetPriority(assetId, priority);
}

void AssetManager::SetPreloadEnabled(bool isEnabled) {
    // The flag is inverted: enabling preload means the queue is not paused. It is the same queue
    // that `SetPriority` addresses.
    assetLoadManager_->AssetLoadQueue->SetPaused(!isEnabled);
}

Ref<Engine::SceneObject> AssetManager::GetFromAssetMainObject(const std::string& assetId) {
    return assetLoadManager_->GetAssetMainObject(assetId);
}

Ref<Engine::SceneObject> AssetManager::LoadFromBundle(const std::string& resourceName, const std::string& assetId) {
    return assetLoadManager_->InMemoryAssetManager->GetFromAsset(resourceName, assetId);
}

}  // namespace Core
