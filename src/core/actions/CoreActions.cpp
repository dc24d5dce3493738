#include "core/actions/CoreActions.h"

#include "core/GameCore.h"
#include "core/events/AppEvents.h"
#include "util/log/AppLogger.h"

namespace Core {
namespace {

using Status = CoreActionResult::Status;

constexpr double kSceneCooldown = 0.1;  // seconds at the start of a pass
constexpr double kWaitCallback = 1;     // seconds between two looks at a waiting action
constexpr int kMaxCallbackTries = 30;

/// Gives nothing for an action that has lost its owner or throws.
std::shared_ptr<CoreActionResult> Call(const CoreAction& action) {
    try {
        return action();
    } catch (const std::exception& error) {
        AppLogger::LogError("{}", error.what());
        return nullptr;
    }
}

}  // namespace

void CoreActions::OnCreate() {
    if (!GameCore::Active()) {
        isGameLoaded_ = true;
        return;
    }
    Events().AddListener(AppEvents::GameLoaded, Bind(this, [this] { isGameLoaded_ = true; }));
    Events().AddListener(AppEvents::Disconnect, Bind(this, &CoreActions::AbandonPass));
    Events().AddListener(AppEvents::Error, Bind(this, [this](AppFail) { AbandonPass(); }));
}

Routine CoreActions::ProcessActions(CoreActionsList& list) {
    routine_.Stop();
    passList_ = &list;
    isWaiting_ = false;
    routine_ = Pass(&list);
    return routine_;
}

void CoreActions::ProcessPreloadActions() {
    isPreloadOwed_ = true;
    if (isGameLoaded_) StartRoutine(ProcessActions(PreloadActions));
}

void CoreActions::ProcessPostLoadActions() {
    if (isGameLoaded_) StartRoutine(ProcessActions(PostActions));
}

void CoreActions::ShiftPreloadActions() {
    PostActions.Prepend(PreloadActions.ExtractActions());
    isPreloadOwed_ = false;
}

void CoreActions::GiveUpWaiting() {
    if (isWaiting_) AbandonPass();
}

Routine CoreActions::Pass(CoreActionsList* list) {
    const Routine self = routine_;
    co_await Seconds(kSceneCooldown);

    while (!list->IsEmpty()) {
        const auto answer = Call(list->Shift());
        if (self.IsDone()) co_return;  // the action has started another pass, or a relogin
        if (!answer) continue;

        if (answer->Result == Status::Routine) co_await answer->Routine;
        for (int tries = 0; answer->Result == Status::Wait && tries < kMaxCallbackTries; ++tries) {
            isWaiting_ = true;
            co_await Seconds(kWaitCallback);
            isWaiting_ = false;
        }
        if (answer->Result == Status::Fail || answer->Result == Status::Wait) {
            AbandonPass();
            if (GameCore::Active()) Game().OnError(AppFail::ScriptError);
            co_return;
        }
    }
    OnPassFinished(*list);
}

void CoreActions::OnPassFinished(const CoreActionsList& list) {
    if (&list == &PreloadActions) {
        isPreloadOwed_ = false;
    } else if (isPreloadOwed_) {
        // It was asked for late in start-up, or this pass displaced it. A scene load is waiting in it.
        ProcessPreloadActions();
    }
}

void CoreActions::AbandonPass() {
    if (routine_.IsDone()) return;
    routine_.Stop();
    if (!isGameLoaded_) return;

    passList_->Clear();
    if (std::exchange(isPreloadOwed_, false)) PreloadActions.Clear();
    OnPassAbandoned.Raise();
}

}  // namespace Core
