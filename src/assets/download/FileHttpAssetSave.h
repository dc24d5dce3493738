/*
 * Declares the saver that puts downloaded batches on disk through an asynchronous writer, with
 * every path taken from the cache manager it shares with its base.
 */
#pragma once

#include "assets/download/BaseHttpAssetSave.h"

namespace Core {

/// Saves a download in the cache's temporary file, where it outlasts the run.
class FileHttpAssetSave final : public BaseHttpAssetSave {
public:
    explicit FileHttpAssetSave(std::shared_ptr<ICacheManager> cacheManager,
                               std::shared_ptr<AsyncFileWriter> writer = std::make_shared<AsyncFileWriter>())
        : BaseHttpAssetSave(std::move(cacheManager)), writer_(std::move(writer)) {}

    bool IsWasLoaded(const std::string& assetId) const override;
    int64_t GetSavedDataLength(const std::string& assetId) const override;
    void DeleteSavedData(const std::string& assetId) override;
    // From here the cache manager owns the outcome: the temporary file is handed over as it
    // stands, so call this only when its length is complete.
    void LoadComplete(const std::string& assetId) override { cacheManager_->ApplyTempFile(assetId); }

private:
    Routine WriteBatch(const HttpAssetDownloadProgress& attempt, FragmentBatch batch,
                       BaseAsyncWriter::IsDisposed isDisposed) override;
    void OnFirstBatchSaved(const std::string& assetId) override;

    std::shared_ptr<AsyncFileWriter> writer_;
};

}  // namespace Core
