/*
 * Takes an asset and its parts from a request to a bundle on disk or in memory. LoadAsset records
 * the callbacks and gets the manifest, OnManifestLoaded starts the asset's own bundle and requests
 * its parts, and the queue, loader, verifier and cache then call back into the steps that follow.
 * Requests for one id share one progress record, and the states decide whether new work starts or
 * a request joins what is running. Callbacks may run inside these methods and call LoadAsset
 * again, so the order of state changes, record changes and calls matters throughout.
 */
#include "assets/framework/BaseAssetLoadManager.h"

#include "assets/AssetLog.h"
#include "assets/AssetManagerBehaviour.h"
#include "assets/AssetManagerUtils.h"
#include "assets/BaseAssetVerifier.h"
#include "assets/cache/ICacheManager.h"
#include "assets/download/HttpManifestLoader.h"
#include "assets/download/LocalAssetLoader.h"
#include "assets/framework/AssetStateDebugger.h"
#include "assets/framework/BaseAssetLoadQueue.h"
#include "assets/framework/BaseAssetLoaderManagerFactory.h"
#include "assets/framework/PartialAssetBundleManager.h"
#include "util/log/AppLogger.h"

namespace Core {
namespace {

constexpr char kVersionStorage[] = "assetVersion";
constexpr char kLoaderStorage[] = "assetLoader";

/// Work under way ends with the callbacks of whoever asked.
bool IsBusy(AssetState state) {
    return state == AssetState::InQueue || state == AssetState::Downloading || state == AssetState::Verification ||
           state == AssetState::Loading || state == AssetState::Unloading;
}

}  // namespace

// Has to run before assets are requested, since the loading methods use these members without a
// null check. The order counts here too: the version service exists before the verifier and the
// address getters that receive it, and the partial manager before the state listener bound to it.
void BaseAssetLoadManager::Init(BaseAssetLoaderManagerFactory& factory) {
    factory_ = &factory;
    InMemoryAssetManager = factory.CreateInMemoryAssetManager();
    AssetVersionService = factory.CreateAssetVersionService(factory.GetDataStorage(kVersionStorage));
    AssetVerifier = factory.CreateAssetVerifier(Bind(this, &BaseAssetLoadManager::DeleteAsset), AssetVersionService);
    LocalResourceLoader = factory.CreateLocalAssetLoader();
    AssetLoader = factory.CreateAssetLoader();
    AssetLoader->Init(factory.CreateUrlGetter(AssetVersionService), factory.GetDataStorage(kLoaderStorage));
    AssetLoadStateManager = factory.CreateAssetLoadStateManager();
    CacheManager = factory.CreateCacheManager();

    PartialAssetBundleManager = factory.CreatePartialManager();
    // The partial manager finds manifests through this hook, so built-in, cached and local ones
    // are found without a fetch.
    PartialAssetBundleManager->LoadAssetManifestMethod = [this](const std::string& assetId) {
        return LoadAssetManifestFromCache(assetId);
    };
    AssetLoadStateManager->OnStateChanged.Add(
        Bind(PartialAssetBundleManager, &Core::PartialAssetBundleManager::OnStateChanged));
    AssetLoadStateManager->GetAssetInitialState = [this](const std::string& assetId) {
        return SelectInitialState(assetId);
    };
    if (AppLogger::IsLoggerEnabled()) {
        StateDebugger = std::make_shared<AssetStateDebugger>();
        AssetLoadStateManager->OnStateChanged.Add(Bind(StateDebugger, &Core::AssetStateDebugger::StateChanged));
    }
    CacheManager->CheckAssetCache().Add(
        Bind(this, [this](const std::string& assetId) { return AssetVersionService->IsCorrectAssetVersion(assetId); }));

    AssetLoadQueue = factory.CreateAssetLoadQueue();
    AssetLoadQueue->StartLoadAsset.Add(Bind(this, &BaseAssetLoadManager::StartLoadAsset));
    AssetLoadQueue->GetAssetState = [this](const std::string& assetId) { return GetStateChild(assetId); };

    AssetManifestLoader = factory.CreateManifestLoader();
    AssetManifestLoader->AddManifestLoaded(Bind(this, &BaseAssetLoadManager::AssetManifestLoaded));
    AssetManifestLoader->Init(factory.CreateUrlGetter(AssetVersionService), factory.GetDataStorage(kLoaderStorage));
    BuildInAssetManager = factory.CreateBuildInAssetManager();
}

void BaseAssetLoadManager::SetEventManager(std::shared_ptr<Core::AssetLoadEventManager> eventManager) {
    // The event manager is optional, which is why it is tested before each use.
    AssetLoadEventManager = std::move(eventManager);
}

// States

AssetState BaseAssetLoadManager::GetStateChild(const std::string& assetId) const {
    return AssetLoadStateManager->GetState(assetId);
}

AssetState BaseAssetLoadManager::GetState(const std::string& assetId, bool forceUpdateState) {
    // Looks at the asset together with its parts, while GetStateChild looks at one id alone.
    // Completion is judged by this method, and the asset's own next step by the other.
    return PartialAssetBundleManager->GetMinState(
        assetId, [this](const std::string& id) { return GetStateChild(id); }, forceUpdateState, StateDepth);
}

void BaseAssetLoadManager::SetState(const std::string& assetId, AssetState state) {
    AssetLoadStateManager->SetState(assetId, state);
}

bool BaseAssetLoadManager::IsLocal(const std::string& assetId) const {
    return LocalResourceLoader->IsLocalResource(assetId);
}

bool BaseAssetLoadManager::IsBuiltIn(const std::string& assetId) const {
    return BuildInAssetManager->IsInBuild(assetId);
}

// The first match wins. A built-in asset counts as Loaded without a bundle in memory, and a local
// one as Verified, so neither is downloaded. A cached file whose load is still running fails the
// cache test and is reported as Downloading, not Downloaded.
AssetState BaseAssetLoadManager::SelectInitialState(const std::string& assetId) const {
    if (InMemoryAssetManager->IsInMemory(assetId) || IsBuiltIn(assetId)) return AssetState::Loaded;
    if (IsLocal(assetId)) return AssetState::Verified;
    const bool loading = AssetLoader->IsLoading(assetId);
    if (CacheManager->IsAssetCached(assetId) && !loading) return AssetState::Downloaded;
    if (loading) return AssetState::Downloading;
    // The queue is created late in Init, so a state asked for before that finds none.
    if (AssetLoadQueue && AssetLoadQueue->IsInQueue(assetId)) return AssetState::InQueue;
    return AssetState::NoCache;
}

bool BaseAssetLoadManager::IsAssetCached(const std::string& assetId) {
    return IsLocal(assetId) || CacheManager->IsAssetCached(assetId);
}

// Progress records

std::shared_ptr<AssetProgressModel> BaseAssetLoadManager::FindProgress(const std::string& assetId) const {
    const auto found = assetProgressDatas_.find(assetId);
    return found != assetProgressDatas_.end() ? found->second : nullptr;
}

bool BaseAssetLoadManager::IsLoadInMemory(const std::string& assetId) const {
    const auto progress = FindProgress(assetId);
    return progress && progress->LoadInMemory;
}

bool BaseAssetLoadManager::IsForceLoad(const std::string& assetId) const {
    const auto progress = FindProgress(assetId);
    return progress && progress->ForceLoad;
}

void BaseAssetLoadManager::AddHandlers(const std::string& assetId, bool loadInMemory, Handler onComplete,
                                       Handler onError) {
    // A new id gets a null entry here, filled on the next line; a later request for the same id
    // adds its callbacks to the existing record.
    auto& progress = assetProgressDatas_[assetId];
    if (!progress) progress = std::make_shared<AssetProgressModel>(assetId);
    progress->AddHandlers(loadInMemory, std::move(onComplete), std::move(onError));
}

void BaseAssetLoadManager::SetAssetForceLoad(const std::string& assetId, bool forceLoad) {
    // Force is only ever switched on: a later request without it does not take it from an earlier
    // one that is still waiting.
    if (!forceLoad) return;
    if (const auto progress = FindProgress(assetId)) progress->ForceLoad = true;
    if (AssetLoadQueue->IsInQueue(assetId)) AssetLoadQueue->AddAssetToQueue(assetId, true, -1);
}

// Loading

std::optional<std::string> BaseAssetLoadManager::CheckPathsOf(const std::string& assetId) const {
    if (!AssetManagerUtils::IsSafePathPart(assetId)) return fmt::format("the id '{}' is no file name", assetId);
    // The version is asked for with both values of the flag, so a bad folder name under either one
    // refuses the load.
    for (const bool newest : {false, true}) {
        const std::string version = AssetVersionService->GetVersionToDownload(assetId, newest);
        if (!AssetManagerUtils::IsSafePathPart(version)) {
            return fmt::format("the version '{}' of '{}' is no folder name", version, assetId);
        }
    }
    return std::nullopt;
}

// Answers at once, joins running work or starts the manifest fetch. `maxSteps` limits how deep the
// upgrade of parts below may recurse: each level passes one less, and at 0 the parts are no longer
// walked.
void BaseAssetLoadManager::LoadAsset(std::string assetId, bool loadInMemory, bool forceLoad, Handler onComplete,
                                     Handler onError, int maxSteps) {
    if (AssetLoadEventManager) AssetLoadEventManager->StartLoadAsset(assetId, loadInMemory, forceLoad);
    assetId = AssetManagerUtils::DeleteResExtension(assetId);

    const AssetState state = GetState(assetId, true);
    const bool unloading = PartialAssetBundleManager->IsOneOfChildState(
        assetId, AssetState::Unloading, [this](const std::string& id) { return GetStateChild(id); }, StateDepth);
    // A Downloaded asset satisfies a request for disk but not one for memory. For memory, even
    // Loaded is not enough while a part is being unloaded, as that part is about to go.
    if ((state >= AssetState::Downloaded && !loadInMemory) ||
        (state == AssetState::Loaded && loadInMemory && !unloading)) {
        // The callback runs before LoadAsset returns, and no progress record is made.
        if (onComplete) onComplete();
        return;
    }

    // An earlier request wanted the asset on disk only and this one wants it in memory, so its
    // parts are requested again for memory. This has to come before AddHandlers, which sets
    // `LoadInMemory` on the record and would make the test fail.
    if (const auto progress = FindProgress(assetId);
        maxSteps > 0 && loadInMemory && progress && !progress->LoadInMemory) {
        for (const std::string& part : PartialAssetBundleManager->EnumerateAllChilds(assetId)) {
            LoadPart(assetId, part, true, forceLoad, maxSteps - 1);
        }
    }

    // The record has to exist before SetAssetForceLoad, which marks an existing record and creates
    // none.
    AddHandlers(assetId, loadInMemory, std::move(onComplete), std::move(onError));
    SetAssetForceLoad(assetId, forceLoad);

    const AssetState own = GetStateChild(assetId);
    // The callbacks just added are served when the running work ends. Starting again would fetch
    // or load the same bundle twice, so only the force flag is passed on to the parts.
    if (IsBusy(own)) {
        if (forceLoad) {
            for (const std::string& part : PartialAssetBundleManager->EnumerateAll(assetId))
                SetAssetForceLoad(part, true);
        }
        return;
    }

    const bool hasManifest = PartialAssetBundleManager->CheckManifest(assetId);
    // The asset's own bundle is there and its parts are known, so no manifest is fetched. Parts
    // may still be absent; OnManifestLoaded requests them.
    if (own >= AssetState::Downloaded && hasManifest) return OnManifestLoaded(assetId);

    if (const auto refusal = CheckPathsOf(assetId)) {
        LogAssetError("Refused to load {}: {}", assetId, *refusal);
        // The state is set before the error callbacks run, so one that asks again finds no work
        // under way.
        SetState(assetId, AssetState::NoCache);
        return AssetLoadFailed(assetId, AssetLoadFailReason::ManifestDownloadFail, *refusal);
    }
    // A load that the loader already knows of keeps the version it was started with.
    if (!AssetLoader->IsWasLoaded(assetId) && !AssetLoader->IsLoading(assetId)) {
        AssetVersionService->SetCurrentAssetVersion(assetId);
    }
    // InQueue counts as busy, so requests that arrive during the manifest fetch stop at the IsBusy
    // test above and wait.
    SetState(assetId, AssetState::InQueue);
    // Its fetch is under way already, and will answer for this request too.
    if (AssetManifestLoader->IsLoading(assetId)) return;
    // OnManifestLoaded reads the parts from the partial manager, which AssetManifestLoaded fills,
    // so the loader has to report the manifest before it reports completion.
    AssetManifestLoader->Load(assetId, Bind(this, &BaseAssetLoadManager::OnManifestLoaded),
                              Bind(this, &BaseAssetLoadManager::OnAssetManifestDownloadError));
}

void BaseAssetLoadManager::LoadPart(const std::string& assetId, const std::string& part, bool loadInMemory,
                                    bool forceLoad, int maxSteps) {
    // A part is an ordinary request with its own record. Its success makes the parent check its
    // whole tree again; its failure fails the parent, with the part's id as the reason data. Once
    // the parent has failed its record is gone, and parts that finish later find nobody to call.
    LoadAsset(part, loadInMemory, forceLoad, Bind(this, [this, assetId] { OnChildComplete(assetId); }),
              Bind(this, [this, assetId, part] { AssetLoadFailed(assetId, AssetLoadFailReason::ChildFail, part); }),
              maxSteps);
}

void BaseAssetLoadManager::AssetManifestLoaded(const std::string& assetId,
                                               const std::shared_ptr<AssetManifest>& manifest) {
    UpdateHashByManifest(assetId, manifest->GetMainAssetHash());
    CacheManager->SetAssetManifest(assetId, manifest);
    PartialAssetBundleManager->SetAssetManifest(assetId, manifest);
}

void BaseAssetLoadManager::UpdateHashByManifest(const std::string& assetId, const std::string& hash) {
    // An empty hash leaves the verifier's present value alone.
    if (hash.empty()) return;
    AssetVerifier->UpdateHash(assetId, AssetVersionService->GetVersionToDownload(assetId, false), hash, true);
}

void BaseAssetLoadManager::OnManifestLoaded(const std::string& assetId) {
    // Repeated here because LoadAsset can come straight to this method with a manifest it already
    // had, without passing AssetManifestLoaded.
    UpdateHashByManifest(assetId, PartialAssetBundleManager->GetAssetCrc(assetId));
    DoLoadAsset(assetId);
    for (const std::string& part : PartialAssetBundleManager->EnumerateAllChilds(assetId)) {
        AssetLoadQueue->UpdatePriority(part, AssetLoadQueue->GetPriority(assetId));
        // A part already requested for this parent is skipped, with one exception: the parent is
        // now wanted in memory and not yet Loaded, while the part has no request for memory. So a
        // second disk request skips the part, and an upgrade from disk to memory requests it
        // again.
        if (PartialAssetBundleManager->IsDependencyTracked(assetId, part) &&
            !(IsLoadInMemory(assetId) && !IsLoadInMemory(part) && GetStateChild(assetId) != AssetState::Loaded)) {
            continue;
        }
        // Marked before the request, because LoadPart may succeed or fail before it returns and
        // thereby stop the parent's tracking; a mark made afterwards would outlive the load.
        PartialAssetBundleManager->TrackDependencyLoad(assetId, part);
        LoadPart(assetId, part, IsLoadInMemory(assetId), IsForceLoad(assetId), 10);
    }
}

void BaseAssetLoadManager::DoLoadAsset(const std::string& assetId) {
    const bool local = IsLocal(assetId);
    // Neither kind needs a download. A local bundle is read by a routine that ends in
    // ResourceLoaded, while a built-in one becomes Loaded on the spot.
    if (local || IsBuiltIn(assetId)) {
        if (IsLoadInMemory(assetId)) {
            SetState(assetId, AssetState::Loading);
            if (local) {
                factory_->GetBehaviour()->StartRoutine(
                    LocalResourceLoader->LoadAssetBundle(assetId, Bind(this, &BaseAssetLoadManager::ResourceLoaded)));
                return;
            }
            if (AssetLoadEventManager) AssetLoadEventManager->LoadComplete(assetId, IsForceLoad(assetId));
            SetState(assetId, AssetState::Loaded);
        }
        // Goes through OnChildComplete and not straight to success, because parts may still be on
        // their way.
        return OnChildComplete(assetId);
    }
    // A cached file takes the same path as a finished download.
    if (IsAssetCached(assetId)) return OnAssetDownloaded(assetId);
    SetState(assetId, AssetState::InQueue);
    AssetLoadQueue->AddAssetToQueue(assetId, IsForceLoad(assetId), -1);
}

void BaseAssetLoadManager::StartLoadAsset(const std::string& assetId) {
    // Keeps a second start of the same id from launching a parallel load.
    if (AssetLoader->IsLoading(assetId)) return;
    // Checked again because OnAssetUnloaded comes here without passing LoadAsset's check, and the
    // version may have changed while the asset waited in the queue.
    if (const auto refusal = CheckPathsOf(assetId)) {
        LogAssetError("Refused to load {}: {}", assetId, *refusal);
        return OnAssetDownloadError(assetId, *refusal);
    }
    if (AssetLoadEventManager) AssetLoadEventManager->DownloadStart(assetId, IsForceLoad(assetId));
    // Set before Load, whose callback may come at once: OnAssetDownloaded tests for this state,
    // and setting it afterwards would overwrite the result.
    SetState(assetId, AssetState::Downloading);
    AssetVerifier->FlushBundleVerification(assetId);
    if (!AssetLoader->IsWasLoaded(assetId)) AssetVersionService->SetCurrentAssetVersion(assetId);
    AssetLoader->Load(assetId, Bind(this, &BaseAssetLoadManager::OnAssetDownloaded),
                      Bind(this, &BaseAssetLoadManager::OnAssetDownloadError));
}

void BaseAssetLoadManager::OnAssetDownloaded(const std::string& assetId) {
    // Holds after a real download. A cached file that is already Downloaded skips the block, so it
    // raises no download event and does not advance the queue. A download wanted in memory runs
    // from Downloading through Downloaded, Verification, Verified and Loading to Loaded.
    if (GetStateChild(assetId) <= AssetState::Downloading) {
        if (AssetLoadEventManager) AssetLoadEventManager->DownloadComplete(assetId, IsForceLoad(assetId));
        SetState(assetId, AssetState::Downloaded);
        AssetLoadQueue->LoadNextQueueItem();
    }
    const auto progress = FindProgress(assetId);
    if (!progress) return;
    // Read before the callbacks run. One of them may ask for the asset in memory and so start that
    // work through LoadAsset; reading the flag afterwards could start it a second time.
    const bool inMemory = progress->LoadInMemory;
    // Those who wait for the download alone are served here, without waiting for the verification.
    OnChildComplete(assetId);
    if (!inMemory) return;
    // A bundle that has been verified before is not checked again.
    if (GetStateChild(assetId) >= AssetState::Verified) return LoadFromDisk(assetId);
    SetState(assetId, AssetState::Verification);
    AssetVerifier->CheckBundleFromDisk(assetId, CacheManager->GetAssetFileName(assetId),
                                       Bind(this, &BaseAssetLoadManager::LoadFromDisk),
                                       Bind(this, &BaseAssetLoadManager::AssetVerifyFailed));
}

void BaseAssetLoadManager::LoadFromDisk(const std::string& assetId) {
    // Also the verifier's success callback, so the result is recorded before Loading replaces it.
    SetState(assetId, AssetState::Verified);
    SetState(assetId, AssetState::Loading);
    // A bundle that is still in memory is used again instead of being read a second time.
    if (InMemoryAssetManager->IsInMemory(assetId)) {
        return ResourceLoaded(assetId, InMemoryAssetManager->GetAssetBundle(assetId));
    }
    factory_->GetBehaviour()->StartRoutine(
        CacheManager->GetAssetFromCache(assetId, Bind(this, &BaseAssetLoadManager::ResourceLoaded)));
}

void BaseAssetLoadManager::ResourceLoaded(const std::string& assetId, const BundleHandle& bundle) {
    if (!bundle) {
        LogAssetError("Error loading {}", assetId);
        // Not left Loading, which would make every later request wait for it.
        SetState(assetId, AssetState::NoCache);
        return AssetLoadFailed(assetId, AssetLoadFailReason::LoadInMemoryError, AssetLoadFailReasonConst::AssetIsNull);
    }
    // Stored before the state becomes Loaded, so whoever reacts to that state finds the bundle in
    // memory.
    InMemoryAssetManager->AssetLoaded(bundle, assetId);
    if (AssetLoadEventManager) AssetLoadEventManager->LoadComplete(assetId, IsForceLoad(assetId));
    SetState(assetId, AssetState::Loaded);
    OnChildComplete(assetId);
}

void BaseAssetLoadManager::OnChildComplete(const std::string& assetId) {
    // If the asset is Loaded but one part is only Downloaded, the tree counts as Downloaded:
    // download callbacks run and memory callbacks wait. When the part is Loaded it calls this
    // again, and the rest are served.
    const AssetState state = GetState(assetId, true);
    if (state == AssetState::Loaded) return AssetLoadSuccess(assetId, true);
    if (state >= AssetState::Downloaded) AssetLoadSuccess(assetId, false);
}

void BaseAssetLoadManager::AssetLoadSuccess(const std::string& assetId, bool loadedInMemory) {
    // The shared pointer keeps the record alive while its callbacks run, even if one of them
    // causes it to be erased from the map.
    const auto progress = FindProgress(assetId);
    if (!progress) return;
    progress->Success(loadedInMemory);
    // The memory flag is read again after the callbacks, since one of them may have asked for
    // memory; tracking then goes on.
    if (loadedInMemory || !IsLoadInMemory(assetId)) PartialAssetBundleManager->DependencyTrackingStop(assetId);
    // The record stays while memory is still wanted. The comparison protects a new record that a
    // callback may have put in place of this one.
    if (FindProgress(assetId) == progress && (loadedInMemory || !progress->LoadInMemory)) {
        assetProgressDatas_.erase(assetId);
    }
}

// Failures

void BaseAssetLoadManager::AssetLoadFailed(const std::string& assetId, AssetLoadFailReason reason,
                                           const std::string& reasonData) {
    PartialAssetBundleManager->DependencyTrackingStop(assetId);
    // IsForceLoad reads the progress record, so the event is raised before the record is erased.
    if (AssetLoadEventManager) AssetLoadEventManager->LoadFail(assetId, IsForceLoad(assetId), reason, reasonData);
    AssetLoadQueue->LoadFail(assetId);
    if (const auto progress = FindProgress(assetId)) {
        // Erased before the error callbacks run, so one that tries again gets a fresh record and
        // does not add to the one being closed.
        assetProgressDatas_.erase(assetId);
        progress->Error();
    }
}

void BaseAssetLoadManager::OnAssetManifestDownloadError(const std::string& assetId, const std::string& error) {
    // Leaves the busy state first; otherwise a retry from an error callback would wait for work
    // that has already ended.
    SetState(assetId, AssetState::NoCache);
    AssetLoadFailed(assetId, AssetLoadFailReason::ManifestDownloadFail, error);
}

void BaseAssetLoadManager::OnAssetDownloadError(const std::string& assetId, const std::string& error) {
    SetState(assetId, AssetState::NoCache);
    AssetLoadFailed(assetId, AssetLoadFailReason::DownloadFail, error);
}

void BaseAssetLoadManager::AssetVerifyFailed(const std::string& assetId) {
    if (AssetLoadEventManager)
        AssetLoadEventManager->VerifyFail(assetId, AssetVersionService->GetAssetMinVersion(assetId));
    AssetLoadFailed(assetId, AssetLoadFailReason::VerifyFail, {});
}

// Unloading and deleting

bool BaseAssetLoadManager::InUsageByParentAsset(const std::string& assetId) {
    // An asset counts as in use while it is Loaded or wanted in memory, and otherwise when one of
    // its own parents is Loaded.
    if (GetStateChild(assetId) == AssetState::Loaded || IsLoadInMemory(assetId)) return true;
    for (const std::string& parent : PartialAssetBundleManager->EnumerateAllParents(assetId)) {
        if (GetStateChild(parent) == AssetState::Loaded) return true;
    }
    return false;
}

void BaseAssetLoadManager::UnloadAsset(const std::string& assetId, bool deletedUsages) {
    // A bundle that a pending request wants in memory is kept, as are required local ones.
    if (!InMemoryAssetManager->IsInMemory(assetId) || LocalResourceLoader->IsRequiredResource(assetId) ||
        IsLoadInMemory(assetId)) {
        return;
    }
    for (const std::string& parent : PartialAssetBundleManager->EnumerateAllParents(assetId)) {
        // A shared part outlives one of its parents: if X and Y both list P and X is unloaded, P
        // stays while Y is Loaded.
        if (InUsageByParentAsset(parent)) return;
    }
    // Has to precede the loop over the parts. Each part asks whether its parents are in use, and
    // with this asset still Loaded they would all stay in memory.
    SetState(assetId, AssetState::Unloading);
    if (AssetLoadEventManager) AssetLoadEventManager->UnloadComplete(assetId, deletedUsages);
    InMemoryAssetManager->UnloadAsset(assetId, Bind(this, &BaseAssetLoadManager::OnAssetUnloaded), deletedUsages);
    for (const std::string& part : PartialAssetBundleManager->EnumerateAllChilds(assetId)) {
        UnloadAsset(part, deletedUsages);
    }
}

void BaseAssetLoadManager::OnAssetUnloaded(const std::string& assetId) {
    // A bundle that can be read again without a download goes back to Verified; otherwise the
    // asset starts over from NoCache.
    const bool kept = CacheManager->IsAssetCached(assetId) || IsLocal(assetId) || IsBuiltIn(assetId);
    SetState(assetId, kept ? AssetState::Verified : AssetState::NoCache);
    const auto progress = FindProgress(assetId);
    // Requests that arrived during the unloading were only recorded, because Unloading counts as
    // busy. They are started from here, by a download or by a read from disk.
    if (!progress || !progress->HaveHandlers()) return;
    if (!kept) return StartLoadAsset(assetId);
    if (!progress->LoadInMemory) return;
    OnChildComplete(assetId);
    LoadFromDisk(assetId);
    for (const std::string& part : PartialAssetBundleManager->EnumerateAllChilds(assetId)) {
        LoadPart(assetId, part, true, true, 10);
    }
}

void BaseAssetLoadManager::DeleteAsset(const std::string& assetId) {
    CacheManager->AssetDeletedFromCache(assetId);
    CacheManager->SetAssetManifest(assetId, nullptr);
    AssetLoader->DeleteAllProgress(assetId);
    // An asset in memory keeps its state, as its bundle is still there. When it is unloaded later,
    // OnAssetUnloaded finds no cached file and sets NoCache.
    if (!InMemoryAssetManager->IsInMemory(assetId)) SetState(assetId, AssetState::NoCache);
}

void BaseAssetLoadManager::DeleteAssetByVersion(const std::string& assetId) {
    // A local asset is left out, since its bundle does not come from the cache.
    if (!IsLocal(assetId)) DeleteAsset(assetId);
}

void BaseAssetLoadManager::UpdateAssetVersion() {
    AssetVersionService->CheckAssetVersion(
        Bind(this, &BaseAssetLoadManager::DeleteAssetByVersion),
        AssetLoadStateManager->GetAll([](AssetState state) { return state > AssetState::Downloading; }));
}

// Progress and manifests

float BaseAssetLoadManager::GetChildDownloadProgress(const std::string& assetId) const {
    // A local asset has no download to measure and answers -1 instead of a fraction.
    if (IsLocal(assetId)) return -1;
    if (GetStateChild(assetId) >= AssetState::Downloaded) return 1;
    return AssetLoader->GetProgress(assetId);
}

float BaseAssetLoadManager::GetDownloadProgress(const std::string& assetId) {
    return PartialAssetBundleManager->GetDownloadProgress(
        assetId, [this](const std::string& id) { return GetChildDownloadProgress(id); });
}

std::shared_ptr<AssetManifest> BaseAssetLoadManager::LoadAssetManifestFromCache(const std::string& assetId) {
    if (IsBuiltIn(assetId)) return BuildInAssetManager->CreateBuildInManifest(assetId);
    // The cache is asked before the local resources, so a downloaded manifest takes precedence
    // over a local one. Null means that none of the three sources has it.
    if (auto cached = CacheManager->LoadAssetManifest(assetId)) return cached;
    return IsLocal(assetId) ? LocalResourceLoader->LoadAssetManifest(assetId) : nullptr;
}

}  // namespace Core
