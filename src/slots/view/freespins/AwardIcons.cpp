/*
 * Finds the icons of the current step that announce an award, starts their animation and remembers
 * them until Stop. The caller waits for the returned time and then calls Stop; IsEmpty tells it
 * whether an announcement is under way.
 */
#include "slots/view/freespins/AwardIcons.h"

#include <algorithm>

#include "slots/engine/SlotMainData.h"
#include "slots/engine/control/SlotMain.h"
#include "slots/view/reels/SlotReelGroup.h"
#include "util/collections/Contains.h"

namespace SlotsEngine {

float AwardIcons::Animate(std::span<const int> iconIds, bool (*takesPart)(const Ref<IReelIcon>&)) {
    icons_.clear();
    const SpinStepModel* step = SlotMainData::Instance()->SpinResult.GetCurrentStep();
    // Zero seconds, here or when no icon fits, lets a caller that waits for the result go on
    // without delay.
    if (!step) return 0;

    float longest = 0;
    step->Reels.ForEachCell([&](SlotIconPosition cell, int iconId) {
        if (!Core::Contains(iconIds, iconId)) return;
        const Ref<IReelIcon> icon = SlotMain::Instance()->ReelGroup->GetIconAtIndex(cell);
        if (!takesPart(icon)) return;
        icons_.push_back(icon);
        longest = std::max(longest, icon->Animate(AnimationTypes::Special, false));
    });
    return longest;
}

void AwardIcons::Stop() {
    // The list is emptied before the first icon is stopped, so IsEmpty is already true during the
    // calls and a second Stop does nothing.
    for (const Ref<IReelIcon>& icon : std::exchange(icons_, {})) icon->StopAnimation(AnimationTypes::Special);
}

}  // namespace SlotsEngine
