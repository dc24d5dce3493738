#pragma once

#include "assets/cache/BundleCrcStorage.h"
#include "assets/cache/IAssetVersionService.h"
#include "assets/cache/MobileCacheManager.h"

namespace Core {

/// The registry's cache: "files/<version>/<name>.pack" in the data directory. The folders of older versions are kept.
class DiskCacheManager final : public MobileCacheManager {
public:
    DiskCacheManager(std::shared_ptr<IAssetVersionService> assetVersionService,
                     std::shared_ptr<BundleCrcStorage> bundleCrc)
        : assetVersionService_(std::move(assetVersionService)), bundleCrc_(std::move(bundleCrc)) {}

    static std::string GetAssetName(const std::string& assetId);
    std::string GetAssetFileName(const std::string& assetId) const override;

    /// Not when its file has vanished, however sound it was.
    bool IsAssetCached(const std::string& assetId) override { return CheckIsAssetCached(assetId); }
    /// Checks the file's CRC on a worker thread, and deletes a file that fails, which raises `Damaged`. A missing one
    /// counts as corrupted.
    void IsAssetCorrupted(const std::string& assetId, Callback<void(bool)> isCorrupted);
    /// Forgets which files have been found sound.
    void ClearCachedAssetsPrefetch() { cachedAssets_.clear(); }

private:
    bool CheckIsAssetCached(const std::string& assetId) override;

    std::shared_ptr<IAssetVersionService> assetVersionService_;
    std::shared_ptr<BundleCrcStorage> bundleCrc_;
};

}  // namespace Core
