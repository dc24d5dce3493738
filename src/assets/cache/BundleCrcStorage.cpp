/*
 * Looks up the expected CRC in the registry's bundle and compares it with the one computed from
 * the file, either on the calling thread or through `ComputeFileCrcInThread`.
 */
#include "assets/cache/BundleCrcStorage.h"

#include "assets/AssetBundlesManager.h"
#include "assets/AssetLog.h"
#include "assets/cache/FileCrc.h"
#include "core/base/CRC32Jobs.h"
#include "util/files/FileSystemApi.h"

namespace Core {
namespace {

void LogUnreadable(const std::string& assetId, const std::exception& error) {
    LogAssetError("Could not read asset '{}': {}", assetId, error.what());
}

}  // namespace

std::optional<std::string> BundleCrcStorage::GetCrc(const std::string& assetId) const {
    // While `AssetsManager` is null no id has a CRC, and both checks then let any file pass.
    const auto bundle = AssetsManager ? AssetsManager->GetBundle(assetId) : nullptr;
    return bundle ? std::optional(bundle->Crc) : std::nullopt;
}

bool BundleCrcStorage::IsCacheCorrupted(const std::string& assetId, const std::string& assetFileName) const try {
    // `HasCrc` comes first, so a file without a CRC to compare is not even opened.
    return HasCrc(assetId) && CRC32::GetCrc32String(*FileSystemApi::OpenRead(assetFileName)) != GetCrc(assetId);
} catch (const std::runtime_error& error) {
    LogUnreadable(assetId, error);
    return true;
}

void BundleCrcStorage::CheckCacheCorruptedThreaded(const std::string& assetId, const std::string& assetFileName,
                                                   Callback<void(bool)> isCorrupted) {
    if (!HasCrc(assetId)) return isCorrupted(false);
    const auto compare = [=, this](const std::optional<std::string>& crc) {
        // The CRC is looked up again when the answer arrives: the one registered by then counts,
        // and an id no longer registered gives corrupted.
        isCorrupted(!crc || *crc != GetCrc(assetId));
    };
    ComputeFileCrcInThread(assetId, assetFileName, Bind(this, compare));
}

}  // namespace Core
