#include "slots/engine/states/ReelStateMachine.h"

#include "slots/engine/SlotConstants.h"

namespace SlotsEngine {

using enum ReelStateName;
using enum ReelStateTrigger;

ReelStateMachine::ReelStateMachine() : BaseStateMachine({Idle, {{START_SPIN, Spin}}}) {
    LogChannel = SlotsLoggerChannels::ReelStateMachine;
    AddState(State());
    AddState({Spin, {{SHOW_MECHANIC, Mechanic}, {SHOW_INTRIGUE, Intrigue}, {STOP_SPIN, Stopping}}});
    AddState({Mechanic, {{SHOW_INTRIGUE, Intrigue}, {STOP_SPIN, Stopping}}});
    AddState({Intrigue, {{SHOW_MECHANIC, Mechanic}, {STOP_SPIN, Stopping}}});
    AddState(
        {Stopping, {{SHOW_MECHANIC, Mechanic}, {SHOW_INTRIGUE, Intrigue}, {SHOW_LINES, Lines}, {SPIN_STOPPED, Idle}}});
    AddState({Lines, {{LINES_FINISHED, Idle}}});
}

}  // namespace SlotsEngine
