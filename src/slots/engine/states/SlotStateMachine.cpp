/*
 * Defines the course of a spin as a table of states and triggers, and loads it into the base
 * machine. A shown step runs from `NEXT_STEP` through the win animations and back, or through
 * `RESPIN` into another spin. When no step is left, the way leads through
 * `LINES_REPRESENT_ANIMATION` to `FINAL_STEP`.
 */
#include "slots/engine/states/SlotStateMachine.h"

#include "slots/engine/SlotConstants.h"

// The header declares this instantiation `extern`, so the files that include it link against this
// one.
template class Core::BaseStateMachine<SlotsEngine::SlotStateTrigger, SlotsEngine::SlotStateName>;

namespace SlotsEngine {

using enum SlotStateName;
using On = SlotStateTrigger;

const std::vector<SlotStateObject> SlotStateMachine::AVAIBLE_STATES{
    {IDLE, {{On::START_SPIN, PRE_START}, {On::SPIN_BUTTON, PRE_START}}},
    {PRE_START, {{On::DO_START_SPIN, STARTING}, {On::NOT_START_SPIN, IDLE}}},
    {STARTING, {{On::SPIN_STARTED, SPINNING}}},
    {SPINNING, {{On::STOP_SPIN, STOPPING}}},
    {STOPPING, {{On::SPIN_STOPPED, NEXT_STEP}}},
    {PRE_WIN_ANIMATION, {{On::PRE_WIN_ANIMATED, ALL_LINES_ANIMATION}}},
    {ALL_LINES_ANIMATION,
     {{On::ALL_LINES_ANIMATED, EMOTIONS},
      {On::SPIN_BUTTON, EMOTIONS},
      {On::SKIP_LINES_ANIMATION, EMOTIONS},
      {On::SKIP_ACTIONS, EMOTIONS}}},
    {ONE_LINE_ANIMATION,
     {{On::LINES_ANIMATED, AFTER_WIN_ANIMATION},
      {On::SKIP_LINES_ANIMATION, AFTER_WIN_ANIMATION},
      {On::SPIN_BUTTON, AFTER_WIN_ANIMATION},
      {On::SKIP_ACTIONS, AFTER_WIN_ANIMATION},
      {On::ALL_ACTIONS_PROCESSED, AFTER_WIN_ANIMATION}}},
    {AFTER_WIN_ANIMATION, {{On::AFTER_WIN_ANIMATED, NEXT_STEP}, {On::RESPIN, RESPIN}}},
    {LINES_REPRESENT_ANIMATION,
     {{On::START_SPIN, STARTING},
      {On::ALL_ACTIONS_PROCESSED, FINAL_STEP},
      {On::SKIP_ACTIONS, FINAL_STEP},
      {On::SPIN_BUTTON, FINAL_STEP}}},
    {NEXT_STEP, {{On::START_NEXT_STEP, PRE_WIN_ANIMATION}, {On::ALL_STEPS_PROCESSED, LINES_REPRESENT_ANIMATION}}},
    {FINAL_STEP, {{On::ALL_ACTIONS_PROCESSED, IDLE}, {On::HOLD, HOLD}, {On::FORCE_SPIN, PRE_START}}},
    {RESPIN, {{On::START_SPIN, STARTING}}},
    {EMOTIONS, {{On::EMOTIONS_COMPLETE, ONE_LINE_ANIMATION}, {On::SPIN_BUTTON, ONE_LINE_ANIMATION}}},
    {HOLD, {}},
};

// Uses the enum's value as an index into the table, so rows and `SlotStateName` must keep the same
// order: `FINAL_STEP` is 11, and row 11 is its own.
SlotStateMachine::SlotStateMachine() : BaseStateMachine(AVAIBLE_STATES[static_cast<size_t>(FINAL_STEP)]) {
    LogChannel = SlotsLoggerChannels::SlotStateMachine;
    for (const SlotStateObject& state : AVAIBLE_STATES) AddState(state);
}

}  // namespace SlotsEngine
