/*
 * Runs appends on a worker while a routine waits for them through a shared `WriteData`.
 * `WatchWrite` waits for `Default`, starts the job, which sets `Write`, and ends once the job has
 * left `Finish` or `HasError`. The caller must read that result and set `Default` again, or the
 * next write on the same data waits until it is disposed.
 */
#include "assets/download/BaseAsyncWriter.h"

#include "engine/base/Service.h"
#include "engine/device/Jobs.h"
#include "util/files/FileSystemApi.h"

namespace Core {
namespace {

using WriteData = BaseAsyncWriter::WriteData;
using WriteState = WriteData::WriteState;

// The condition holds both arguments by reference, so they must outlive the wait. In `WatchWrite`
// they live in the routine's own frame.
Engine::Wait WaitWhileBusy(const WriteData& data, const BaseAsyncWriter::IsDisposed& isDisposed) {
    return Until([&] { return data.FileState == WriteState::Default || isDisposed(); });
}

Engine::Wait WaitWhileWriting(const WriteData& data, const BaseAsyncWriter::IsDisposed& isDisposed) {
    return Until([&] { return data.FileState != WriteState::Write || isDisposed(); });
}

void StartWrite(std::function<void()> write, const std::shared_ptr<WriteData>& data) {
    // An exception can't leave the worker by itself, so both closures share this slot: `work`
    // fills it and `done` passes it on to `LastException`.
    const auto failure = std::make_shared<std::exception_ptr>();
    auto work = [write = std::move(write), failure] {
        try {
            write();
        } catch (...) {
            *failure = std::current_exception();
        }
    };
    const auto done = [data, failure] {
        if (*failure) data->LastException = *failure;
        data->FileState = *failure ? WriteState::HasError : WriteState::Finish;
    };
    // Set before the job is handed over, or `WaitWhileWriting` could still see `Default` and end
    // at once.
    data->FileState = WriteState::Write;
    Engine::Service<Engine::Jobs>().Run(std::move(work), Unowned(done));
}

}  // namespace

Routine BaseAsyncWriter::WriteFileWatchRoutine(std::string fileName, FragmentBatch batch,
                                               std::shared_ptr<WriteData> writeData, IsDisposed isDisposed) {
    // The job owns the batch and a reference to the writer, because the routine may end on
    // disposal while the worker is still writing.
    auto write = [self = shared_from_this(), fileName = std::move(fileName), batch = std::move(batch)] {
        self->WriteThread(fileName, batch);
    };
    return WatchWrite(std::move(write), std::move(writeData), std::move(isDisposed));
}

Routine BaseAsyncWriter::WatchWrite(std::function<void()> write, std::shared_ptr<WriteData> writeData,
                                    IsDisposed isDisposed) {
    co_await WaitWhileBusy(*writeData, isDisposed);
    // Disposal also ends the wait while an earlier write is running; going on would start a second
    // one beside it.
    if (isDisposed()) co_return;
    StartWrite(std::move(write), writeData);
    co_await WaitWhileWriting(*writeData, isDisposed);
}

void AsyncFileWriter::WriteThread(const std::string& fileName, const FragmentBatch& batch) const try {
    const auto file = FileSystemApi::OpenWrite(fileName);
    file->seekp(0, std::ios::end);
    for (const std::string& fragment : batch) *file << fragment;
} catch (...) {
    // The handler of a function try block runs after the body's locals are destroyed, so `file` is
    // released before the delete.
    FileSystemApi::FileDelete(fileName);
    throw;
}

Routine MemoryAsyncWriter::WriteToStreamRoutine(Stream stream, FragmentBatch batch,
                                                std::shared_ptr<WriteData> writeData, IsDisposed isDisposed) {
    auto write = [stream = std::move(stream), batch = std::move(batch)] { WriteStreamThread(*stream, batch); };
    return WatchWrite(std::move(write), std::move(writeData), std::move(isDisposed));
}

void MemoryAsyncWriter::WriteStreamThread(std::string& stream, const FragmentBatch& batch) try {
    for (const std::string& fragment : batch) stream += fragment;
} catch (...) {
    stream.clear();
    throw;
}

}  // namespace Core
