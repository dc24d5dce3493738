#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/base/Callback.h"

namespace Engine {

/// Runs slow work on a few worker threads and reports back on the main thread: `Service<Jobs>().Run(work, done)`.
class Jobs {
public:
    Jobs();
    /// Finishes all the work, which may be saving something, but reports none of it.
    ~Jobs();

    /// `work` must touch no scene object and no service. `done` is called at the start of a later frame and sees all
    /// that `work` wrote; if `work` throws, that is logged and `done` is still called. Both are released on the main
    /// thread.
    void Run(std::function<void()> work, Callback<void()> done = {});

    /// No job is running or waiting to be reported.
    bool IsIdle() const { return unreported_.empty(); }

    /// Blocks until the work given so far has returned, so that the next `Update` reports all of it.
    void Wait();

    /// Once a frame: reports the finished jobs, oldest first.
    void Update();

private:
    struct Job;

    void Work();
    Job* TakeWork();

    std::vector<std::unique_ptr<Job>> unreported_;  // main thread only

    std::mutex mutex_;
    std::condition_variable workAdded_;
    std::condition_variable workFinished_;
    std::deque<Job*> unstarted_;
    bool closing_ = false;

    std::vector<std::thread> workers_;
};

}  // namespace Engine
