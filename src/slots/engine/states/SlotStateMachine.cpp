#include "slots/engine/states/SlotStateMachine.h"

#include "slots/engine/SlotConstants.h"

template class Core::BaseStateMachine<SlotsEngine::SlotStateTrigger, SlotsEngine::SlotStateName>;

namespace SlotsEngine {
namespace {

std::vector<SlotTransition> TransitionsOf(SlotStateName state) {
    using enum SlotStateName;
    using On = SlotStateTrigger;
    switch (state) {
        case IDLE: return {{On::START_SPIN, PRE_START}, {On::SPIN_BUTTON, PRE_START}};
        case PRE_START: return {{On::DO_START_SPIN, STARTING}, {On::NOT_START_SPIN, IDLE}};
        case STARTING: return {{On::SPIN_STARTED, SPINNING}};
        case SPINNING: return {{On::STOP_SPIN, STOPPING}};
        case STOPPING: return {{On::SPIN_STOPPED, NEXT_STEP}};
        case NEXT_STEP:
            return {{On::START_NEXT_STEP, PRE_WIN_ANIMATION}, {On::ALL_STEPS_PROCESSED, LINES_REPRESENT_ANIMATION}};
        case PRE_WIN_ANIMATION: return {{On::PRE_WIN_ANIMATED, ALL_LINES_ANIMATION}};
        case ALL_LINES_ANIMATION:
            return {{On::ALL_LINES_ANIMATED, EMOTIONS},
                    {On::SPIN_BUTTON, EMOTIONS},
                    {On::SKIP_LINES_ANIMATION, EMOTIONS},
                    {On::SKIP_ACTIONS, EMOTIONS}};
        case EMOTIONS: return {{On::EMOTIONS_COMPLETE, ONE_LINE_ANIMATION}, {On::SPIN_BUTTON, ONE_LINE_ANIMATION}};
        case ONE_LINE_ANIMATION:
            return {{On::LINES_ANIMATED, AFTER_WIN_ANIMATION},
                    {On::SKIP_LINES_ANIMATION, AFTER_WIN_ANIMATION},
                    {On::SPIN_BUTTON, AFTER_WIN_ANIMATION},
                    {On::SKIP_ACTIONS, AFTER_WIN_ANIMATION},
                    {On::ALL_ACTIONS_PROCESSED, AFTER_WIN_ANIMATION}};
        case AFTER_WIN_ANIMATION: return {{On::AFTER_WIN_ANIMATED, NEXT_STEP}, {On::RESPIN, RESPIN}};
        case LINES_REPRESENT_ANIMATION:
            return {{On::START_SPIN, STARTING},
                    {On::ALL_ACTIONS_PROCESSED, FINAL_STEP},
                    {On::SKIP_ACTIONS, FINAL_STEP},
                    {On::SPIN_BUTTON, FINAL_STEP}};
        case FINAL_STEP: return {{On::ALL_ACTIONS_PROCESSED, IDLE}, {On::HOLD, HOLD}, {On::FORCE_SPIN, PRE_START}};
        case RESPIN: return {{On::START_SPIN, STARTING}};
        case HOLD: break;
    }
    return {};
}

SlotStateObject StateOf(SlotStateName name) {
    return {name, TransitionsOf(name)};
}

}  // namespace

SlotStateMachine::SlotStateMachine() : BaseStateMachine(StateOf(SlotStates::FINAL_STEP)) {
    LogChannel = SlotsLoggerChannels::SlotStateMachine;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<SlotStateName>>(
        [this](auto state) { AddState(StateOf(state.value)); });
}

}  // namespace SlotsEngine
