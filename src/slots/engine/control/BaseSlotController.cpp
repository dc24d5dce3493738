/*
 * Carries a spin through the slot's states by firing triggers at the state machine, at once or
 * from a callback. A new spin is charged in SpinPreStart, computed through GetSpinData and put on
 * the reels by SetCombination; then each step's win is shown, and the last one leads to
 * CheckAfterSpinActions or a bonus game. The result, bet and shown win are shared through
 * SlotMainData. Steps that call Instance() go to the controller it returns rather than straight to
 * the method here.
 */
#include "slots/engine/control/BaseSlotController.h"

#include <stdexcept>

#include "core/GameCore.h"
#include "core/popups/PopupManager.h"
#include "core/sound/SoundManager.h"
#include "lobby/popups/BaseBigWinController.h"
#include "server/account/UserController.h"
#include "slots/engine/SlotMainData.h"
#include "slots/engine/control/SlotMain.h"
#include "slots/engine/spin/SpinController.h"
#include "slots/view/bonus/BonusGameStarter.h"
#include "slots/view/freespins/BaseFreespinController.h"
#include "slots/view/hud/SlotUIController.h"
#include "slots/view/reels/SlotReelGroup.h"
#include "slots/view/reels/motion/ScatterSimpleMoveController.h"
#include "slots/view/sound/SlotSounds.h"
#include "slots/view/wins/BaseLinesAnimator.h"

namespace SlotsEngine {
namespace {

using enum SlotStateTrigger;

constexpr float kQuickStopSoundDelay = 0.2f;  // seconds

SlotMainData& Data() {
    return *SlotMainData::Instance();
}

BaseSpinResult& Spin() {
    return Data().SpinResult;
}

bool InFreespins() {
    return Data().FreespinModel().IsFreespins;
}

/// A press may fall between the change of state and its announcement, when nothing runs yet.
void Skip(AnimationSequence& sequence) {
    // SkipAll on an idle sequence would log an error.
    if (sequence.IsAnimationStarted()) sequence.SkipAll();
}

}  // namespace

BaseSlotController::BaseSlotController() = default;
BaseSlotController::~BaseSlotController() = default;

void BaseSlotController::Init() {
    slotComponents_.SlotUI->OnSpinButton.Add(Bind(this, &BaseSlotController::ClickSpinBtn));
}

// A resting state alone is not enough: steps left to show, a bonus game or free spins still to
// play keep the spin unfinished.
bool BaseSlotController::IsFinished() {
    if (!Spin().IsLastStep() || Spin().GameState.HasBonus || slotComponents_.FreespinController->HasSpinsToPlay()) {
        return false;
    }
    return IsState(SlotStates::IDLE) || IsState(SlotStates::FINAL_STEP) ||
           IsState(SlotStates::LINES_REPRESENT_ANIMATION);
}

void BaseSlotController::Fire(SlotStateTrigger trigger) {
    slotComponents_.StateMachine->Fire(trigger);
}

bool BaseSlotController::IsState(SlotStateName state) const {
    return slotComponents_.StateMachine->IsState(state);
}

// The spin button

void BaseSlotController::ClickSpin() {
    // One button has several jobs: it stops moving reels early, skips a running feature animation,
    // and in other states is passed on as SPIN_BUTTON.
    switch (slotComponents_.StateMachine->State().Name) {
        case SlotStates::STARTING:
        case SlotStates::SPINNING:
        case SlotStates::STOPPING: return Instance()->QuickStop();
        case SlotStates::PRE_WIN_ANIMATION: return Instance()->SkipPreWinAnimation();
        case SlotStates::AFTER_WIN_ANIMATION: return Instance()->SkipAfterWinAnimation();
        default: return Fire(SPIN_BUTTON);
    }
}

void BaseSlotController::QuickStop() {
    for (const Ref<BaseReel>& reel : slotComponents_.ReelGroup->Reels) {
        // Reels with another kind of mover run on as before, yet the flag below is set whatever
        // the movers are.
        if (const auto mover = reel->RotateController.As<ScatterSimpleMoveController>()) mover->QuickStop();
    }
    hasQuickStop_ = true;
}

void BaseSlotController::SkipPreWinAnimation() {
    Skip(slotComponents_.PreWinAnimators);
}

void BaseSlotController::SkipAfterWinAnimation() {
    Skip(slotComponents_.AfterWinAnimators);
}

void BaseSlotController::SkipFinalStep() {
    Fire(ALL_ACTIONS_PROCESSED);
}

// From the bet to the landing

void BaseSlotController::SpinPreStart() {
    // The order matters: a hold refuses free spins too, while leaving the slot refuses only spins
    // that cost coins, because free ones have started by then.
    if (SlotMain::Instance()->IsHeld()) return RefuseSpin();
    if (InFreespins() || Data().IsFreeBet) return StartSpin(0);
    if (SlotMain::Instance()->IsLeaving()) return RefuseSpin();

    const int64_t price = Data().TotalBet();
    // The price is captured, so the amount remembered for a refund is the one charged, even if the
    // bet changes in the meantime. A bet of 5 on 20 lines costs 100.
    Core::Game().User->SpendCoins(price, Bind(this, [this, price] { StartSpin(price); }),
                                  Bind(this, &BaseSlotController::RefuseSpin));
}

void BaseSlotController::StartSpin(int64_t charged) {
    // Stays 0 for a free spin, so a failure then refunds nothing.
    chargedForSpin_ = charged;
    Instance()->LockUnlockIconsBeforeSpin();
    Fire(DO_START_SPIN);
}

void BaseSlotController::RefuseSpin() {
    slotComponents_.StopAutospin();
    Fire(NOT_START_SPIN);
}

void BaseSlotController::SpinStarting() {
    if (Data().Bet() <= 0) Data().SetBet(1);
    Instance()->GetSpinCombination();
    Fire(SPIN_STARTED);
}

void BaseSlotController::GetSpinCombination() {
    // Between the steps of a spin that is already computed, the next window comes from the stored
    // result; a new spin is computed only when no step is left.
    if (Spin().GetCurrentStep() && !Spin().IsLastStep()) return Instance()->SetCombination();
    Core::Timers().DoInMainThread(Bind(this, &BaseSlotController::GetSpinData));
}

void BaseSlotController::GetSpinData() {
    const auto showFirstStep = [this] {
        if (Spin().Steps.empty()) throw std::runtime_error("Error spin processing");
        Instance()->SetCombination();
    };
    SlotMain::Instance()->Spin->DoSpin(Bind(this, showFirstStep), Bind(this, &BaseSlotController::RefundBet));
}

void BaseSlotController::RefundBet() {
    Core::UserController& user = *Core::Game().User;
    // The exchange clears the charge, so after a spin of 100 the first call returns 100 and a
    // second one returns 0.
    user.SetCoins(user.Coins() + std::exchange(chargedForSpin_, 0));
}

void BaseSlotController::SetCombination() {
    // The lock hook runs before the next step is fetched, and is passed over for single-step spins
    // and while CurrentStep is still negative.
    if (Spin().NumSteps() > 1 && Spin().CurrentStep >= 0) Instance()->LockIconsOnNextStep();
    if (const SpinStepModel* step = Spin().GetNextStep(*Data().UserData)) {
        slotComponents_.ReelGroup->SetCombination(step->Reels);
    }
}

void BaseSlotController::SlotSpinning() {
    // Only the first step of a spin outside a series clears the win. Later steps and free spins
    // add to it: payouts of 50 and 30 show 50, then 80.
    if (!InFreespins() && Spin().CurrentStep <= 0) Data().SetWin(0);
}

void BaseSlotController::SpinStopping() {
    // Reading the flag also clears it, so one quick stop gives one sound and the next spin starts
    // without it.
    if (!std::exchange(hasQuickStop_, false)) return;
    Core::Timers().DelayedCall(kQuickStopSoundDelay, Bind(this, [] { Core::Sound().PlaySfx(SlotSoundIds::ReelStop); }));
}

// Showing a step

void BaseSlotController::SlotNextStep() {
    const SpinStepModel* step = Spin().GetCurrentStep();
    // PaylinesAnimated is set in AllAfterWinAnimationComplete, so a step that has been shown is
    // not shown again.
    Fire(step && !step->PaylinesAnimated ? START_NEXT_STEP : ALL_STEPS_PROCESSED);
}

void BaseSlotController::PreWinAnimation() {
    slotComponents_.PreWinAnimators.Start(Bind(Instance(), &ISlotController::AllPreWinAnimationComplete));
}

void BaseSlotController::AllPreWinAnimationComplete() {
    Fire(PRE_WIN_ANIMATED);
}

void BaseSlotController::SlotAllLinesAnimation() {
    Instance()->UnlockIconsBeforeLinesAnim();
    if (const SpinStepModel* step = Spin().GetCurrentStep()) Data().SetWin(Data().Win() + step->Payout);
}

void BaseSlotController::SlotEmotions() {
    const SpinStepModel* step = Spin().GetCurrentStep();
    if (step && step->Paylines.size() > 1 && !Spin().IsLastStep()) {
        // CheckAfterSpinActions reads the same flag, and takes it as a wish to spin on.
        slotComponents_.LinesAnimator->SkipOneLinesAnimation = true;
    }
    Instance()->IsNotBigWin() ? Instance()->SlotEmotionsFinished() : Instance()->CreateBigWinPopup();
}

bool BaseSlotController::IsNotBigWin() {
    // Judged once, on the sum of all steps: with a multiplier of 10 and a total bet of 100, a win
    // of 1000 is big and 999 is not.
    return !Spin().IsLastStep() || InFreespins() || Data().Win() < Data().SlotModel->BigWinMult * Data().TotalBet();
}

void BaseSlotController::CreateBigWinPopup() {
    const auto popup = BigWinTemplate ? Core::PopupManager::AddPopup(BigWinTemplate) : nullptr;
    // Without a template or a popup the emotions count as finished, so the spin still moves on.
    if (!popup) return Instance()->SlotEmotionsFinished();
    popup->SetWinAmount(Data().Win());
}

void BaseSlotController::SlotEmotionsFinished() {
    // A press that led into the current state is passed on, so it is not lost on the way to the
    // next spin.
    Fire(slotComponents_.StateMachine->TriggeredWith() == SPIN_BUTTON ? SPIN_BUTTON : EMOTIONS_COMPLETE);
}

void BaseSlotController::SlotAfterWinAnimation() {
    slotComponents_.AfterWinAnimators.Start(Bind(Instance(), &ISlotController::AllAfterWinAnimationComplete));
}

void BaseSlotController::AllAfterWinAnimationComplete() {
    SpinStepModel* step = Spin().GetCurrentStep();
    // Marked before the trigger is fired, because SlotNextStep decides by this mark.
    if (step) step->PaylinesAnimated = true;
    Fire(step && !Spin().IsLastStep() ? RESPIN : AFTER_WIN_ANIMATED);
}

void BaseSlotController::SlotRespin() {
    Fire(START_SPIN);
}

// After the last step. During a series the free-spin controller leaves these two states.

void BaseSlotController::LinesRepresentAnimation() {
    if (!Spin().GetCurrentStep() || !InFreespins()) Fire(ALL_ACTIONS_PROCESSED);
}

void BaseSlotController::FinalStep() {
    // The bonus game comes first, so PayWin in CheckAfterSpinActions is not reached for such a
    // spin.
    if (Spin().EndsInBonus()) return StartBonusGame();
    if (!InFreespins()) Instance()->CheckAfterSpinActions();
}

// The spin's win stays unpaid, and its free spins stored, until the slot has been built anew after the game.
void BaseSlotController::StartBonusGame() {
    slotComponents_.FreespinController->StoreAward();
    bonusGameStarter_ = std::make_unique<BonusGameStarter>(GetSlotId());
}

void BaseSlotController::CheckAfterSpinActions() {
    // Credited before CheckFS may begin a series, whose win is paid only at its end.
    Data().PayWin();
    // When free spins begin, no trigger is fired from here.
    if (slotComponents_.FreespinController->CheckFS()) return slotComponents_.StopAutospin();

    const bool spinsOn = slotComponents_.LinesAnimator->SkipOneLinesAnimation || slotComponents_.IsAutospinOn();
    // A hold outranks both autospin and the wish to spin on.
    Fire(SlotMain::Instance()->IsHeld() ? HOLD : spinsOn ? FORCE_SPIN : ALL_ACTIONS_PROCESSED);
}

}  // namespace SlotsEngine
