/*
 * Feeds coins won into the shared count. Each Inject joins the slot through the base class and
 * then listens for one event: TotalWin, WinChanged or BonusGameFinished. The handler passes the
 * amount to Add, in some missions only under a condition, and Add also brings the record up to
 * date.
 */
#include "features/missions/types/CoinMissions.h"

#include "core/events/AppEvents.h"
#include "slots/engine/SlotMainData.h"

namespace SlotsEngine::Missions {

using Core::AppEvents;
using Core::Events;

void WinNCoinsMission::Inject() {
    CountingMission::Inject();
    Events().AddListenerOnce(AppEvents::TotalWin, Bind(this, &WinNCoinsMission::CollectCoins));
}

void WinNCoinsOnFreeSpinsMission::Inject() {
    CountingMission::Inject();
    Events().AddListenerOnce(AppEvents::TotalWin, Bind(this, &WinNCoinsOnFreeSpinsMission::CollectCoins));
}

void WinNCoinsOnFreeSpinsMission::CollectCoins(int64_t win) {
    if (Slot().FreespinModel().IsFreespins) Add(win);
}

void WinNCoinsOnRespinMission::Inject() {
    CountingMission::Inject();
    Events().AddListenerOnce(AppEvents::WinChanged, Bind(this, &WinNCoinsOnRespinMission::CollectCoins));
}

void WinNCoinsOnRespinMission::CollectCoins(int64_t win) {
    const BaseSpinResult& spin = Slot().SpinResult;
    // In a spin of three steps, wins reported at steps 1 and 2 count and those at step 0 do not.
    if (spin.NumSteps() > 1 && spin.CurrentStep > 0) Add(win);
}

void WinNCoinsInBonusGameMission::Inject() {
    CountingMission::Inject();
    Events().AddListenerOnce(AppEvents::BonusGameFinished, Bind(this, &WinNCoinsInBonusGameMission::Collect));
}

void WinNCoinsInBonusGameMission::Collect() {
    Add(Slot().BonusGameState.UserData->CurrentWin());
}

}  // namespace SlotsEngine::Missions
