/*
 * Counts spins towards a mission's goal by hooking a handler to the slot's SPINNING state once the
 * base mission has been injected.
 */
#include "features/missions/types/SpinMissions.h"

#include "slots/engine/SlotMainData.h"

namespace SlotsEngine::Missions {

void DoNSpinsMission::Inject() {
    CountingMission::Inject();
    Subscribe(SlotStates::SPINNING, Bind(this, &DoNSpinsMission::OnSpin));
}

void DoNSpinsMission::OnSpin() {
    const BaseSpinResult& spin = Slot().SpinResult;
    // A result of fewer than two steps counts whatever CurrentStep holds; with three steps, step 0
    // adds one and steps 1 and 2 add nothing.
    const bool isFirstStep = spin.NumSteps() < 2 || spin.CurrentStep == 0;
    if (isFirstStep && !Slot().FreespinModel().IsFreespins) Add(1);
}

void DoMaxBetNTimesMission::Inject() {
    CountingMission::Inject();
    Subscribe(SlotStates::SPINNING, Bind(this, &DoMaxBetNTimesMission::AddBets));
}

void DoMaxBetNTimesMission::AddBets() {
    if (IsMaxBet()) Add(1);
}

void FreeMaxBetNTimesMission::Inject() {
    DoMaxBetNTimesMission::Inject();
    GiveFreeMaxBet();
}

}  // namespace SlotsEngine::Missions
