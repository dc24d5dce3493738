/*
 * Drives an unlock panel from the state of an offer's strategy. The manager has to be set before
 * Init, which subscribes to the strategy and fills in the countdown and the price. After that the
 * strategy's events rewrite the countdown or hide the panel, and an unlock is passed on through
 * OnBonusUnlocked. ActivateBonus and StartNewCooldown work the other way and start the strategy's
 * timer after a played bonus.
 */
#include "features/bonuses/BonusItemController.h"

#include "core/GameCore.h"
#include "core/sound/SoundManager.h"
#include "engine/text/Text.h"
#include "engine/widgets/Button.h"
#include "features/offers/BaseOfferManager.h"
#include "slots/engine/control/BaseSlotController.h"

namespace Features {
namespace {

void SetShown(const Ref<Engine::Text>& text, bool shown) {
    if (text) text->Object().SetActive(shown);
}

void SetShown(const Ref<Engine::Button>& button, bool shown) {
    if (button) button->Object().SetActive(shown);
}

}  // namespace

void BonusItemController::OnCreate() {
    if (UnlockButton) {
        UnlockButton->OnClick.Add(Bind(this, &BonusItemController::ClickUnlock));
        SetShown(UnlockButton, false);
    }
    SetTimer(0);
    SetShown(Timer, false);
}

// Takes back both handlers that Init added, so that the strategy does not call a panel that is
// gone.
void BonusItemController::OnDestroy() {
    if (!bonusItemManager_) return;
    if (IOfferStrategy* strategy = Strategy()) {
        strategy->OnBonusUnlocked.Remove(Bind(this, &BonusItemController::BonusUnlocked));
        strategy->OnTimerUpdate.Remove(Bind(this, &BonusItemController::SetTimer));
    }
    bonusItemManager_->OnBonusUnload();
}

IOfferStrategy* BonusItemController::Strategy() const {
    return bonusItemManager_ ? bonusItemManager_->OfferStrategy() : nullptr;
}

bool BonusItemController::IsActive() const {
    const IOfferStrategy* strategy = Strategy();
    return strategy && strategy->IsActive();
}

void BonusItemController::Init() {
    if (const auto slot = Object().Find<SlotsEngine::BaseSlotController>()) slot->SetPromoId(PromoId);
    if (IOfferStrategy* strategy = Strategy()) {
        strategy->OnBonusUnlocked.AddOnce(Bind(this, &BonusItemController::BonusUnlocked));
        strategy->OnTimerUpdate.AddOnce(Bind(this, &BonusItemController::SetTimer));
        SetTimer(strategy->Cooldown());
        ShowPrice();
    }
    ActivateBonus(IsActive());
    // An unlock from before the subscription would go unheard, so an offer that is already active
    // is announced here. Listeners of OnBonusUnlocked must be attached before Init to hear it.
    if (IsActive()) BonusUnlocked();
}

void BonusItemController::ShowPrice() {
    if (UnlockTxt && bonusItemManager_)
        UnlockTxt->SetText(std::to_string(bonusItemManager_->UserData()->UnlockPrice()));
}

void BonusItemController::SetTimer(int seconds) {
    // Minutes run on past 59: 3725 seconds give 62:05.
    if (Timer) Timer->SetText(fmt::format("{:02}:{:02}", seconds / 60, seconds % 60));
}

void BonusItemController::ActivateBonus(bool isActive) {
    if (Strategy()) {
        if (!isActive && IsNewCoolDown) StartNewCooldown();
        SetShown(UnlockButton, !isActive);
    }
    SetShown(Timer, !isActive);
    // Cleared on activation too, so a played bonus is not charged a cooldown by some later
    // deactivation.
    IsNewCoolDown = false;
}

void BonusItemController::StartNewCooldown() {
    IsNewCoolDown = false;
    IOfferStrategy* strategy = Strategy();
    if (!strategy) return;
    strategy->StartTimer();
    bonusItemManager_->UserData()->SyncForce();
}

void BonusItemController::BonusUnlocked() {
    ShowPrice();
    OnBonusUnlocked.Raise();
    SetShown(Timer, false);
    SetShown(UnlockButton, false);
}

void BonusItemController::ClickUnlock() {
    IOfferStrategy* strategy = Strategy();
    if (!strategy) return;
    // Comparing the state before and after the click limits the sound to a click that itself made
    // the bonus active.
    const bool wasActive = IsActive();
    strategy->ClickUnlock();
    // Too few gems unlock nothing, and are answered by the shop instead.
    if (!wasActive && IsActive() && UnlockSound && Core::GameCore::Active()) Core::Sound().PlaySfx(UnlockSound);
}

}  // namespace Features
