/*
 * Keeps the current cursor type in step with the pointer's hover events: a hovered widget gives
 * the pointer cursor, while a blocker or nothing gives the default one.
 */
#include "lobby/widgets/SpriteCursorManager.h"

#include "engine/base/Service.h"
#include "engine/widgets/Pointer.h"
#include "engine/widgets/Widget.h"

namespace View {

using namespace Engine;

SpriteCursorManager::SpriteCursorManager() {
    Service<Pointer>().OnHoverChanged.Add(Bind(this, &SpriteCursorManager::FollowPointer));
    // Sets the cursor for what is hovered already, before the first event.
    FollowPointer();
}

void SpriteCursorManager::FollowPointer() {
    const Ref<Widget>& hovered = Service<Pointer>().Hovered();
    if (hovered && !hovered.As<Blocker>()) {
        OnHoverOver();
    } else {
        OnHoverOut();
    }
}

}  // namespace View
