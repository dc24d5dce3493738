#include "assets/cache/BundleCrcStorage.h"

#include "assets/AssetBundlesManager.h"
#include "assets/AssetLog.h"
#include "core/base/CRC32Jobs.h"
#include "util/files/FileSystemApi.h"

namespace Core {
namespace {

void LogUnreadable(const std::string& assetId, const std::exception& error) {
    LogAssetError("Could not read asset '{}': {}", assetId, error.what());
}

}  // namespace

std::optional<std::string> BundleCrcStorage::GetCrc(const std::string& assetId) const {
    const auto bundle = AssetsManager ? AssetsManager->GetBundle(assetId) : nullptr;
    return bundle ? std::optional(bundle->Crc) : std::nullopt;
}

bool BundleCrcStorage::IsCacheCorrupted(const std::string& assetId, const std::string& assetFileName) const try {
    return HasCrc(assetId) && CRC32::GetCrc32String(*FileSystemApi::OpenRead(assetFileName)) != GetCrc(assetId);
} catch (const std::runtime_error& error) {
    LogUnreadable(assetId, error);
    return true;
}

void BundleCrcStorage::CheckCacheCorruptedThreaded(const std::string& assetId, const std::string& assetFileName,
                                                   Callback<void(bool)> isCorrupted) {
    if (!HasCrc(assetId)) return isCorrupted(false);

    std::shared_ptr<std::istream> file;
    try {
        file = FileSystemApi::OpenRead(assetFileName);
    } catch (const std::runtime_error& error) {
        LogUnreadable(assetId, error);
        return isCorrupted(true);
    }
    const auto compare = [=, this](const ThreadBehaviour::Job& job) {
        const auto* const crc = std::any_cast<std::string>(&job.ThreadResult);
        isCorrupted(!crc || *crc != GetCrc(assetId));
    };
    ThreadBehaviour::DoInThread(CRC32::GetCrc32StringInThread, Bind(this, compare), std::move(file),
                                "CalcCRC_" + assetId);
}

}  // namespace Core
