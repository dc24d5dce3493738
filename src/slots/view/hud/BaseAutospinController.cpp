/*
 * Links automatic spinning to the slot's state machine and to the spin button. `Init` subscribes
 * virtual handlers that by default lead to `DoSpin`, which presses spin only while autospin is on.
 */
#include "slots/view/hud/BaseAutospinController.h"

#include "core/scenes/ScreenManager.h"
#include "engine/widgets/Button.h"
#include "slots/engine/SlotMainData.h"
#include "slots/engine/control/SlotComponents.h"
#include "slots/engine/control/SlotMain.h"
#include "slots/view/hud/SlotUIController.h"

namespace SlotsEngine {

void BaseAutospinController::Init() {
    // Must come first: `Components()` and `Hud()` dereference it, and `Inited()` tests it.
    slotComponents_ = SlotMain::Instance()->SlotComponents;

    SlotStateMachine& machine = *Components().StateMachine;
    machine.Subscribe(SlotStates::IDLE, Bind(this, &BaseAutospinController::OnIdle));
    machine.Subscribe(SlotStates::ONE_LINE_ANIMATION, Bind(this, &BaseAutospinController::OnOneLineAnimation));
    machine.Subscribe(SlotStates::LINES_REPRESENT_ANIMATION,
                      Bind(this, &BaseAutospinController::OnLinesRepresentAnimation));

    Hud().SpinButton->OnDown.Add(Bind(this, &BaseAutospinController::SpinButtonDown));
    Hud().SpinButton->OnUp.Add(Bind(this, &BaseAutospinController::SpinButtonUp));
}

SlotUIController& BaseAutospinController::Hud() const {
    return *Components().SlotUI;
}

void BaseAutospinController::OnOneLineAnimation() {
    const SpinStepModel* step = SlotMainData::Instance()->SpinResult.GetCurrentStep();
    // With `WaitsForLoneLine` set, one payline holds the spin back; two paylines, or no current
    // step, do not.
    const bool waits = WaitsForLoneLine && step && step->Paylines.size() == 1;
    if (IsAutospinEnabled && !waits) DoSpin();
}

void BaseAutospinController::DoSpin() {
    if (!IsAutospinEnabled) return;
    // The flag is public and can be set without this call, so each automatic spin asks for it
    // again.
    SetScreenSleepMode(true);
    Components().SlotController->ClickSpin();
}

void BaseAutospinController::SetScreenSleepMode(bool neverSleep) {
    holdsScreenAwake_ = neverSleep;
    neverSleep ? Core::ScreenManager::NeverScreenSleep() : Core::ScreenManager::EnableScreenSleep();
}

void BaseAutospinController::OnDestroy() {
    // A controller that does not hold the screen awake leaves the sleep mode as it is.
    if (holdsScreenAwake_) Core::ScreenManager::EnableScreenSleep();
}

}  // namespace SlotsEngine
