#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "assets/cache/BaseCacheManager.h"
#include "engine/base/OrderedMap.h"

namespace Core {

/// Downloaded bundles in memory. A bundle is dropped at the first look more than `CacheLifeTime` after its last use,
/// and once it and the bundles counted before it pass `MaxCacheSize`. `Init` first.
class WebCacheManager final : public BaseCacheManager {
public:
    static constexpr float CacheLifeTime = 2;  // seconds

    bool IsAssetCached(const std::string& assetId) override { return assetCache_.contains(assetId); }
    void AssetDeletedFromCache(const std::string& assetId) override;
    void PutAssetToCache(const std::string& assetId, std::string_view bytes) override;
    Routine GetAssetFromCache(std::string assetId, AssetOpenedCallback onComplete) override;
    int64_t GetBundleSize(const std::string& assetId) const override;

    int64_t MaxCacheSize = 25'000'000;  // bytes

private:
    void CheckLifeTime();

    std::map<std::string, std::string> assetCache_;
    std::map<std::string, int32_t> assetSize_;
    Engine::OrderedMap<std::string, double> cacheLiveTime_;  // of the last use, in seconds of game time
};

}  // namespace Core
