/*
 * Moves its object to the world position of one reel cell, on request or when enabled, and leaves
 * it where it is while there is no slot or reel group.
 */
#include "slots/view/reels/SetPositionOnReels.h"

#include "slots/engine/control/SlotMain.h"
#include "slots/view/reels/SlotReelGroup.h"

namespace SlotsEngine {

void SetPositionOnReels::ChangePosition() {
    if (!SlotMain::Active()) return;
    if (const Ref<SlotReelGroup> group = SlotMain::Instance()->ReelGroup) {
        Object().SetPosition(group->GetIconDefaultPosition(ReelId, IconPos));
    }
}

void SetPositionOnReels::OnEnable() {
    if (AsEnable) ChangePosition();
}

}  // namespace SlotsEngine
