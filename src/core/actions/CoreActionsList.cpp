#include "core/actions/CoreActionsList.h"

#include <utility>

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
    if (IsEmpty()) return nullptr;
    CoreAction first = std::move(actions_.front());
    actions_.pop_front();
    return first;
}

CoreActionsList CoreActionsList::ExtractActions() {
    return std::exchange(*this, {});
}

void CoreActionsList::Prepend(CoreActionsList actions) {
    actions_.insert(actions_.begin(), actions.actions_.begin(), actions.actions_.end());
}

}  // namespace Core
