/*
 * Keeps bundles in memory in three tables keyed by asset id: the bytes, their size and the time of
 * last use. Putting a bundle or finding it on a get renews its time, and both calls run
 * `CheckLifeTime`, the sweep that drops what is too old or over the limit. No timer runs here, so
 * an old bundle stays until the next call.
 */
#include "assets/cache/WebCacheManager.h"

#include <cmath>
#include <vector>

#include "engine/base/Clock.h"
#include "engine/content/Bundle.h"

namespace Core {

void WebCacheManager::PutAssetToCache(const std::string& assetId, std::string_view bytes) {
    cacheLiveTime_[assetId] = Engine::Clock::GameTime();
    CheckLifeTime();
    assetSize_[assetId] = static_cast<int32_t>(bytes.size());
    assetCache_[assetId] = std::string(bytes);
    AssetCached(assetId);
}

void WebCacheManager::CheckLifeTime() {
    const double now = Engine::Clock::GameTime();
    int64_t total = 0;
    // Collected first, because `AssetDeletedFromCache` erases from the map this loop walks.
    std::vector<std::string> expired;
    for (const auto& [assetId, lastUse] : cacheLiveTime_) {
        if (std::abs(now - lastUse) > CacheLifeTime) {
            expired.push_back(assetId);
            continue;
        }
        if (const auto size = assetSize_.find(assetId); size != assetSize_.end()) total += size->second;
        // The total is never lowered: with three bundles of 10,000,000 bytes the third makes
        // 30,000,000 and goes, as does each one after it.
        if (total > MaxCacheSize) expired.push_back(assetId);
    }
    for (const std::string& assetId : expired) AssetDeletedFromCache(assetId);
}

void WebCacheManager::AssetDeletedFromCache(const std::string& assetId) {
    BaseCacheManager::AssetDeletedFromCache(assetId);
    assetCache_.erase(assetId);
    cacheLiveTime_.erase(assetId);
    assetSize_.erase(assetId);
}

Routine WebCacheManager::GetAssetFromCache(std::string assetId, AssetOpenedCallback onComplete) {
    const auto held = assetCache_.find(assetId);
    if (held == assetCache_.end()) {
        onComplete(assetId, nullptr);
    } else {
        cacheLiveTime_[assetId] = Engine::Clock::GameTime();
        onComplete(assetId, Engine::Bundle::OpenBytes(held->second));
    }
    // The sweep may erase the entry behind `held`, so it follows the last use of it.
    CheckLifeTime();
    co_return;
}

int64_t WebCacheManager::GetBundleSize(const std::string& assetId) const {
    const auto size = assetSize_.find(assetId);
    return size != assetSize_.end() ? size->second : 0;
}

}  // namespace Core
