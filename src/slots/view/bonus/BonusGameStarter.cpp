/*
 * Records a won bonus game in the slot's shared data, then opens it once the bonus icons have
 * played. The record carries all that the opening needs, so that no longer depends on this object.
 */
#include "slots/view/bonus/BonusGameStarter.h"

#include "core/timers/IDelayedCallService.h"
#include "slots/engine/SlotMainData.h"
#include "slots/view/icons/SoundIcons.h"

namespace SlotsEngine {

BonusGameStarter::BonusGameStarter(std::string slotId) {
    SlotMainData& data = *SlotMainData::Instance();
    const BaseAdditionalConfig& config = data.SlotModel->AdditionalConfig;
    BonusGameModel& bonus = data.BonusGameState;
    bonus.Balance = config.Bonus;
    bonus.UserData->SetCurrentWin(data.Win());
    bonus.InBonus = true;
    bonus.IsOwed = true;
    bonus.IsOpened = false;
    bonus.IsSlotLeft = false;
    bonus.SlotId = std::move(slotId);
    // Comes after every field is set and before the animation, so what is synced already shows the
    // game as owed.
    data.SyncSlotUserData();

    const float seconds = animatedIcons_.Animate<IconBonus>(config.SpecialIcons.BonusIcons);
    // With no icon to animate there is nothing to wait for.
    if (animatedIcons_.IsEmpty()) {
        data.OpenOwedBonusGame();
        return;
    }
    // Bound to the slot's data, which outlives the slot's scene while the game is owed.
    Core::Timers().DelayedCall(seconds, Bind(this, &BonusGameStarter::StopIcons));
    Core::Timers().DelayedCall(seconds, Bind(&data, &SlotMainData::OpenOwedBonusGame));
}

}  // namespace SlotsEngine
