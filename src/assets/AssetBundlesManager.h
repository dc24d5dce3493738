#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "assets/AssetBundlesFactory.h"
#include "assets/BaseBundle.h"

namespace Core {

/// The downloadable bundles of one login: `Game().AssetBundles`. It downloads those that the cache lacks, one at a time
/// in the order of registration, and opens a cached file once it has passed its CRC check.
class AssetBundlesManager final : public Engine::Tracked {
public:
    using OnCreate = Callback<void(BaseBundle&)>;
    using OnOpened = Callback<void(const BundleHandle&)>;

    AssetBundlesManager();

    static std::string GetSceneAssetId(std::string_view sceneName);
    /// The names of the bundles that the engine holds open.
    static std::vector<std::string> GetAllLoadedAssetBundles();

    // The registry. A bundle that is registered but is no `T` throws `std::bad_cast`.

    /// Null when the id is not registered.
    template <class T = BaseBundle>
    std::shared_ptr<T> GetBundle(const std::string& assetId) const {
        const auto found = bundles_.find(assetId);
        if (found == bundles_.end()) return nullptr;
        return std::shared_ptr<T>(found->second, &dynamic_cast<T&>(*found->second));
    }

    /// Registers the id and queues its download, the first time only. Null for an empty id.
    template <class T>
    std::shared_ptr<T> AddBundle(const std::string& assetId, const OnCreate& onCreate = {}) {
        if (assetId.empty()) return nullptr;
        if (!bundles_.contains(assetId)) Register(BaseBundle::Create<T>(assetId, AssetState::Unknown), onCreate);
        return GetBundle<T>(assetId);
    }

    /// Also of an id that is not registered.
    AssetState GetState(const std::string& assetId);
    std::string GetAssetFileById(const std::string& assetId) const;
    Core::AssetVersionService& AssetVersionService() const { return *assetVersionService_; }

    // Downloading

    /// Queues the download again unless the file is there or on its way. False when the id is not registered.
    bool ReLoad(const std::string& assetId);
    /// At once when it has been downloaded, or with `NoCached` when it is not registered.
    void WaitDownloaded(const std::string& assetId, BaseBundle::OnLoaded callback);
    /// Takes it out of the queue. It stays registered, and a download that has begun goes on.
    void RemoveBundle(const std::string& assetId);
    /// Forgets how large it is, so that a partial file is not resumed.
    void DeleteAsset(const std::string& assetId);
    /// Aborts the download and empties the queue. Those who wait for them are never answered.
    void ClearLoads();
    /// `ClearLoads`, and the queue is no longer moved on.
    void StopAllLoad();

    // Memory

    /// Opens the cached file, after its download if that is under way. It leaves the bundle's state to the caller,
    /// which is `BaseBundle::LoadFromDisk`.
    void LoadFromDisk(const std::string& assetId, OnOpened callback);
    /// Closes every bundle for good.
    void UnloadFromMemory();

private:
    void Register(const std::shared_ptr<BaseBundle>& bundle, const OnCreate& onCreate);
    void ReLoadInternal(BaseBundle& bundle);
    void DoLoadFromCdn();
    /// Every second. Nothing else starts the next download when one has ended.
    void UpdateTick() { DoLoadFromCdn(); }
    void OnDownloadSuccess(const std::string& assetId);
    void OnDownloadError(const std::string& assetId, const std::string& error);
    void EndDownload(const std::string& assetId, AssetLoadState result, std::string_view handlerName);
    void StartLoading(const std::string& assetId, OnOpened callback);
    /// When a place arrives (see Engine::SceneRole), closes the bundle of the place before, unless the new one is its
    /// own too: its pictures are most of the memory that a scene takes, and the next visit opens it from the cache.
    void OnActiveSceneChanged(const std::string& sceneName);

    AssetBundlesFactory factory_;
    std::shared_ptr<BundleCrcStorage> bundleCrc_;
    std::shared_ptr<Core::AssetVersionService> assetVersionService_;
    std::shared_ptr<IDataLoader> assetLoader_;
    std::shared_ptr<DiskCacheManager> cacheManager_;

    std::map<std::string, std::shared_ptr<BaseBundle>> bundles_;
    std::deque<std::string> assetsQueue_;
    std::optional<std::string> currentlyLoading_;  // never in the queue as well
    std::weak_ptr<BaseBundle> shown_;              // of the last place, if it came from a bundle
};

}  // namespace Core
