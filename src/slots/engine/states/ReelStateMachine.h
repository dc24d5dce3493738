#pragma once

#include "core/state/BaseStateMachine.h"

namespace SlotsEngine {

enum class ReelStateName { Idle, Spin, Mechanic, Intrigue, Stopping, Lines };
BOOST_DESCRIBE_ENUM(ReelStateName, Idle, Spin, Mechanic, Intrigue, Stopping, Lines)
using ReelStates = ReelStateName;

enum class ReelStateTrigger {
    START_SPIN,
    SHOW_MECHANIC,
    SHOW_INTRIGUE,
    STOP_SPIN,
    SPIN_STOPPED,
    SHOW_LINES,
    LINES_FINISHED
};

using ReelTransition = Core::BaseTransition<ReelStateTrigger, ReelStateName>;
using ReelStateObject = Core::BaseStateObject<ReelStateTrigger, ReelStateName>;

/// The states of a single reel, starting in `Idle`. The present reels do without it and follow the slot's machine.
class ReelStateMachine final : public Core::BaseStateMachine<ReelStateTrigger, ReelStateName> {
public:
    /// Every state with its ways out, in the order of `ReelStateName`.
    static const std::vector<ReelStateObject> AVAIBLE_STATES;

    ReelStateMachine();
};

}  // namespace SlotsEngine
