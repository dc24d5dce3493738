/*
 * Plays the big win's sounds while the popup lives, and tells the slot's state machine when it
 * closes.
 */
#include "lobby/popups/BaseBigWinController.h"

#include "core/GameCore.h"
#include "core/sound/SoundManager.h"
#include "slots/engine/control/SlotMain.h"
#include "slots/view/sound/SlotSounds.h"

namespace SlotsEngine {

void BaseBigWinController::ClosePopup(bool withSound) {
    // The popup can also close with no slot active, and then no trigger is fired.
    if (SlotMain::Active()) SlotMain::Instance()->StateMachine->Fire(SlotStateTrigger::EMOTIONS_COMPLETE);
    BaseClickableCountPopup::ClosePopup(withSound);
}

void BaseBigWinController::OnCreate() {
    BaseClickableCountPopup::OnCreate();
    Core::Sound().PlaySfx(SlotSoundIds::BigWin);
    Core::Sound().PlaySfx(SlotSoundIds::BigWinCoinsCount, {.Loop = true});
}

void BaseBigWinController::OnDestroy() {
    if (Core::GameCore::Active()) {
        Core::Sound().StopSfx(SlotSoundIds::BigWin);
        // The counting sound loops, so it would play on after the popup if it were not stopped.
        Core::Sound().StopSfx(SlotSoundIds::BigWinCoinsCount);
    }
    BaseClickableCountPopup::OnDestroy();
}

}  // namespace SlotsEngine
