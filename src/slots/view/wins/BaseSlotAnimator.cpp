/*
 * Cuts a show short, storing the new callback first because DisableIcons calls it through
 * Continue.
 */
#include "slots/view/wins/BaseSlotAnimator.h"

#include "core/timers/IDelayedCallService.h"

namespace SlotsEngine {

void BaseSlotAnimator::StopAnimation(Callback<void()> callback) {
    callback_ = std::move(callback);
    Core::Timers().RemoveDelayedCallsToBehaviour(*this);
    DisableIcons();
}

}  // namespace SlotsEngine
