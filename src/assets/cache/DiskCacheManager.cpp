/*
 * Files each bundle under the folder of its version and decides whether that file may be used. The
 * quick check relies on `cachedAssets_` or the owner's tests, while the CRC check reads the file
 * and adds a sound one to the same set, which spares later quick checks the tests.
 */
#include "assets/cache/DiskCacheManager.h"

#include <fmt/format.h>

#include "util/files/FileSystemApi.h"

namespace Core {

std::string DiskCacheManager::GetAssetName(const std::string& assetId) {
    return AssetManagerUtils::DeleteResExtension(assetId);
}

std::string DiskCacheManager::GetAssetFileName(const std::string& assetId) const {
    return fmt::format("{}{}/{}{}", GetCacheRootPath(), assetVersionService_->GetVersionToDownload(assetId, true),
                       GetAssetName(assetId), CacheFileExtension);
}

bool DiskCacheManager::CheckIsAssetCached(const std::string& assetId) {
    const std::string file = GetAssetFileName(assetId);
    if (!FileSystemApi::FileExists(file)) {
        // Forgotten, so that the next file under this id does not pass on the strength of the lost
        // one.
        cachedAssets_.erase(assetId);
        return false;
    }
    if (cachedAssets_.contains(assetId) || CheckAssetCache()(assetId)) {
        AssetCached(assetId);
        return true;
    }
    DeleteCachedFile(file);
    return false;
}

void DiskCacheManager::IsAssetCorrupted(const std::string& assetId, Callback<void(bool)> isCorrupted) {
    const std::string file = GetAssetFileName(assetId);
    // A missing file is answered at once and raises no `Damaged`.
    if (!FileSystemApi::FileExists(file)) return isCorrupted(true);

    const auto onChecked = [=, this](bool corrupted) {
        if (corrupted) {
            const std::string crc = bundleCrc_->GetCrc(assetId).value_or("");
            CacheCorrupted(assetId);
            Damaged().Raise(assetId, fmt::format("Cache corrupted, checked crc: '{}'", crc));
        } else {
            AssetCached(assetId);
        }
        isCorrupted(corrupted);
    };
    bundleCrc_->CheckCacheCorruptedThreaded(assetId, file, Bind(this, onChecked));
}

}  // namespace Core
