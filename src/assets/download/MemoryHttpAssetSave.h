/*
 * Collects HTTP downloads in one shared string per asset id, so presence, saved length and
 * deletion are all lookups in a single map.
 */
#pragma once

#include <map>

#include "assets/download/BaseHttpAssetSave.h"

namespace Core {

/// Saves each download in memory, for as long as the saver lives.
class MemoryHttpAssetSave final : public BaseHttpAssetSave {
public:
    using BaseHttpAssetSave::BaseHttpAssetSave;

    bool IsWasLoaded(const std::string& assetId) const override { return assetStreams_.contains(assetId); }
    int64_t GetSavedDataLength(const std::string& assetId) const override {
        // The check comes first because `at` throws for an unknown id, whose length is 0.
        return IsWasLoaded(assetId) ? std::ssize(*assetStreams_.at(assetId)) : 0;
    }
    // The next batch for the id finds no entry and starts with an empty string.
    void DeleteSavedData(const std::string& assetId) override { assetStreams_.erase(assetId); }

private:
    Routine WriteBatch(const HttpAssetDownloadProgress& attempt, FragmentBatch batch,
                       BaseAsyncWriter::IsDisposed isDisposed) override {
        // The first batch creates the entry with a null stream, filled just below. From then on
        // `IsWasLoaded` is true, even though the download may be incomplete.
        auto& stream = assetStreams_[attempt.AssetId];
        if (!stream) stream = std::make_shared<std::string>();
        return MemoryAsyncWriter::WriteToStreamRoutine(stream, std::move(batch), attempt.WriteData,
                                                       std::move(isDisposed));
    }

    std::map<std::string, MemoryAsyncWriter::Stream> assetStreams_;
};

}  // namespace Core
