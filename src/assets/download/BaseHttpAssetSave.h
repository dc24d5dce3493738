#pragma once

#include "assets/cache/ICacheManager.h"
#include "assets/download/AssetDownloadProgress.h"
#include "engine/base/Event.h"

namespace Core {

/// Stores the batches of a download in their order, one at a time. Its subclasses say where.
class BaseHttpAssetSave : public Engine::Tracked {
public:
    using Attempt = std::shared_ptr<HttpAssetDownloadProgress>;

    explicit BaseHttpAssetSave(std::shared_ptr<ICacheManager> cacheManager) : cacheManager_(std::move(cacheManager)) {}
    virtual ~BaseHttpAssetSave() = default;

    /// Queues the batch. If no other waits before it, the routine goes on to write it and all that come meanwhile.
    Routine ProcessFragmentLoading(FragmentBatch batch, Attempt attempt, bool finished);
    /// Whether a worker is appending to the asset, be it for a stopped attempt or for the login before.
    static bool IsWriting(const std::string& assetId);

    // What earlier attempts have left. Not while `IsWriting`; failures are thrown.

    virtual bool IsWasLoaded(const std::string& assetId) const = 0;
    virtual int64_t GetSavedDataLength(const std::string& assetId) const = 0;
    virtual void DeleteSavedData(const std::string& assetId) = 0;
    /// It is whole, and becomes the bundle's file.
    virtual void LoadComplete(const std::string& /*assetId*/) {}

    // With the asset id. Neither is raised for an attempt that has been stopped.

    /// The last batch is written and the bundle's file is in place.
    Event<const std::string&> OnSaveComplete;
    Event<const std::string&, const std::exception&> OnSaveError;

protected:
    /// Gives a writer's routine for the batch, which reports in the attempt's `WriteData`.
    virtual Routine WriteBatch(const HttpAssetDownloadProgress& attempt, FragmentBatch batch,
                               BaseAsyncWriter::IsDisposed isDisposed) = 0;
    virtual void OnFirstBatchSaved(const std::string& /*assetId*/) {}

    std::shared_ptr<ICacheManager> cacheManager_;

private:
    Routine SaveRoutine(Attempt attempt);
    /// True when it was the last. Throws what the write threw.
    bool AccountForHead(HttpAssetDownloadProgress& attempt, int64_t size);
};

}  // namespace Core
