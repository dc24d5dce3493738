#include "slots/view/bonus/BonusGameStarter.h"

#include "core/scenes/LoadScene.h"
#include "core/timers/IDelayedCallService.h"
#include "slots/engine/SlotMainData.h"
#include "slots/view/icons/SoundIcons.h"

namespace SlotsEngine {

BonusGameStarter::BonusGameStarter(std::string slotId) : slotId_(std::move(slotId)) {
    SlotMainData& data = *SlotMainData::Instance();
    const BaseAdditionalConfig& config = data.SlotModel->AdditionalConfig;
    data.BonusGameState.Balance = config.Bonus;
    data.BonusGameState.UserData->SetCurrentWin(data.Win());
    data.BonusGameState.InBonus = true;
    data.SyncSlotUserData();

    const float seconds = animatedIcons_.Animate<IconBonus>(config.SpecialIcons.BonusIcons);
    if (animatedIcons_.IsEmpty()) {
        OpenGame();
    } else {
        Core::Timers().DelayedCall(seconds, Bind(this, &BonusGameStarter::OpenGame));
    }
}

void BonusGameStarter::OpenGame() {
    animatedIcons_.Stop();
    Core::LoadScene::BonusGame(slotId_);
}

}  // namespace SlotsEngine
