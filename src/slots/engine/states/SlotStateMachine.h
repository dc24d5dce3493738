#pragma once

#include "core/state/BaseStateMachine.h"
#include "slots/engine/states/SlotStates.h"

extern template class Core::BaseStateMachine<SlotsEngine::SlotStateTrigger, SlotsEngine::SlotStateName>;

namespace SlotsEngine {

using SlotTransition = Core::BaseTransition<SlotStateTrigger, SlotStateName>;
using SlotStateObject = Core::BaseStateObject<SlotStateTrigger, SlotStateName>;

/// Leads every spin of the open slot through its states:
///
///     machine.Subscribe(SlotStates::IDLE, Bind(this, &Hud::OnIdle));
///     machine.Fire(SlotStateTrigger::SPIN_BUTTON);
///
/// It starts in `FINAL_STEP`, without announcing that, as if a spin had just ended.
class SlotStateMachine final : public Core::BaseStateMachine<SlotStateTrigger, SlotStateName> {
public:
    /// Every state with its ways out, in the order of `SlotStateName`.
    static const std::vector<SlotStateObject> AVAIBLE_STATES;

    SlotStateMachine();
};

}  // namespace SlotsEngine
