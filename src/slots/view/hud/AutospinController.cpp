/*
 * Turns a long press of the spin button into autospin, and ends it on a click of the stop button
 * or when free spins are due. A press stores its start time, updates compare it with the hold
 * time, and a release clears it. `SetAutospins` keeps the flag, the events, the screen's sleep
 * mode and the two buttons in step.
 */
#include "slots/view/hud/AutospinController.h"

#include "engine/base/Clock.h"
#include "engine/widgets/Button.h"
#include "slots/engine/SlotMainData.h"
#include "slots/view/hud/SlotUIController.h"

namespace SlotsEngine {

void AutospinController::Init() {
    BaseAutospinController::Init();
    if (const Ref<Engine::Button> stop = Hud().StopAutoSpinButton) {
        stop->OnClick.Add(Bind(this, &AutospinController::AutoSpinButtonDown));
    }
}

void AutospinController::SpinButtonDown() {
    spinButtonHoldStart_ = Engine::Clock::GameTime();
}

// Hiding the button under the finger releases it, and that release starts the first spin.
void AutospinController::OnUpdate() {
    // With a hold time of 1.5, a press at 10.0 starts autospin at the first update after 11.5.
    if (!spinButtonHoldStart_ || Engine::Clock::GameTime() <= *spinButtonHoldStart_ + Hud().SpinButtonHoldTime) return;
    spinButtonHoldStart_.reset();
    SetAutospins(true);
}

void AutospinController::SetAutospins(bool enable) {
    IsAutospinEnabled = enable;
    (enable ? OnAutoSpinStarts : OnAutoSpinEnds).Raise();
    SetScreenSleepMode(enable);
    // Before `Init` there is no console to reach, so the buttons are left alone.
    if (!Inited()) return;

    Hud().SpinButton->Object().SetActive(!enable);
    if (enable) ShowButtonFace(*Hud().SpinButton, true);
    if (Hud().StopAutoSpinButton) Hud().StopAutoSpinButton->Object().SetActive(enable);
}

void AutospinController::DoSpin() {
    const FreespinModel& freespins = SlotMainData::Instance()->FreespinModel();
    // Autospin goes off first, so the base call finds the flag false and presses nothing.
    if (freespins.Freespins() != 0 || freespins.IsFreespins) SetAutospins(false);
    BaseAutospinController::DoSpin();
}

}  // namespace SlotsEngine
