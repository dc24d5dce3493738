/*
 * Holds the part of a cache that needs no disk: the ids found sound, the manifests set in this
 * run, the owner's tests and the damage event. Public calls look in memory first and then turn to
 * protected hooks, which do nothing here and which a cache with files overrides. The manifest
 * calls are final, so such a cache changes only how manifests are read, written and removed.
 */
#pragma once

#include <map>
#include <set>

#include "assets/AssetManagerUtils.h"
#include "assets/cache/ICacheManager.h"

namespace Core {

/// What a cache knows in memory. By itself it stores no file.
class BaseCacheManager : public ICacheManager {
public:
    static constexpr const char* CacheFileExtension = AssetManagerUtils::kBundleExtension;
    static constexpr const char* ManifestFileExtension = AssetManagerUtils::kManifestExtension;
    // Added after the bundle's whole file name, so a download lies beside the file it will
    // replace.
    static constexpr const char* TempCacheFileExtension = ".tmp";

    void Init() override;
    // Handed out by reference, so that the owner can add tests to the very list that the derived
    // caches run.
    CheckAssetCacheMethod& CheckAssetCache() final { return checkAssetCache_; }
    Event<const std::string&, const std::string&>& Damaged() final { return damaged_; }

    bool IsAssetCached(const std::string& assetId) override;
    // This touches only the set; the file is neither looked at nor written.
    void AssetCached(const std::string& assetId) override { cachedAssets_.insert(assetId); }
    void AssetDeletedFromCache(const std::string& assetId) override { cachedAssets_.erase(assetId); }
    void PutAssetToCache(const std::string&, std::string_view) override {}
    // The callback is never called here, so whoever waits for an answer needs an override.
    Routine GetAssetFromCache(std::string, AssetOpenedCallback) override { return {}; }
    std::string GetAssetFileName(const std::string&) const override { return {}; }
    int64_t GetBundleSize(const std::string&) const override { return 0; }

    std::string GetAssetTempFilePath(const std::string&) override { return {}; }
    void ApplyTempFile(const std::string&) override {}

    void SetAssetManifest(const std::string& assetId, std::shared_ptr<AssetManifest> manifest) final;
    std::shared_ptr<AssetManifest> LoadAssetManifest(const std::string& assetId) final;

protected:
    /// Looks at the file itself, and deletes one that fails the owner's test.
    virtual bool CheckIsAssetCached(const std::string& /*assetId*/) { return false; }

    // Null means that there is no manifest on the disk.
    virtual std::shared_ptr<AssetManifest> LoadAssetManifestFromDisk(const std::string& /*assetId*/) { return nullptr; }
    virtual void SaveAssetManifestToDisk(const std::string& /*assetId*/, const AssetManifest& /*manifest*/) {}
    virtual void RemoveAssetManifestFromDisk(const std::string& /*assetId*/) {}

    std::set<std::string> cachedAssets_;  // whose files have been found sound in this run

private:
    CheckAssetCacheMethod checkAssetCache_;
    Event<const std::string&, const std::string&> damaged_;
    // Holds no null: setting a null manifest erases the entry.
    std::map<std::string, std::shared_ptr<AssetManifest>> assetManifestCache_;
};

}  // namespace Core
