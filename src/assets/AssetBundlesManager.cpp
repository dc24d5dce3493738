/*
 * Tracks the registered bundles and moves them from the server to the cache and from there into
 * memory. Registration puts an id in `assetsQueue_` unless its file is cached; `DoLoadFromCdn`
 * moves one id at a time into `currentlyLoading_`, and `EndDownload` clears it and tells the
 * waiters. `UpdateTick` then starts the next one. Opening is a separate path: `LoadFromDisk` waits
 * for a running download, has the file checked, and lets the cache manager open it. Scene changes
 * close the bundle of the place that was left.
 */
#include "assets/AssetBundlesManager.h"

#include <algorithm>

#include "assets/AssetLog.h"
#include "assets/AssetManagerBehaviour.h"
#include "assets/AssetManagerUtils.h"
#include "assets/cache/AssetVersionService.h"
#include "assets/cache/DiskCacheManager.h"
#include "assets/download/BaseAssetLoader.h"
#include "engine/content/Scenes.h"

namespace Core {

// The members are initialised in their order of declaration, and the version service has to come
// before the loader. Creating the loader also creates the cache manager, which would otherwise
// make a version service of its own, and the two would no longer share one. `CreateCacheManager`
// then returns the manager that the loader already uses.
AssetBundlesManager::AssetBundlesManager()
    : bundleCrc_(factory_.CreateBundleCrcStorage()),
      assetVersionService_(factory_.CreateAssetVersionService(
          AssetBundlesFactory::GetDataStorage(Core::AssetVersionService::DataStorageName))),
      assetLoader_(factory_.CreateAssetLoader()),
      cacheManager_(factory_.CreateCacheManager()) {
    bundleCrc_->AssetsManager = this;
    assetVersionService_->VersionChanged.Add(Bind(this, &AssetBundlesManager::DeleteAsset));
    assetLoader_->Init(AssetBundlesFactory::CreateUrlGetter(assetVersionService_),
                       AssetBundlesFactory::GetDataStorage(BaseAssetLoader::DataStorageName));
    // The handler answers true for a sound file, hence the negation.
    cacheManager_->CheckAssetCache().Add(Bind(this, [this](const std::string& assetId) {
        return !bundleCrc_->IsCacheCorrupted(assetId, GetAssetFileById(assetId));
    }));
    cacheManager_->Damaged().Add(Bind(this, [this](const std::string& assetId, const std::string& damage) {
        if (const auto bundle = GetBundle(assetId)) bundle->NoteDamaged(damage);
    }));

    // Null when the factory found no active game core; the queue then gets no ticks.
    if (const auto& behaviour = factory_.GetBehaviour()) {
        behaviour->ApplicationExit.Add(Bind(this, &AssetBundlesManager::StopAllLoad));
        behaviour->Updated.Add(Bind(this, &AssetBundlesManager::UpdateTick));
    }
    Engine::Service<Engine::Scenes>().ActiveSceneChanged.Add(Bind(this, &AssetBundlesManager::OnActiveSceneChanged));
}

std::string AssetBundlesManager::GetSceneAssetId(std::string_view sceneName) {
    return std::string(AssetManagerUtils::kResPrefix).append(sceneName);
}

// Asks the engine and not the registry, so a bundle that was opened without being registered here
// is listed too.
std::vector<std::string> AssetBundlesManager::GetAllLoadedAssetBundles() {
    std::vector<std::string> names;
    for (const BundleHandle& bundle : Engine::Bundle::AllOpen()) names.push_back(bundle->Name());
    return names;
}

void AssetBundlesManager::Register(const std::shared_ptr<BaseBundle>& bundle, const OnCreate& onCreate) {
    // Runs before the bundle is listed or queued, so its setup is complete before `GetBundle` can
    // return it or a download can begin.
    onCreate(*bundle);
    // Asked before it is listed, the cache knows no CRC for it: start-up reads no bundle, and opening one checks it.
    bundle->SetState(GetState(bundle->AssetId()));
    bundles_.emplace(bundle->AssetId(), bundle);
    ReLoadInternal(*bundle);
}

// Asking can change the state: a registered bundle that the loader is already fetching is raised
// to `Downloading`. An id that is not registered has no state of its own, so the cache is asked
// first and the loader's answer counts only if the file is not there.
AssetState AssetBundlesManager::GetState(const std::string& assetId) {
    const bool isLoading = assetLoader_->IsLoading(assetId);
    if (const auto bundle = GetBundle(assetId)) {
        if (isLoading && bundle->State() < AssetState::Downloading) bundle->SetState(AssetState::Downloading);
        return bundle->State();
    }
    if (cacheManager_->IsAssetCached(assetId)) return AssetState::Downloaded;
    return isLoading ? AssetState::Downloading : AssetState::Unknown;
}

std::string AssetBundlesManager::GetAssetFileById(const std::string& assetId) const {
    return cacheManager_->GetAssetFileName(assetId);
}

bool AssetBundlesManager::ReLoad(const std::string& assetId) {
    if (const auto bundle = GetBundle(assetId)) {
        ReLoadInternal(*bundle);
        return true;
    }
    if (!assetId.empty()) LogAssetError("Adding bundle not found: {}", assetId);
    return false;
}

void AssetBundlesManager::ReLoadInternal(BaseBundle& bundle) {
    const std::string& assetId = bundle.AssetId();
    // The running download was taken out of the queue, so the search below would not find it.
    // Without this test the same id could be queued a second time. An empty `currentlyLoading_`
    // equals no id.
    if (bundle.State() >= AssetState::Downloaded || assetId == currentlyLoading_) return;
    if (cacheManager_->IsAssetCached(assetId)) return bundle.SetState(AssetState::Downloaded);

    bundle.SetState(AssetState::InQueue);
    if (std::ranges::find(assetsQueue_, assetId) == assetsQueue_.end()) assetsQueue_.push_back(assetId);
    // Starts at once when nothing is loading. If A, B and C are registered in a row, A goes to
    // `Downloading` here while B and C stay `InQueue`; B starts at the first tick after A has
    // ended.
    DoLoadFromCdn();
}

void AssetBundlesManager::DoLoadFromCdn() {
    if (currentlyLoading_ || assetsQueue_.empty()) return;
    // The id has to be taken out before `pop_front`, which destroys the element.
    const std::string assetId = std::move(assetsQueue_.front());
    assetsQueue_.pop_front();
    currentlyLoading_ = assetId;
    // `at` cannot throw here: ids are queued only for registered bundles, and nothing erases from
    // `bundles_`.
    bundles_.at(assetId)->SetState(AssetState::Downloading);
    assetLoader_->Load(assetId, Bind(this, &AssetBundlesManager::OnDownloadSuccess),
                       Bind(this, &AssetBundlesManager::OnDownloadError));
}

void AssetBundlesManager::OnDownloadSuccess(const std::string& assetId) {
    EndDownload(assetId, AssetLoadState::Ok, "OnDownloadSuccess");
}

void AssetBundlesManager::OnDownloadError(const std::string& assetId, const std::string& /*error*/) {
    EndDownload(assetId, AssetLoadState::Missing, "OnDownloadError");
}

// Both outcomes end here. `currentlyLoading_` is cleared before the waiters are told, so that one
// of them may call `ReLoad` for the same id without being turned away. A result for some other id
// is logged and leaves the running download marked, but its bundle is still told.
void AssetBundlesManager::EndDownload(const std::string& assetId, AssetLoadState result, std::string_view handlerName) {
    if (assetId == currentlyLoading_) {
        currentlyLoading_.reset();
    } else {
        LogAssetError("Something went really wrong: CurrentlyLoading != {}(assetId)", handlerName);
    }

    const auto bundle = GetBundle(assetId);
    if (!bundle) return LogAssetError("Something went really wrong: Loaded asset object handler is missing");
    // Set before the waiters run, so that one who asks for the state again finds the failure.
    if (result != AssetLoadState::Ok) bundle->SetState(AssetState::Missing);
    bundle->TriggerDownloaded(result);
}

// Answers either inside this call or later through `OnDownloaded`, so the caller must be ready for
// both.
void AssetBundlesManager::WaitDownloaded(const std::string& assetId, BaseBundle::OnLoaded callback) {
    const auto bundle = GetBundle(assetId);
    if (!bundle) return callback(AssetLoadState::NoCached);
    if (bundle->State() >= AssetState::Downloaded) return callback(AssetLoadState::Ok);
    bundle->OnDownloaded.Add(std::move(callback));
}

void AssetBundlesManager::RemoveBundle(const std::string& assetId) {
    std::erase(assetsQueue_, assetId);
}

void AssetBundlesManager::DeleteAsset(const std::string& assetId) {
    assetLoader_->DeleteAllProgress(assetId);
}

// The bundles keep their states, but an emptied queue and a cleared `currentlyLoading_` let a
// later `ReLoad` queue them again and start at once.
void AssetBundlesManager::ClearLoads() {
    assetsQueue_.clear();
    assetLoader_->StopAllLoad();
    cacheManager_->ClearCachedAssetsPrefetch();
    currentlyLoading_.reset();
}

void AssetBundlesManager::StopAllLoad() {
    if (const auto& behaviour = factory_.GetBehaviour()) {
        // The same object and methods as in the constructor identify the handlers to remove.
        behaviour->ApplicationExit.Remove(Bind(this, &AssetBundlesManager::StopAllLoad));
        behaviour->Updated.Remove(Bind(this, &AssetBundlesManager::UpdateTick));
    }
    ClearLoads();
}

// The state decides how much is left to do. A bundle that is `InQueue` waits for its download and
// then comes through here again; `Downloaded` goes through the corruption check; `Verified` skips
// it; `Loaded` returns the open handle. The remaining states answer null at once.
void AssetBundlesManager::LoadFromDisk(const std::string& assetId, OnOpened callback) {
    const auto bundle = GetBundle(assetId);
    if (!bundle) return callback(nullptr);

    // The result is ignored because the repeated call judges by the bundle's state. The lambda
    // holds copies of the id and the callback, since it runs after this call has returned.
    const auto askAgain = [=, this](AssetLoadState) { LoadFromDisk(assetId, callback); };
    const auto openIfSound = [=, this](bool corrupted) {
        corrupted ? callback(nullptr) : StartLoading(assetId, callback);
    };
    switch (bundle->State()) {
        using enum AssetState;
        case InQueue:
        case Downloading: return bundle->OnDownloaded.Add(Bind(this, askAgain));
        case Downloaded:
        case Verification: return cacheManager_->IsAssetCorrupted(assetId, Bind(this, openIfSound));
        case Verified:
        case SomeTemplatesProcessed: return StartLoading(assetId, std::move(callback));
        case Loaded: return callback(bundle->EngineBundle());
        case Unknown:
        case Missing:
        case NoCache:
        case Loading:
        case Unloading: return callback(nullptr);
    }
}

void AssetBundlesManager::StartLoading(const std::string& assetId, OnOpened callback) {
    const auto& behaviour = factory_.GetBehaviour();
    if (!behaviour) return;  // A relogin has overtaken the check.
    // Drops the asset id, which `OnOpened` does not take.
    const auto onOpened = [callback](const std::string&, const BundleHandle& handle) { callback(handle); };
    behaviour->StartRoutine(cacheManager_->GetAssetFromCache(assetId, Unowned(onOpened)));
}

void AssetBundlesManager::OnActiveSceneChanged(const std::string& sceneName) {
    const Engine::Scenes& scenes = Engine::Service<Engine::Scenes>();
    // A scene that is no place leaves `shown_` alone. Going from place A through such a scene to
    // place B therefore closes A's bundle only when B arrives.
    if (scenes.RoleOf(sceneName) != Engine::SceneRole::Place) return;
    const std::shared_ptr<Engine::Package>& home = scenes.ActivePackage();
    std::shared_ptr<BaseBundle> shown;
    for (const auto& [assetId, bundle] : bundles_) {
        if (bundle->EngineBundle() && bundle->EngineBundle()->Contents() == home) shown = bundle;
    }
    // If the new place comes from no registered bundle, `shown` is null: the bundle of the place
    // before is closed and `shown_` becomes empty.
    if (const auto left = shown_.lock(); left && left != shown) left->CloseUntilNeeded();
    shown_ = shown;
}

void AssetBundlesManager::UnloadFromMemory() {
    for (const auto& [assetId, bundle] : bundles_) bundle->Dispose();
    // Also unloads what the engine still holds open outside the registry.
    for (const BundleHandle& bundle : Engine::Bundle::AllOpen()) bundle->Unload();
}

}  // namespace Core
