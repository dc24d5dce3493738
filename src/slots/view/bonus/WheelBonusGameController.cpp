/*
 * Turns a press into a spin and the end of the spin into the final panel. `StartBGMechanic` hands
 * the sector to the rotator, whose `RotationStoped` leads on to `OnEndBonusGameMechanic`. Leaving
 * takes a second step: `EndBonusGame` only shows the result, and a tap or a timer then calls the
 * base class's version.
 */
#include "slots/view/bonus/WheelBonusGameController.h"

#include "core/sound/SoundManager.h"
#include "core/timers/IDelayedCallService.h"
#include "engine/motion/Sequence.h"
#include "engine/text/Text.h"
#include "engine/widgets/Button.h"
#include "slots/view/bonus/IntriguedWheelRotator.h"
#include "util/text/StringUtils.h"

namespace SlotsEngine {

using Engine::Ease;
using Engine::Tween;

void WheelBonusGameController::OnStart() {
    BaseBonusGameController::OnStart();
    InitBG();
    ClickableLayer->OnClick.Add(Bind(this, &WheelBonusGameController::OnClickableLayerClicked));
    // This event comes after the rotator's other stop calls, and its `UnsubscribeAll` does not
    // clear it.
    WheelRotator->RotationStoped.Add(Bind(this, &WheelBonusGameController::OnEndBonusGameMechanic));
}

void WheelBonusGameController::InitBG() {
    if (TutorialDecor) TutorialDecor->SetActive(true);
    if (FinalPanel) FinalPanel->SetActive(false);
}

void WheelBonusGameController::ClickedBGButton(BGcase bgCase) {
    // The tail turns relative to where it is, so a press during the game would turn it further.
    if (IsBGPlaying) return;
    if (TutorialDecor) TutorialDecor->SetActive(false);

    const bool isRed = bgCase == BGcase::Red;
    RedLamp->SetActive(isRed);
    BlueLamp->SetActive(!isRed);
    const Ref<SceneObject>& tail = isRed ? RedTail : BlueTail;
    tail->SetActive(true);
    Tween::Rotate(tail, EndRoatatePosition, Duration).SetRelative().SetEase(Ease::OutCirc);
    Core::Timers().DelayedCall(Delay, Bind(this, &WheelBonusGameController::TurnONTail));

    BaseBonusGameController::ClickedBGButton(bgCase);
}

void WheelBonusGameController::TurnONTail() {
    RedTail->SetActive(true);
    BlueTail->SetActive(true);
}

void WheelBonusGameController::StartBGMechanic(int sector) {
    BaseBonusGameController::StartBGMechanic(sector);
    WheelRotator->RotateWheelTo(sector);
}

void WheelBonusGameController::EndBonusGame() {
    Core::Sound().PlaySfx("BG_FinalPopupAppear");
    Core::Timers().DelayedCall(Delay + Delta, Bind(this, &WheelBonusGameController::OnClickableLayerClicked));

    FinalPanel->SetActive(true);
    BetFinalField->SetText(Core::StringUtils::NumberOrBlank(GetBonusGameValidBet()));
    const auto slide = [this](const Ref<SceneObject>& object, Engine::Vec3 way, Ease ease) {
        return Tween::Move(object, way, Duration).SetRelative().SetSnapping(Snapping).SetEase(ease);
    };
    // One after the other, `Duration` each. The moves are relative, so the scene must place
    // `FinalPanel` at `MoveBy` from where it is to rest.
    Engine::Sequence(this)
        .Append(slide(SlotObject, MoveBy, Ease::InBack))
        .Append(slide(FinalPanel, -MoveBy, Ease::OutBack));
}

void WheelBonusGameController::OnClickableLayerClicked() {
    // After a tap the timer is still pending, and would end the game a second time.
    Core::Timers().RemoveDelayedCallsTo(Bind(this, &WheelBonusGameController::OnClickableLayerClicked));
    BaseBonusGameController::EndBonusGame();
}

}  // namespace SlotsEngine
