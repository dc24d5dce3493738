/*
 * Turns state changes into controller work: a table pairs states with operations, and on start
 * each pair becomes a subscription to the state machine. The final step is also called once
 * through a timer with no delay, after the subscriptions are made.
 */
#include "slots/engine/control/SlotMediator.h"

#include <utility>

#include "core/GameCore.h"
#include "slots/engine/control/SlotMain.h"

namespace SlotsEngine {
namespace {

using Operation = void (ISlotController::*)();

// A state without a row calls nothing on the controller. The pointers are to virtual methods, so a
// layer's override is what runs: entering `PRE_START` calls `SpinPreStart` on the outermost layer.
constexpr std::pair<SlotStateName, Operation> kOperations[] = {
    {SlotStates::IDLE, &ISlotController::SlotIdle},
    {SlotStates::PRE_START, &ISlotController::SpinPreStart},
    {SlotStates::STARTING, &ISlotController::SpinStarting},
    {SlotStates::SPINNING, &ISlotController::SlotSpinning},
    {SlotStates::STOPPING, &ISlotController::SpinStopping},
    {SlotStates::NEXT_STEP, &ISlotController::SlotNextStep},
    {SlotStates::PRE_WIN_ANIMATION, &ISlotController::PreWinAnimation},
    {SlotStates::ALL_LINES_ANIMATION, &ISlotController::SlotAllLinesAnimation},
    {SlotStates::EMOTIONS, &ISlotController::SlotEmotions},
    {SlotStates::ONE_LINE_ANIMATION, &ISlotController::SlotOneLineAnimation},
    {SlotStates::AFTER_WIN_ANIMATION, &ISlotController::SlotAfterWinAnimation},
    {SlotStates::LINES_REPRESENT_ANIMATION, &ISlotController::LinesRepresentAnimation},
    {SlotStates::FINAL_STEP, &ISlotController::FinalStep},
    {SlotStates::RESPIN, &ISlotController::SlotRespin},
};

}  // namespace

void SlotMediator::OnStart() {
    const Ref<SlotMain> slot = SlotMain::Active() ? SlotMain::Instance() : nullptr;
    // The controller and the state machine must be set before this part starts; otherwise it
    // reports an error and subscribes to nothing.
    if (!slot || !slot->SlotController || !slot->StateMachine) return Core::Game().OnError(Core::AppFail::ScriptError);

    const auto calling = [&](Operation operation) {
        // `Instance()` is asked at the time of each call, not when subscribing.
        return Bind(this, [controller = slot->SlotController, operation] { (*controller->Instance().*operation)(); });
    };
    for (const auto& [state, operation] : kOperations) slot->StateMachine->Subscribe(state, calling(operation));
    // The machine starts in this state without announcing it.
    Core::Timers().DelayedCall(0, Callback<void()>(calling(&ISlotController::FinalStep)));
}

}  // namespace SlotsEngine
