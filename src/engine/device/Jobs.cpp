/*
 * Keeps a queue of jobs that up to three threads take in order, and holds each job from `Run`
 * until `Update` has called its completion. The main thread owns the jobs through `unreported_`,
 * while the workers get raw pointers from `unstarted_`. A job's finished flag, set under the
 * mutex, hands it back.
 */
#include "engine/device/Jobs.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace Engine {

namespace {

constexpr int kWorkerCount = 3;

}  // namespace

struct Jobs::Job {
    std::function<void()> Work;
    Callback<void()> Done;
    bool Finished = false;  // under the mutex
};

Jobs::Jobs() = default;

Jobs::~Jobs() {
    {
        const std::scoped_lock lock(mutex_);
        closing_ = true;
    }
    workAdded_.notify_all();
    for (std::thread& worker : workers_) worker.join();
}

void Jobs::Run(std::function<void()> work, Callback<void()> done) {
    // One thread starts with each of the first three calls, so a run without jobs has no threads.
    if (std::ssize(workers_) < kWorkerCount) workers_.emplace_back(&Jobs::Work, this);

    unreported_.push_back(std::make_unique<Job>(Job{std::move(work), std::move(done)}));
    const std::scoped_lock lock(mutex_);
    unstarted_.push_back(unreported_.back().get());
    workAdded_.notify_one();
}

void Jobs::Wait() {
    std::unique_lock lock(mutex_);
    workFinished_.wait(lock, [this] { return std::ranges::all_of(unreported_, &Job::Finished); });
}

void Jobs::Update() {
    if (IsIdle()) return;

    std::vector<std::unique_ptr<Job>> finished;
    {
        const std::scoped_lock lock(mutex_);
        // A job that is taken leaves a null behind, which is erased below. Completions run after
        // the lock is released, since one that calls `Run` needs the mutex.
        for (auto& job : unreported_) {
            if (job->Finished) finished.push_back(std::move(job));
        }
    }
    std::erase(unreported_, nullptr);
    for (const auto& job : finished) Guarded("The completion of a job", job->Done);
}

void Jobs::Work() {
    while (Job* job = TakeWork()) {
        Guarded("A job", job->Work);
        const std::scoped_lock lock(mutex_);
        job->Finished = true;
        workFinished_.notify_one();
    }
}

Jobs::Job* Jobs::TakeWork() {
    std::unique_lock lock(mutex_);
    workAdded_.wait(lock, [this] { return closing_ || !unstarted_.empty(); });
    // Closing alone does not end a worker: it leaves only once the queue is empty.
    if (unstarted_.empty()) return nullptr;
    Job* job = unstarted_.front();
    unstarted_.pop_front();
    return job;
}

}  // namespace Engine
