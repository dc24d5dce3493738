/*
 * Downloads a bundle over HTTP and resumes from the bytes already saved. A load first compares the
 * saved length with the stored size, and either applies the finished file or sends a request for
 * the rest. The first answer is judged once, then each batch goes to the saver, whose events end
 * the load. Failures of the connection or the answer lead to a delayed retry on a copy of the
 * attempt, while failures to save end the load. Each attempt has one routine slot, shared by the
 * start, the retry delay and the silence watch.
 */
#include "assets/download/HttpAssetLoader.h"

#include <utility>

#include "assets/AssetLog.h"
#include "engine/base/Service.h"
#include "engine/device/Http.h"

namespace Core {

using Engine::HttpExchange;
using Engine::HttpResponse;
using Engine::HttpState;

namespace {

constexpr int kOk = 200;
constexpr int kPartialContent = 206;
constexpr int kRangeNotSatisfiable = 416;

/// Whether a partial answer holds exactly what is missing.
bool Continues(const HttpResponse& response, const HttpAssetDownloadProgress& attempt) {
    // With 400 of 1000 bytes saved, the header must begin with "bytes 400-999/". A missing header
    // reads as empty text and does not match.
    const std::string wanted = fmt::format("bytes {}-{}/", attempt.CurrentLength, attempt.TotalLength - 1);
    return response.Header("Content-Range").value_or("").starts_with(wanted);
}

}  // namespace

void HttpAssetLoader::Init(std::shared_ptr<AssetUrlGetter> urlGetter,
                           std::shared_ptr<IAssetManagerDataStorage> storage) {
    BaseAssetLoader::Init(std::move(urlGetter), std::move(storage));
    // The saver is used here, so it must have been set by now.
    assetSave_->OnSaveComplete.Add(Bind(this, &HttpAssetLoader::OnSaveComplete));
    assetSave_->OnSaveError.Add(Bind(this, &HttpAssetLoader::OnSaveException));
}

void HttpAssetLoader::Load(const std::string& assetId, AssetCallback onComplete, AssetErrorCallback onError) {
    BaseAssetLoader::Load(assetId, std::move(onComplete), std::move(onError));
    // The base call has just registered the record, so it can be looked up here.
    const Attempt attempt = FindAttempt(assetId);
    Schedule(attempt, StartLoadRoutine(attempt));
}

float HttpAssetLoader::GetProgress(const std::string& assetId) const {
    if (Settings.UseStreaming) return BaseAssetLoader::GetProgress(assetId);
    const auto found = activeRequests_.find(assetId);
    // Without a request, or before the expected size is known, progress is 0, which also avoids
    // dividing by zero.
    if (found == activeRequests_.end() || found->second->BytesExpected() == 0) return 0;
    return static_cast<float>(found->second->BytesReceived()) / static_cast<float>(found->second->BytesExpected());
}

void HttpAssetLoader::StopLoad(const std::string& assetId) {
    // The request leaves the map before it is aborted, so nothing that runs during the abort finds
    // it there.
    if (const auto request = activeRequests_.extract(assetId)) request.mapped()->Abort();
    if (const Attempt attempt = FindAttempt(assetId)) attempt->ActiveTimeOutRoutine.Stop();
    BaseAssetLoader::StopLoad(assetId);
}

auto HttpAssetLoader::FindAttempt(const std::string& assetId) const -> Attempt {
    return std::static_pointer_cast<HttpAssetDownloadProgress>(FindProgress(assetId));
}

void HttpAssetLoader::Schedule(const Attempt& attempt, Routine routine) {
    // The new routine takes the slot before the old one is stopped, so an attempt has at most one
    // pending start, delay or watch.
    std::exchange(attempt->ActiveTimeOutRoutine, routine).Stop();
    host_->StartRoutine(routine);
}

Routine HttpAssetLoader::StartLoadWithTimeout(Attempt attempt) {
    co_await Seconds(Settings.RetryDelay);
    co_await StartLoadRoutine(attempt);
}

Routine HttpAssetLoader::StartLoadRoutine(Attempt attempt) {
    // A stopped attempt's last write may still be lengthening the file.
    co_await Until([&] { return !BaseHttpAssetSave::IsWriting(attempt->AssetId); });
    bool isComplete = false;
    try {
        isComplete = ApplyIfComplete(*attempt);
    } catch (const std::runtime_error& error) {
        // A failure to read or apply the saved file ends the load without a retry.
        co_return OnSaveException(attempt->AssetId, error);
    }
    // A file that was already whole, perhaps from an earlier run, completes without a request.
    isComplete ? OnSaveComplete(attempt->AssetId) : SendRequest(attempt);
}

bool HttpAssetLoader::ApplyIfComplete(HttpAssetDownloadProgress& attempt) {
    attempt.CurrentLength = assetSave_->GetSavedDataLength(attempt.AssetId);
    attempt.TotalLength = storage_->GetInt(attempt.AssetId, 0);
    // With 1000 stored, 400 saved bytes are kept and 1200 are dropped. With no stored size the
    // total reads as 0, so any saved bytes are dropped too.
    if (attempt.CurrentLength > attempt.TotalLength) DiscardSavedData(attempt);
    // The test for 0 keeps an empty start, where both lengths are 0, from passing as complete.
    if (attempt.CurrentLength == 0 || attempt.CurrentLength < attempt.TotalLength) return false;
    assetSave_->LoadComplete(attempt.AssetId);
    return true;
}

void HttpAssetLoader::SendRequest(const Attempt& attempt) {
    // One handler serves both the fragments and the end of the request, and tells them apart by
    // the request's state.
    const auto onData = Bind(this, [this, attempt](HttpExchange& sent) { OnStreamFragmentLoaded(sent, attempt); });
    Engine::HttpRequest request{
        .Url = urlGetter_->GetAssetUrl(attempt->AssetId),
        .Priority = TakePriority(*attempt),
        .LowLatency = Settings.TryToMinimizeTcpLatency,
        .Timeout = Settings.TimeOut,
        .OnProgress = Bind(this, [this, attempt](HttpExchange& sent) { OnLoadProgress(sent, attempt); }),
        .OnFragments = onData,
        .OnFinished = onData,
    };
    if (Settings.UseStreaming) {
        request.RangeStart = attempt->CurrentLength;
        request.FragmentSize = std::max(Settings.FragmentSize, 0);
    }
    // Offsets in the file and on the wire must agree.
    if (Settings.DisableCompression || attempt->CurrentLength > 0) request.Headers = {{"Accept-Encoding", "identity"}};
    activeRequests_[attempt->AssetId] = Engine::Service<Engine::Http>().Send(std::move(request));
}

// A slow line may take as long as it needs, so from the first byte on only a silence ends the attempt.
void HttpAssetLoader::OnLoadProgress(HttpExchange& request, const Attempt& attempt) {
    request.SetTimeout(std::nullopt);
    // Each progress report replaces the watch. With the default 7 seconds, bytes at 3 s and 9 s
    // move the deadline from 10 s to 16 s.
    Schedule(attempt, AbortAfterTimeOut(attempt));
}

Routine HttpAssetLoader::AbortAfterTimeOut(Attempt attempt) {
    co_await Seconds(Settings.RetryInDelay);
    // The entry is still there, because `StopLoad`, which removes it, also stops this routine.
    // Only a request that is still running is retried.
    if (activeRequests_.at(attempt->AssetId)->IsRunning()) {
        RetryLoadingWithReason(attempt, "Disconnect by timeout");
    } else {
        FailLoadAsset(attempt->AssetId, "Fail not downloading");
    }
}

void HttpAssetLoader::OnStreamFragmentLoaded(HttpExchange& request, const Attempt& attempt) {
    switch (request.State()) {
        case HttpState::Queued: return;
        case HttpState::Processing: return FragmentRecieved(request, attempt, false);
        case HttpState::Finished:
            attempt->ActiveTimeOutRoutine.Stop();
            // A finished request without a response is handled as an error and falls through to
            // the retry.
            if (request.Response()) return FragmentRecieved(request, attempt, true);
            [[fallthrough]];
        case HttpState::Error: return RetryLoadingWithReason(attempt, DescribeError(request.Error()));
        case HttpState::ConnectionTimedOut: return RetryLoadingWithReason(attempt, "Connection Timed Out!");
        case HttpState::TimedOut: return RetryLoadingWithReason(attempt, "Timed Out!");
        case HttpState::Aborted: return OnLoadException(attempt->AssetId, "Connection closed");
    }
}

void HttpAssetLoader::FragmentRecieved(HttpExchange& request, const Attempt& attempt, bool finished) {
    std::optional<std::string> refusal;
    try {
        // `BodyOffset` is empty until an answer is accepted, so status and range are checked once
        // per attempt and not for every batch.
        if (!attempt->BodyOffset) refusal = AcceptAnswer(request, *attempt);
    } catch (const std::runtime_error& error) {
        return OnSaveException(attempt->AssetId, error);
    }
    // A refused answer leaves `BodyOffset` empty, so this must return before the offset is used
    // below.
    if (refusal) return RetryLoadingWithReason(attempt, *refusal);

    const int64_t length = *attempt->BodyOffset + request.BytesReceived();
    // The offset counts bytes saved earlier: 400 saved and 600 received make 1000. The check is
    // skipped when the server gave no size, and a mismatch leaves this last batch unsaved.
    if (finished && attempt->TotalLength > 0 && length != attempt->TotalLength) {
        return RetryLoadingWithReason(attempt, fmt::format("Received {} of {} bytes", length, attempt->TotalLength));
    }

    FragmentBatch batch = request.TakeFragments();
    if (const std::string& unstreamed = request.Response()->Body; !unstreamed.empty()) batch.push_back(unstreamed);
    host_->StartRoutine(assetSave_->ProcessFragmentLoading(std::move(batch), attempt, finished));
}

std::optional<std::string> HttpAssetLoader::AcceptAnswer(const HttpExchange& request,
                                                         HttpAssetDownloadProgress& attempt) {
    const HttpResponse& response = *request.Response();
    switch (response.StatusCode) {
        case kOk:  // the whole file, whether or not a range was asked for
            // Discarding comes first because it clears the stored size, which the next line then
            // sets from this answer.
            DiscardSavedData(attempt);
            SaveFileSizeToPref(attempt, request.BytesExpected());
            break;
        case kPartialContent:
            if (Continues(response, attempt)) break;
            [[fallthrough]];
        // An unusable range also drops the saved bytes, so the retry asks from byte 0. Other
        // refusals keep them for the retry to resume.
        case kRangeNotSatisfiable: DiscardSavedData(attempt); [[fallthrough]];
        default: return DescribeRefusal(response.StatusCode, response.Message, response.Body);
    }
    // 0 after a full answer, or the resume position after a partial one.
    attempt.BodyOffset = attempt.CurrentLength;
    return std::nullopt;
}

void HttpAssetLoader::DiscardSavedData(HttpAssetDownloadProgress& attempt) {
    // File, stored size and both counters go together, since a length left without its size would
    // mislead the next resume.
    assetSave_->DeleteSavedData(attempt.AssetId);
    DeleteAllProgress(attempt.AssetId);
    attempt.CurrentLength = 0;
    attempt.TotalLength = 0;
}

void HttpAssetLoader::SaveFileSizeToPref(HttpAssetDownloadProgress& attempt, int64_t size) {
    attempt.TotalLength = size;
    // A size above the range of `int`, such as 3000000000, is not stored. The download goes on,
    // but if it breaks, the next attempt finds no size and starts over.
    if (size > 0 && std::in_range<int>(size)) storage_->SetInt(attempt.AssetId, static_cast<int>(size));
}

void HttpAssetLoader::RetryLoadingWithReason(const Attempt& attempt, const std::string& reason) {
    // With a limit of 2, the first attempt and two retries may run; the third failure is final.
    if (attempt->RetryCount >= Settings.RetryCount) return OnLoadException(attempt->AssetId, reason);
    // Counted before the copy is made, so that the new attempt carries the raised count.
    ++attempt->RetryCount;
    StopLoad(attempt->AssetId);
    AddProgress(attempt->Clone());
    // The copy is now the registered record, so the delay goes into its slot and not into that of
    // the old attempt, which earlier callbacks still hold.
    const Attempt next = FindAttempt(attempt->AssetId);
    Schedule(next, StartLoadWithTimeout(next));
}

void HttpAssetLoader::OnLoadException(const std::string& assetId, const std::string& reason) {
    LogAssetError("Fail load asset {} url: {} reason: {}", assetId, urlGetter_->GetAssetUrl(assetId), reason);
    FailLoadAsset(assetId, "LoadException: " + reason);
}

void HttpAssetLoader::OnSaveComplete(const std::string& assetId) {
    // Removed before the caller is told, because the callback may ask for the asset again and the
    // size belongs only to an incomplete file.
    DeleteAllProgress(assetId);
    OnLoadComplete(assetId);
}

void HttpAssetLoader::OnSaveException(const std::string& assetId, const std::exception& error) {
    LogAssetError("Fail save asset {} reason: {}", assetId, error.what());
    FailLoadAsset(assetId, std::string("SaveException: ") + error.what());
}

}  // namespace Core
