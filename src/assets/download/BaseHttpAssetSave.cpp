/*
 * Feeds an attempt's queued batches one by one to the subclass's `WriteBatch` and reports the
 * outcome through the two events. The first batch in an empty queue starts `SaveRoutine`, which
 * runs until the queue is empty; `AccountForHead` then checks each write and removes its batch.
 */
#include "assets/download/BaseHttpAssetSave.h"

#include <map>

#include "engine/base/Service.h"

namespace Core {
namespace {

using WriteState = BaseAsyncWriter::WriteData::WriteState;

/// By asset id. It belongs to the run, because a write outlasts its attempt and even a relogin.
struct LatestWrites {
    // An entry stays after its write has ended, so `IsWriting` goes by the state and not by the
    // presence of the entry.
    std::map<std::string, std::shared_ptr<BaseAsyncWriter::WriteData>> Of;
};

int64_t SizeOf(const FragmentBatch& batch) {
    int64_t size = 0;
    for (const std::string& fragment : batch) size += std::ssize(fragment);
    return size;
}

}  // namespace

bool BaseHttpAssetSave::IsWriting(const std::string& assetId) {
    const auto& writes = Engine::Service<LatestWrites>().Of;
    return writes.contains(assetId) && writes.at(assetId)->FileState == WriteState::Write;
}

Routine BaseHttpAssetSave::ProcessFragmentLoading(FragmentBatch batch, Attempt attempt, bool finished) {
    attempt->ResponseFragmentsQueue.push_back({std::move(batch), finished});
    // The head stays queued while it is written. A size of 1 therefore means that no routine is
    // running, and with 2 the running one will reach the new batch.
    if (attempt->ResponseFragmentsQueue.size() == 1) co_await SaveRoutine(attempt);
}

Routine BaseHttpAssetSave::SaveRoutine(Attempt attempt) {
    Engine::Service<LatestWrites>().Of[attempt->AssetId] = attempt->WriteData;
    auto& queue = attempt->ResponseFragmentsQueue;
    bool isComplete = false;
    try {
        while (!queue.empty()) {
            // Measured before the next statement moves the data away.
            const int64_t size = SizeOf(queue.front().ResponseData);
            co_await WriteBatch(*attempt, std::move(queue.front().ResponseData),
                                [attempt] { return attempt->IsDisposed; });
            // Checked before the accounting, so that a stopped attempt neither applies the temp
            // file nor raises an event.
            if (attempt->IsDisposed) co_return;
            isComplete = AccountForHead(*attempt, size);
        }
    } catch (const std::exception& error) {
        OnSaveError.Raise(attempt->AssetId, error);
    }
    if (isComplete) OnSaveComplete.Raise(attempt->AssetId);
}

bool BaseHttpAssetSave::AccountForHead(HttpAssetDownloadProgress& attempt, int64_t size) {
    const bool isLast = attempt.ResponseFragmentsQueue.front().IsFinished;
    attempt.ResponseFragmentsQueue.pop_front();
    // The state is reset even after an error, which lets the next write on this data begin.
    if (std::exchange(attempt.WriteData->FileState, WriteState::Default) == WriteState::HasError) {
        std::rethrow_exception(attempt.WriteData->LastException);
    }

    if (isLast) {
        // A failure here is thrown to `SaveRoutine` and reported as a save error, like a failed
        // write.
        cacheManager_->ApplyTempFile(attempt.AssetId);
    } else if (attempt.CurrentLength == 0) {
        // Skipped when a resumed attempt starts with a length above 0, and when the first batch is
        // also the last.
        OnFirstBatchSaved(attempt.AssetId);
    }
    attempt.CurrentLength += size;
    return isLast;
}

}  // namespace Core
