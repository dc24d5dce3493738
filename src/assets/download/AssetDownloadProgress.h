#pragma once

#include <cstdint>
#include <deque>
#include <optional>

#include "assets/AssetCallbacks.h"
#include "assets/download/BaseAsyncWriter.h"

namespace Core {

/// One attempt at one download.
struct BaseAssetDownloadProgress {
    virtual ~BaseAssetDownloadProgress() = default;

    virtual float GetDownloadProgress() const { return 0; }
    /// The record for the next attempt: the same request, and nothing of what became of it.
    virtual std::shared_ptr<BaseAssetDownloadProgress> Clone() const { return CloneAs<BaseAssetDownloadProgress>(); }

    void Complete() const { OnComplete(AssetId); }
    void Error(const std::string& error) const { OnError(AssetId, error); }

    std::string AssetId;
    AssetCallback OnComplete;
    AssetErrorCallback OnError;
    int Priority = 0;
    int RetryCount = 0;       ///< Used so far.
    bool IsDisposed = false;  ///< The attempt has been stopped.

protected:
    template <class T>
    std::shared_ptr<T> CloneAs() const {
        auto clone = std::make_shared<T>();
        static_cast<BaseAssetDownloadProgress&>(*clone) = *this;
        clone->IsDisposed = false;
        return clone;
    }
};

struct HttpAssetDownloadProgress final : BaseAssetDownloadProgress {
    /// The fragments that arrived together.
    struct HttpQueueResponse {
        std::string InspectorValue() const {
            return std::string(IsFinished ? "Finished" : "Unfinished") + ", " + std::to_string(ResponseData.size());
        }

        FragmentBatch ResponseData;
        bool IsFinished = false;  ///< They end the answer.
    };

    float GetDownloadProgress() const override {
        return TotalLength > 0 ? static_cast<float>(CurrentLength) / static_cast<float>(TotalLength) : 0;
    }
    std::shared_ptr<BaseAssetDownloadProgress> Clone() const override { return CloneAs<HttpAssetDownloadProgress>(); }

    int64_t CurrentLength = 0;  ///< Bytes saved, by earlier attempts too.
    int64_t TotalLength = 0;    ///< 0 while it is unknown.
    /// Where in the file the answer's body begins; absent until the answer has been accepted.
    std::optional<int64_t> BodyOffset;

    /// The first one is being written.
    std::deque<HttpQueueResponse> ResponseFragmentsQueue;
    std::shared_ptr<BaseAsyncWriter::WriteData> WriteData = std::make_shared<BaseAsyncWriter::WriteData>();
    /// The wait before the attempt, or its stall watchdog.
    Routine ActiveTimeOutRoutine;
};

}  // namespace Core
