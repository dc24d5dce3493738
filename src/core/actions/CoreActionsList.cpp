/*
 * Wraps plain callbacks and routines as actions that give an answer, and moves whole queues
 * between lists.
 */
#include "core/actions/CoreActionsList.h"

#include <utility>

#include "util/collections/ListExtensions.h"

namespace Core {

using Status = CoreActionResult::Status;

void CoreActionsList::Add(Callback<void()> action) {
    AddAction(Unowned([action] {
        action();
        return CoreActionResult::Make(Status::Success);
    }));
}

void CoreActionsList::AddRoutine(Routine routine) {
    AddAction(Unowned([routine] { return CoreActionResult::Make(Status::Routine, routine); }));
}

CoreAction CoreActionsList::Shift() {
    return ListExtensions::Shift(actions_);
}

CoreActionsList CoreActionsList::ExtractActions() {
    // The list is left empty but usable, which Clear relies on.
    return std::exchange(*this, {});
}

void CoreActionsList::Prepend(CoreActionsList actions) {
    // Prepending A, B to a list holding C gives A, B, C.
    actions_.insert(actions_.begin(), actions.actions_.begin(), actions.actions_.end());
}

}  // namespace Core
