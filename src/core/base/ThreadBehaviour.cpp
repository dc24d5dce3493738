/*
 * Gives each job a scene object of its own, whose routine waits for the worker. A shared Job
 * carries the data in and the result out: the worker fills it, isDone_ is then set, and the
 * routine hands it to onComplete.
 */
#include "core/base/ThreadBehaviour.h"

#include "engine/base/Log.h"
#include "engine/base/Service.h"
#include "engine/device/Jobs.h"

namespace Core {
namespace {

struct ThreadCounter {
    int Made = 0;
};

}  // namespace

void ThreadBehaviour::DoInThread(std::function<void(Job&)> threadFunction, Callback<void(Job&)> onComplete,
                                 std::any threadData, std::string threadName) {
    const int number = ++Engine::Service<ThreadCounter>().Made;
    // Named jobs are counted too, so an unnamed one made third is "Thread 3" whatever the others
    // are called.
    const auto object = SceneObject::Create(threadName.empty() ? fmt::format("Thread {}", number) : threadName);
    object->KeepAcrossScenes();
    const auto thread = object->Add<ThreadBehaviour>();
    thread->StartRoutine(thread->Run(std::move(threadFunction), std::move(onComplete), std::move(threadData)));
}

Routine ThreadBehaviour::Run(std::function<void(Job&)> threadFunction, Callback<void(Job&)> onComplete,
                             std::any threadData) {
    const auto job = std::make_shared<Job>(Job{.ThreadData = std::move(threadData)});
    // The work holds the job and a copy of the name, never the component, which may be destroyed
    // first.
    auto work = [job, function = std::move(threadFunction), name = Object().Name()] {
        try {
            function(*job);
        } catch (...) {
            Engine::Log::CurrentException(name);
            // A function may throw after storing something, as a job in two steps can; clearing it
            // keeps an empty result the sign of failure.
            job->ThreadResult.reset();
        }
    };
    Engine::Service<Engine::Jobs>().Run(std::move(work), Bind(this, [this] { isDone_ = true; }));

    while (!isDone_) co_await EndOfFrame();
    Object().Destroy();
    onComplete(*job);
}

}  // namespace Core
