#pragma once

#include <deque>
#include <memory>

#include "engine/base/Callback.h"
#include "engine/objects/Routine.h"

namespace Core {

/// A queued action's answer. An action that answers `Wait` keeps it, and sets `Result` again when its work has ended.
struct CoreActionResult {
    enum class Status { Success, Fail, Wait, Routine };

    static std::shared_ptr<CoreActionResult> Make(Status result, Engine::Routine routine = {}) {
        return std::make_shared<CoreActionResult>(CoreActionResult{result, std::move(routine)});
    }

    Status Result = Status::Success;
    Engine::Routine Routine;  // what the pass runs to its end, for `Status::Routine`
};

using CoreAction = Callback<std::shared_ptr<CoreActionResult>()>;

/// Actions waiting for a pass of `CoreActions`. One whose owner is gone by then is skipped.
class CoreActionsList {
public:
    /// An action that gives its own answer.
    void AddAction(CoreAction action) { actions_.push_back(std::move(action)); }
    /// An action that always succeeds.
    void Add(Callback<void()> action);
    /// `routine` starts when a pass reaches it.
    void AddRoutine(Routine routine);

    /// Takes out the first action.
    CoreAction Shift();
    /// Takes out all the actions.
    CoreActionsList ExtractActions();
    /// Puts `actions`, in their order, ahead of those here.
    void Prepend(CoreActionsList actions);
    void Clear() { ExtractActions(); }

    bool IsEmpty() const { return actions_.empty(); }
    size_t Count() const { return actions_.size(); }

private:
    std::deque<CoreAction> actions_;
};

}  // namespace Core
