/*
 * Defines one reel's states and the triggers that lead out of each, and feeds them to the base
 * machine, which is started on the first row and then given them all.
 */
#include "slots/engine/states/ReelStateMachine.h"

#include "slots/engine/SlotConstants.h"

namespace SlotsEngine {

using enum ReelStateName;
using enum ReelStateTrigger;

const std::vector<ReelStateObject> ReelStateMachine::AVAIBLE_STATES{
    {Idle, {{START_SPIN, Spin}}},
    {Spin, {{SHOW_MECHANIC, Mechanic}, {SHOW_INTRIGUE, Intrigue}, {STOP_SPIN, Stopping}}},
    {Mechanic, {{SHOW_INTRIGUE, Intrigue}, {STOP_SPIN, Stopping}}},
    {Intrigue, {{SHOW_MECHANIC, Mechanic}, {STOP_SPIN, Stopping}}},
    {Stopping, {{SHOW_MECHANIC, Mechanic}, {SHOW_INTRIGUE, Intrigue}, {SHOW_LINES, Lines}, {SPIN_STOPPED, Idle}}},
    {Lines, {{LINES_FINISHED, Idle}}},
};

// Takes the front row as the start, so `Idle` has to stay first.
ReelStateMachine::ReelStateMachine() : BaseStateMachine(AVAIBLE_STATES.front()) {
    LogChannel = SlotsLoggerChannels::ReelStateMachine;
    for (const ReelStateObject& state : AVAIBLE_STATES) AddState(state);
}

}  // namespace SlotsEngine
