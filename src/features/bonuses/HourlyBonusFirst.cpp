/*
 * Runs a prize spin whose button is tied to a light animation. An unlock from the
 * BonusItemController turns the bulbs on, and the end of their animation calls SpinBtnActivator,
 * which sets the button and the unlock panel together. SlotAllLinesAnimation sums the reward,
 * spends the bonus unless there is a respin, and pays. SlotEmotions then offers the button again
 * or turns the bulbs off and waits for them. HasRespin links these two steps, and isSpent_ keeps
 * the cooldown to one start per spin.
 */
#include "features/bonuses/HourlyBonusFirst.h"

#include "core/GameCore.h"
#include "core/sound/SoundManager.h"
#include "engine/objects/World.h"
#include "engine/text/Text.h"
#include "engine/widgets/Button.h"
#include "features/bonuses/BonusItemController.h"
#include "features/bonuses/LightArrayComponent.h"
#include "lobby/effects/CounterTextComponent.h"
#include "server/account/UserController.h"
#include "slots/engine/SlotMainData.h"
#include "slots/engine/spin/RewardCalculators.h"
#include "slots/view/hud/SlotUIController.h"
#include "slots/view/sound/SlotSounds.h"
#include "util/log/AppLogger.h"
#include "util/text/StringUtils.h"

namespace Features {
namespace {

using Core::RewardType;
using SlotsEngine::SlotMainData;

constexpr float kCountVolume = 0.3f;  // of the effects' volume

struct Sums {
    int64_t Coins = 0;
    int64_t Gems = 0;
    int64_t Multiply = 0;
    int64_t Respin = 0;
};

// Icons of a kind are added up, multipliers too: a 2 and a 3 give 5, not 6. Reward types without a
// case are ignored.
Sums SumUp(const SlotsEngine::BaseSlotReward& reward) {
    Sums sums;
    for (const SlotsEngine::IconReward& icon : reward.Icons) {
        switch (icon.RewardType) {
            case RewardType::Coins: sums.Coins += icon.Win; break;
            case RewardType::Gems: sums.Gems += icon.Win; break;
            case RewardType::Multiply: sums.Multiply += icon.Win; break;
            case RewardType::Respin: sums.Respin += icon.Win; break;
            default: break;
        }
    }
    return sums;
}

}  // namespace

void HourlyBonusFirst::SetShown(const Ref<SceneObject>& object, bool shown) const {
    if (object) object->SetActive(shown);
}

void HourlyBonusFirst::OnStart() {
    if (CoinsWin) coinsWinCounter_ = CoinsWin->Object().Find<View::CounterTextComponent>();
    if (GemsWin) gemsWinCounter_ = GemsWin->Object().Find<View::CounterTextComponent>();
    for (const auto& counter : {coinsWinCounter_, gemsWinCounter_}) {
        // The count sound loops, so a counter that finishes has to stop it; whichever finishes
        // first does.
        if (counter) counter->OnComplete.Add(Bind(this, &HourlyBonusFirst::StopWinSound));
    }
}

void HourlyBonusFirst::Init() {
    BaseSlotController::Init();
    SlotMainData::Instance()->IsFreeBet = true;
    bonusItem_ = Engine::FindInScene<BonusItemController>();
    if (bonusItem_) {
        bonusItem_->OnBonusUnlocked.AddOnce(Bind(this, &HourlyBonusFirst::OnBonusUnlocked));
    } else {
        Core::AppLogger::LogError("HourlyBonusFirst: the scene has no BonusItemController");
    }
    SlotComponents().SlotUI->SpinButton->Object().SetActive(false);
    if (LightArray) LightArray->AnimationFinished.AddOnce(Bind(this, &HourlyBonusFirst::SpinBtnActivator));
    SetShown(SpinBtnDisabled, true);
    SetShown(WinPanel, false);
    // Sets the locked state directly instead of waiting for an animation to end, and passes it on
    // to the unlock panel.
    SpinBtnActivator(false);
    if (LightArray) LightArray->SetActive(false);
}

void HourlyBonusFirst::DoUpdate() {
    // Stopped ahead of the base update, so that the update does not start out with autospin on.
    if (SlotComponents().IsAutospinOn()) SlotComponents().StopAutospin();
    BaseSlotController::DoUpdate();
}

void HourlyBonusFirst::SpinBtnActivator(bool isActive) {
    SlotComponents().SlotUI->SpinButton->Object().SetActive(isActive);
    SetShown(SpinBtnDisabled, !isActive);
    // The panel gets the same state as the button: lit hides the countdown and the unlock button,
    // dark brings them back.
    if (bonusItem_) bonusItem_->ActivateBonus(isActive);
}

void HourlyBonusFirst::OnBonusUnlocked() {
    if (LightArray) LightArray->SetActive(true);
}

void HourlyBonusFirst::SpinStarting() {
    // Each spin, a respin included, may spend the bonus once. The button is hidden by hand below,
    // because SpinBtnActivator(false) would also bring up the countdown during the spin.
    isSpent_ = false;
    SlotComponents().SlotUI->SpinButton->Object().SetActive(false);
    SetShown(SpinBtnDisabled, true);
    SetShown(SlotShadow, false);
    SetShown(WinPanel, false);
    BaseSlotController::SpinStarting();
}

void HourlyBonusFirst::SlotAllLinesAnimation() {
    Instance()->UnlockIconsBeforeLinesAnim();
    const SlotsEngine::SpinStepModel* step = SlotMainData::Instance()->SpinResult.GetCurrentStep();
    const auto* reward = step ? step->Rewards.GetReward<SlotsEngine::MiniSlotRewardCalculator>() : nullptr;
    // Without a reward nothing is paid here, and the bonus is spent later, in SlotEmotions.
    if (!reward) return;

    Sums sums = SumUp(*reward);
    HasRespin = sums.Respin > 0;
    // Without a multiplier the sum is 0 and the amounts stay as they are. With 100 coins, 5 gems
    // and multipliers of 2 and 3, the prize is 500 coins and 25 gems.
    if (sums.Multiply >= 1) {
        sums.Coins *= sums.Multiply;
        sums.Gems *= sums.Multiply;
    }
    // The spent bonus goes to the server ahead of the wallet, so that no moment has the prize paid and the play
    // unspent.
    if (!HasRespin) SpendBonus();
    Pay({.Coins = sums.Coins, .Gems = sums.Gems});
}

void HourlyBonusFirst::Pay(const Prize& prize) {
    const bool hasCoins = prize.Coins >= 1;
    const bool hasGems = prize.Gems >= 1;
    Core::UserController& user = *Core::Game().User;
    if (hasCoins) user.SetCoins(user.Coins() + prize.Coins);
    if (hasGems) user.SetGems(user.Gems() + prize.Gems);
    // Both balances are set before the one sync, so the coins and gems of a prize go out together.
    if (hasCoins || hasGems) user.SyncForce();

    // Shown first, so that the counters on the panel have woken up.
    SetShown(WinPanel, hasCoins || hasGems);
    SetShown(GemsWinHolder, hasGems);
    // A win of gems alone must not show the coins of the one before.
    ShowAmount(CoinsWin, coinsWinCounter_, hasCoins ? prize.Coins : 0);
    // The loop is ended by a counter's completion or by OnDestroy, so it is not started when there
    // is no coin counter to finish it.
    if (hasCoins && coinsWinCounter_) {
        Core::Sound().PlaySfx(SlotsEngine::SlotSoundIds::BigWinCoinsCount,
                              {.Volume = kCountVolume * Core::Sound().SfxVolume, .Loop = true});
    }
    if (hasGems) ShowAmount(GemsWin, gemsWinCounter_, prize.Gems);
}

void HourlyBonusFirst::ShowAmount(const Ref<Engine::Text>& text, const Ref<View::CounterTextComponent>& counter,
                                  int64_t amount) {
    // The counter takes precedence; the plain text is written only when there is none.
    if (counter) return counter->SetText(amount, true);
    if (text) text->SetText(Core::StringUtils::NumberOrBlank(amount));
}

void HourlyBonusFirst::SpendBonus() {
    // Reads the old flag and sets it in one step. SlotAllLinesAnimation and SlotEmotions can both
    // get here in the same spin, and the second call returns without starting another cooldown.
    if (std::exchange(isSpent_, true)) return;
    if (bonusItem_) bonusItem_->StartNewCooldown();
}

void HourlyBonusFirst::SlotEmotions() {
    if (HasRespin) {
        // Cleared here so that a next spin without a reward, which does not set it, is not taken
        // for another respin.
        HasRespin = false;
        // Called directly because the bulbs stay lit after a respin, so no animation ends that
        // would offer the button.
        SpinBtnActivator(true);
        return SlotEmotionsFinished();
    }
    // A spin that paid nothing has spent the bonus too.
    SpendBonus();
    if (!LightArray) return SlotEmotionsFinished();
    // Subscribed before the bulbs are turned off, so that the end of their animation cannot be
    // missed; the spin finishes only then.
    LightArray->AnimationFinished.AddOnce(Bind(this, &HourlyBonusFirst::AfterSpinLightArrayAnimationFinished));
    LightArray->SetActive(false);
}

void HourlyBonusFirst::AfterSpinLightArrayAnimationFinished(bool /*isActive*/) {
    // The same event also follows the next lighting of the bulbs, which must not finish a spin.
    LightArray->AnimationFinished.Remove(Bind(this, &HourlyBonusFirst::AfterSpinLightArrayAnimationFinished));
    SlotEmotionsFinished();
}

void HourlyBonusFirst::StopWinSound() {
    Core::Sound().StopSfx(SlotsEngine::SlotSoundIds::BigWinCoinsCount);
}

void HourlyBonusFirst::OnDestroy() {
    SetShown(WinPanel, false);
    if (bonusItem_) bonusItem_->OnBonusUnlocked.Remove(Bind(this, &HourlyBonusFirst::OnBonusUnlocked));
    // Leaving while the coins count up must not leave the count sound looping.
    if (Core::GameCore::Active()) StopWinSound();
    BaseSlotController::OnDestroy();
}

}  // namespace Features
