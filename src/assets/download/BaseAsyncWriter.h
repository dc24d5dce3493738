#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/objects/Routine.h"

namespace Core {

/// Pieces of a download, in their order.
using FragmentBatch = std::vector<std::string>;

/// Appends batches on a worker thread, so that no frame waits for the disk. Always held by `shared_ptr`.
class BaseAsyncWriter : public std::enable_shared_from_this<BaseAsyncWriter> {
public:
    /// How the writes of one attempt stand. It changes on the main thread only.
    struct WriteData {
        enum class WriteState { Default, Write, Finish, HasError };

        /// The next write waits until its caller has set this back to `Default`.
        WriteState FileState = WriteState::Default;
        std::exception_ptr LastException;
    };
    using IsDisposed = std::function<bool()>;

    virtual ~BaseAsyncWriter() = default;

    /// Ends when the batch is written, or as soon as `isDisposed`; a write that has begun is then finished unwatched.
    Routine WriteFileWatchRoutine(std::string fileName, FragmentBatch batch, std::shared_ptr<WriteData> writeData,
                                  IsDisposed isDisposed);

protected:
    /// On the worker. It fails by throwing.
    virtual void WriteThread(const std::string& /*fileName*/, const FragmentBatch& /*batch*/) const {}

    static Routine WatchWrite(std::function<void()> write, std::shared_ptr<WriteData> writeData, IsDisposed isDisposed);
};

/// A failed write deletes the file, whose end can no longer be trusted.
class AsyncFileWriter : public BaseAsyncWriter {
protected:
    void WriteThread(const std::string& fileName, const FragmentBatch& batch) const override;
};

/// A failed write empties the stream.
class MemoryAsyncWriter final : public BaseAsyncWriter {
public:
    using Stream = std::shared_ptr<std::string>;

    static Routine WriteToStreamRoutine(Stream stream, FragmentBatch batch, std::shared_ptr<WriteData> writeData,
                                        IsDisposed isDisposed);

private:
    static void WriteStreamThread(std::string& stream, const FragmentBatch& batch);
};

}  // namespace Core
