#include "util/files/PlayerFiles.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <set>
#include <thread>

#include "engine/base/Log.h"
#include "engine/base/Service.h"

namespace Core::PlayerFiles {
namespace Detail {
namespace {

/// One thread, so that the writes land in the order asked. It ends with the run, once they all have.
class WriterBehind {
public:
    WriterBehind() : thread_([this] { Work(); }) {}

    ~WriterBehind() {
        {
            const std::scoped_lock lock(mutex_);
            closing_ = true;
        }
        workAdded_.notify_one();
        thread_.join();
    }

    WriterBehind(const WriterBehind&) = delete;
    WriterBehind& operator=(const WriterBehind&) = delete;

    void Add(std::string path, std::function<void(bool)> write) {
        {
            const std::scoped_lock lock(mutex_);
            writes_.push_back({std::move(path), std::move(write)});
        }
        workAdded_.notify_one();
    }

    bool IsWriting(const std::string& path) {
        const std::scoped_lock lock(mutex_);
        return writing_ == path || std::ranges::any_of(writes_, [&](const Write& write) { return write.Path == path; });
    }

    void Wait() {
        std::unique_lock lock(mutex_);
        allWritten_.wait(lock, [this] { return writes_.empty() && !writing_; });
    }

private:
    void Work() {
        std::unique_lock lock(mutex_);
        while (true) {
            workAdded_.wait(lock, [this] { return closing_ || !writes_.empty(); });
            if (writes_.empty()) return;
            const Write write = std::move(writes_.front());
            writes_.pop_front();
            writing_ = write.Path;
            const bool lastFailed = failed_.contains(write.Path);
            lock.unlock();
            bool isWritten = false;
            Engine::Guarded("Saving a player file", [&] {
                write.Make(lastFailed);
                isWritten = true;
            });
            lock.lock();
            if (isWritten) {
                failed_.erase(write.Path);
            } else {
                failed_.insert(write.Path);
            }
            writing_.reset();
            allWritten_.notify_all();
        }
    }

    struct Write {
        std::string Path;
        std::function<void(bool)> Make;
    };

    std::mutex mutex_;
    std::condition_variable workAdded_;
    std::condition_variable allWritten_;
    std::deque<Write> writes_;
    std::optional<std::string> writing_;  // the path of the write under way
    std::set<std::string> failed_;        // the paths whose last write failed
    bool closing_ = false;
    std::thread thread_;  // last, so that it starts after the rest is made
};

}  // namespace

void WriteBehind(std::string path, std::function<void(bool)> write) {
    Engine::Service<WriterBehind>().Add(std::move(path), std::move(write));
}

bool IsWritingBehind(const std::string& path) {
    auto* const writer = Engine::FindService<WriterBehind>();
    return writer && writer->IsWriting(path);
}

void WaitForWritesBehind() {
    if (auto* const writer = Engine::FindService<WriterBehind>()) writer->Wait();
}

}  // namespace Detail

std::string PathOf(std::string_view key) {
    const bool namesDirectory = key == "." || key == "..";
    std::string path = FileSystemApi::GetMainPath();
    for (const char c : key) {
        // The escape character itself too, or two keys could share a file.
        if (namesDirectory || c == '/' || c == '\\' || c == '\0' || c == '%') {
            path += fmt::format("%{:02X}", static_cast<int>(c));
        } else {
            path += c;
        }
    }
    return path;
}

bool HasFile(std::string_view key) {
    Detail::WaitForWritesBehind();
    return FileSystemApi::FileExists(PathOf(key));
}

void RemoveFiles(std::string_view key) {
    Detail::WaitForWritesBehind();
    // The backup first: left alone by a crash, it would bring back older content.
    FileSystemApi::FileDelete(PathOf(key) + PlayerFilesConst::Backup);
    FileSystemApi::FileDelete(PathOf(key));
}

}  // namespace Core::PlayerFiles
