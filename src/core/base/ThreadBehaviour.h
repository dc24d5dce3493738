#pragma once

#include <any>
#include <functional>
#include <string>

#include "engine/objects/Component.h"

namespace Core {

/// One job on a worker thread, whose completion runs on the main thread at the end of a frame.
class ThreadBehaviour final : public Engine::Component {
public:
    /// All that the worker may touch. It is apart from the scene object, which may go while the worker is busy.
    struct Job {
        std::any ThreadData;
        std::any ThreadResult;  // empty when the job has thrown
    };

    /// The job's object is named `threadName` and survives scene loads. A job that throws is logged and completes too.
    static void DoInThread(std::function<void(Job&)> threadFunction, Callback<void(Job&)> onComplete,
                           std::any threadData = {}, std::string threadName = {});

private:
    Routine Run(std::function<void(Job&)> threadFunction, Callback<void(Job&)> onComplete, std::any threadData);

    bool isDone_ = false;
};

}  // namespace Core
