/*
 * Downloads a manifest or a bundle body with a single HTTP request, whose outcome gathers in a
 * shared `WebDownload`. `Load` passes the callbacks to the base class and starts `WebLoadRoutine`
 * on the host. That routine awaits `Fetch`, then goes either to `ProcessAnswer` or to the retry
 * logic of the base class. `WebAssetLoader` changes just the address and what is done with the
 * body.
 */
#include "assets/download/WebManifestLoader.h"

#include "assets/AssetLog.h"
#include "assets/AssetManagerBehaviour.h"
#include "assets/cache/ICacheManager.h"
#include "engine/base/Service.h"
#include "engine/device/Http.h"

namespace Core {

using Engine::HttpExchange;
using Engine::HttpState;

Routine WebDownload::Fetch(std::string url, std::shared_ptr<WebDownload> into) {
    Engine::HttpRequest request{
        .Url = std::move(url),
        .Timeout = TimeOut,
        .OnProgress = Unowned([into](HttpExchange& sent) {
            // Without a known length there is nothing to divide by, so progress stays 0 until the
            // body is whole.
            if (sent.BytesExpected() > 0) {
                into->Progress = static_cast<float>(sent.BytesReceived()) / static_cast<float>(sent.BytesExpected());
            }
        }),
    };
    into->Exchange = Engine::Service<Engine::Http>().Send(std::move(request));
    co_await Until([into] { return !into->Exchange->IsRunning(); });

    const HttpExchange& exchange = *into->Exchange;
    const auto& response = exchange.Response();
    // A 404 answer ends as "HTTP/1.1 404 Not Found" in `Error`. A finished exchange without a
    // response matches no branch: `Error` and `Bytes` both stay empty, and `WebLoadRoutine`
    // reports an empty response.
    if (exchange.State() == HttpState::Finished && response && response->IsSuccess()) {
        into->Bytes = response->Body;
        into->Progress = 1;
    } else if (exchange.State() == HttpState::Finished && response) {
        into->Error = fmt::format("HTTP/1.1 {} {}", response->StatusCode, response->Message);
    } else if (exchange.State() == HttpState::TimedOut || exchange.State() == HttpState::ConnectionTimedOut) {
        into->Error = "Request timeout";
    } else if (exchange.State() != HttpState::Finished) {
        into->Error = exchange.Error().empty() ? "Cannot connect to destination host" : exchange.Error();
    }
    into->IsDone = true;
}

void WebManifestLoader::Load(const std::string& assetId, AssetCallback onComplete, AssetErrorCallback onError) {
    BaseManifestLoader::Load(assetId, std::move(onComplete), std::move(onError));
    StartLoadRoutine(assetId);
}

void WebManifestLoader::StartLoadRoutine(const std::string& assetId) {
    auto download = std::make_shared<WebDownload>();
    // Replaces an earlier entry for the id, while the earlier routine goes on with its own
    // download.
    activeRequests_[assetId] = download;
    host_->StartRoutine(WebLoadRoutine(download, assetId));
}

Routine WebManifestLoader::WebLoadRoutine(std::shared_ptr<WebDownload> download, std::string assetId) {
    co_await WebDownload::Fetch(GetUrl(assetId), download);
    // The entry may by now belong to a newer download of the same id, so the pointers are
    // compared. It is removed before the result is handled, so that a retry can file its own entry
    // without losing it here.
    if (const auto found = activeRequests_.find(assetId); found != activeRequests_.end() && found->second == download) {
        activeRequests_.erase(found);
    }
    if (!download->Error.empty()) co_return RetryLoadingWithReason(assetId, DescribeError(download->Error));
    if (!download->Bytes.empty()) co_return ProcessAnswer(*download, assetId);
    RetryLoadingWithReason(assetId, "Empty response!");
}

void WebManifestLoader::StopLoad(const std::string& assetId) {
    BaseManifestLoader::StopLoad(assetId);
    // Progress reads 0 from here on. The exchange is not cancelled, and the routine's own pointer
    // keeps the download alive.
    activeRequests_.erase(assetId);
}

float WebManifestLoader::GetProgress(const std::string& assetId) const {
    const auto found = activeRequests_.find(assetId);
    return found != activeRequests_.end() ? found->second->Progress : 0;
}

void WebManifestLoader::ProcessAnswer(const WebDownload& download, const std::string& assetId) {
    ProcessManifestText(assetId, download.Bytes, "Corruped manifest");  // sic: its callers know this text
}

void WebAssetLoader::ProcessAnswer(const WebDownload& download, const std::string& assetId) {
    // Stored before completion is reported, so that whoever is called back can find the bundle in
    // the cache. `SetCacheManager` must have been called by then.
    cacheManager_->PutAssetToCache(assetId, download.Bytes);
    OnLoadComplete(assetId);
}

}  // namespace Core
