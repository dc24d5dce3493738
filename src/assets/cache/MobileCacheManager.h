#pragma once

#include "assets/cache/BaseCacheManager.h"

namespace Core {

/// A cache on the disk, with a folder for each bundle and its children.
class MobileCacheManager : public BaseCacheManager {
public:
    /// Makes the root folder, and deletes the files that lie directly in it.
    void Init() override;

    void AssetDeletedFromCache(const std::string& assetId) override;
    void PutAssetToCache(const std::string& assetId, std::string_view bytes) override;
    Routine GetAssetFromCache(std::string assetId, AssetOpenedCallback onComplete) override;
    std::string GetAssetFileName(const std::string& assetId) const override;
    int64_t GetBundleSize(const std::string& assetId) const override;

    std::string GetAssetTempFilePath(const std::string& assetId) override;
    void ApplyTempFile(const std::string& assetId) override;

protected:
    bool CheckIsAssetCached(const std::string& assetId) override;
    std::shared_ptr<AssetManifest> LoadAssetManifestFromDisk(const std::string& assetId) override;
    void SaveAssetManifestToDisk(const std::string& assetId, const AssetManifest& manifest) override;
    void RemoveAssetManifestFromDisk(const std::string& assetId) override;

    /// Ends in "/".
    virtual std::string GetCacheRootPath() const;
    virtual void CacheCorrupted(const std::string& assetId) { AssetDeletedFromCache(assetId); }
    virtual void CheckAndCreatePath(const std::string& assetId);
    /// The file is there but is no bundle. It must end by calling `onComplete` without a handle.
    virtual void OnOpenFailed(const std::string& assetId, const AssetOpenedCallback& onComplete);

    /// Takes the folder along when it is left empty. A failure is only logged, since a player may be waiting.
    static void DeleteCachedFile(const std::string& path);

private:
    std::string GetManifestFileName(const std::string& assetId) const;
};

}  // namespace Core
