#pragma once

#include "assets/download/HttpManifestLoader.h"
#include "engine/objects/Routine.h"

namespace Core {

/// A download in one piece, as simple as can be: the body, or why there is none.
struct WebDownload {
    static constexpr double TimeOut = 15;  // seconds for the whole answer

    /// Ends when the answer is whole, has failed or has timed out.
    static Routine Fetch(std::string url, std::shared_ptr<WebDownload> into);

    bool IsDone = false;
    std::string Error;  ///< Empty on success.
    std::string Bytes;
    float Progress = 0;
    std::shared_ptr<Engine::HttpExchange> Exchange;
};

/// Fetches an asset's manifest as one simple download, trying `RetryCount` more times after a failure. A download
/// stopped meanwhile still delivers its manifest, but calls back no one.
class WebManifestLoader : public BaseManifestLoader {
public:
    static constexpr int RetryCount = 3;

    using BaseManifestLoader::BaseManifestLoader;

    void Load(const std::string& assetId, AssetCallback onComplete, AssetErrorCallback onError) override;
    void StopLoad(const std::string& assetId) override;
    float GetProgress(const std::string& assetId) const override;

protected:
    virtual std::string GetUrl(const std::string& assetId) const { return urlGetter_->GetManifestUrl(assetId); }
    virtual void ProcessAnswer(const WebDownload& download, const std::string& assetId);

private:
    int RetryLimit() const override { return RetryCount; }
    void StartLoadRoutine(const std::string& assetId) override;
    Routine WebLoadRoutine(std::shared_ptr<WebDownload> download, std::string assetId);

    std::map<std::string, std::shared_ptr<WebDownload>> activeRequests_;
};

class ICacheManager;

/// Downloads whole bundles into a cache, as simple downloads.
class WebAssetLoader final : public WebManifestLoader {
public:
    using WebManifestLoader::WebManifestLoader;

    void SetCacheManager(std::shared_ptr<ICacheManager> cacheManager) { cacheManager_ = std::move(cacheManager); }

private:
    std::string GetUrl(const std::string& assetId) const override { return urlGetter_->GetAssetUrl(assetId); }
    void ProcessAnswer(const WebDownload& download, const std::string& assetId) override;

    std::shared_ptr<ICacheManager> cacheManager_;
};

}  // namespace Core
