#pragma once

#include "assets/download/BaseDataLoader.h"

namespace Core {

/// A loader of bundles, whose requests have priorities.
class BaseAssetLoader : public BaseDataLoader {
public:
    static constexpr std::string_view DataStorageName = "assetLoader";

    using BaseDataLoader::BaseDataLoader;

    /// For the asset's next request only. The first value given wins.
    void SetDownloadPriority(const std::string& assetId, int priority) { assetsPriority_.emplace(assetId, priority); }

    float GetProgress(const std::string& assetId) const override {
        const Progress progress = FindProgress(assetId);
        return progress ? progress->GetDownloadProgress() : 0;
    }

protected:
    int TakePriority(const BaseAssetDownloadProgress& progress) {
        const auto given = assetsPriority_.extract(progress.AssetId);
        return given ? given.mapped() : progress.Priority;
    }

private:
    std::map<std::string, int> assetsPriority_;
};

}  // namespace Core
