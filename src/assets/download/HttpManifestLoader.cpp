/*
 * Downloads a manifest as one response and passes its text through parsing and a check of the
 * items it names. Connection failures, unsuccessful statuses and unparsable text go to the shared
 * retry, which replaces the progress record and sends a new request without delay. A refused
 * manifest or a closed connection fails at once. Nothing is saved between attempts, so each one
 * fetches the whole text.
 */
#include "assets/download/HttpManifestLoader.h"

#include "assets/AssetLog.h"
#include "engine/base/Service.h"
#include "engine/device/Http.h"

namespace Core {

using Engine::HttpExchange;
using Engine::HttpState;

void BaseManifestLoader::ManifestLoaded(const std::string& assetId, const std::shared_ptr<AssetManifest>& manifest) {
    // Listeners come first, so they have the manifest by the time the caller's callback acts on
    // it.
    OnAssetManifestLoaded.Raise(assetId, manifest);
    OnLoadComplete(assetId);
}

void BaseManifestLoader::ProcessManifestText(const std::string& assetId, std::string_view text,
                                             const std::string& corruptReason) {
    const auto manifest = AssetManifest::CreateFromString(text);
    // Unparsable text may be a damaged transfer, so it is worth another request; a manifest that
    // parses but fails the check below would read the same again.
    if (!manifest) return RetryLoadingWithReason(assetId, corruptReason);
    if (const auto refusal = manifest->CheckItemsOf(assetId)) {
        LogAssetError("Refused the manifest of {}: {}", assetId, *refusal);
        return FailLoadAsset(assetId, "Refused manifest: " + *refusal);
    }
    ManifestLoaded(assetId, manifest);
}

void BaseManifestLoader::RetryLoadingWithReason(const std::string& assetId, const std::string& reason) {
    const Progress record = FindProgress(assetId);
    // Without a record the load is no longer wanted, and a late failure must not restart it.
    if (!record) return;
    if (record->RetryCount >= RetryLimit()) return FailLoadAsset(assetId, "LoadException: " + reason);
    ++record->RetryCount;
    StopLoad(assetId);
    // Stopping ends the current record, so a copy with the raised count takes its place before the
    // next request.
    AddProgress(record->Clone());
    StartLoadRoutine(assetId);
}

void HttpManifestLoader::Load(const std::string& assetId, AssetCallback onComplete, AssetErrorCallback onError) {
    BaseManifestLoader::Load(assetId, std::move(onComplete), std::move(onError));
    StartLoadRoutine(assetId);
}

void HttpManifestLoader::StartLoadRoutine(const std::string& assetId) {
    Engine::HttpRequest request{
        .Url = urlGetter_->GetManifestUrl(assetId),
        .LowLatency = Settings.TryToMinimizeTcpLatency,
        .Timeout = Settings.TimeOut,
        .OnFinished = Bind(this, [this, assetId](HttpExchange& sent) { OnFinished(sent, assetId); }),
    };
    activeRequests_[assetId] = Engine::Service<Engine::Http>().Send(std::move(request));
}

void HttpManifestLoader::StopLoad(const std::string& assetId) {
    BaseManifestLoader::StopLoad(assetId);
    // A retry gets here from a request that has already ended; that one is only dropped from the
    // map, not aborted.
    if (const auto request = activeRequests_.extract(assetId); request && request.mapped()->IsRunning()) {
        request.mapped()->Abort();
    }
}

void HttpManifestLoader::OnFinished(HttpExchange& request, const std::string& assetId) {
    switch (request.State()) {
        case HttpState::Queued:
        case HttpState::Processing: return;
        case HttpState::Finished:
            if (!request.Response()) return RetryLoadingWithReason(assetId, "Empty response!");
            return OnAnswer(*request.Response(), assetId);
        case HttpState::Error: return RetryLoadingWithReason(assetId, DescribeError(request.Error()));
        case HttpState::Aborted: return OnLoadException(assetId, "Connection closed");
        case HttpState::ConnectionTimedOut: return RetryLoadingWithReason(assetId, "Connection Timed Out!");
        case HttpState::TimedOut: return RetryLoadingWithReason(assetId, "Timed Out!");
    }
}

void HttpManifestLoader::OnAnswer(const Engine::HttpResponse& response, const std::string& assetId) {
    // Every unsuccessful status is retried, a 404 as much as a 503.
    if (!response.IsSuccess()) {
        return RetryLoadingWithReason(assetId, DescribeRefusal(response.StatusCode, response.Message, response.Body));
    }
    ProcessManifestText(assetId, response.Body, "Corrupted manifest");
}

void HttpManifestLoader::OnLoadException(const std::string& assetId, const std::string& reason) {
    // Fails directly, without using up the remaining retries.
    FailLoadAsset(assetId, "LoadException: " + reason);
}

}  // namespace Core
