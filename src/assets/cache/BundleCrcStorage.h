#pragma once

#include <optional>
#include <string>

#include "engine/base/Callback.h"

namespace Core {

class AssetBundlesManager;

/// Compares a cached file with the CRC of its registered bundle, as text: a CRC in lower case never matches.
/// Without a CRC any file is sound. With one, a file that cannot be read is corrupted.
class BundleCrcStorage final : public Engine::Tracked {
public:
    bool HasCrc(const std::string& assetId) const { return !GetCrc(assetId).value_or("").empty(); }
    /// Absent when the id is not registered.
    std::optional<std::string> GetCrc(const std::string& assetId) const;

    /// Reads the whole file before it returns.
    bool IsCacheCorrupted(const std::string& assetId, const std::string& assetFileName) const;
    /// Reads it on a worker thread and answers at the end of a frame, or at once when there is nothing to read.
    void CheckCacheCorruptedThreaded(const std::string& assetId, const std::string& assetFileName,
                                     Callback<void(bool)> isCorrupted);

    Ref<AssetBundlesManager> AssetsManager;
};

}  // namespace Core
