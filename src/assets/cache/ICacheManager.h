#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "assets/AssetCallbacks.h"
#include "engine/base/Event.h"
#include "engine/objects/Routine.h"

namespace Core {

struct AssetManifest;

/// The owner's tests of a cached file. All are run, and the last one decides; with none, nothing passes.
class CheckAssetCacheMethod {
public:
    using Test = Callback<bool(const std::string& assetId)>;

    void Add(Test test) { tests_.push_back(std::move(test)); }

    bool operator()(const std::string& assetId) const {
        bool passed = false;
        for (const Test& test : tests_) passed = test(assetId);
        return passed;
    }

private:
    std::vector<Test> tests_;
};

/// Keeps downloaded bundles by asset id. Failures of the file system are thrown.
class ICacheManager : public Engine::Tracked {
public:
    virtual ~ICacheManager() = default;

    /// Once, before anything else.
    virtual void Init() = 0;
    /// To be given a test before a file is asked for.
    virtual CheckAssetCacheMethod& CheckAssetCache() = 0;
    /// Raised with the asset id and what was wrong when a file has been deleted because it failed its CRC check or,
    /// having passed its tests, did not open.
    virtual Event<const std::string&, const std::string&>& Damaged() = 0;

    // Bundles

    virtual bool IsAssetCached(const std::string& assetId) = 0;
    /// From now on its file is taken for sound.
    virtual void AssetCached(const std::string& assetId) = 0;
    /// Forgets it, and deletes its files.
    virtual void AssetDeletedFromCache(const std::string& assetId) = 0;
    virtual void PutAssetToCache(const std::string& assetId, std::string_view bytes) = 0;
    virtual Routine GetAssetFromCache(std::string assetId, AssetOpenedCallback onComplete) = 0;
    virtual std::string GetAssetFileName(const std::string& assetId) const = 0;
    /// In bytes; 0 without a file.
    virtual int64_t GetBundleSize(const std::string& assetId) const = 0;

    // Downloads. They go to a file of their own, so a bundle's file exists only when it is whole.

    /// Makes its folder.
    virtual std::string GetAssetTempFilePath(const std::string& assetId) = 0;
    /// Moves the download, if there is one, over the bundle's file.
    virtual void ApplyTempFile(const std::string& assetId) = 0;

    // Manifests. Null stands for none.

    virtual void SetAssetManifest(const std::string& assetId, std::shared_ptr<AssetManifest> manifest) = 0;
    virtual std::shared_ptr<AssetManifest> LoadAssetManifest(const std::string& assetId) = 0;
};

}  // namespace Core
