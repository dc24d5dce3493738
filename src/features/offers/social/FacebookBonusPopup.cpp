/*
 * Offers a reward for linking a social account and sees that it is given once. InitOffer keeps the
 * popup open only for an unlinked player; FacebookClick starts the login, and its success event
 * pays through Pay and reveals the OK button. The collected mark on the offer's manager is what
 * stops a second payment.
 */
#include "features/offers/social/FacebookBonusPopup.h"

#include "core/GameCore.h"
#include "engine/widgets/Button.h"
#include "features/offers/BaseOfferManager.h"
#include "server/account/UserController.h"
#include "server/integrations/FacebookManager.h"

namespace Features {

using Core::Game;

namespace {

bool IsLinked() {
    return Game().User->HasSocialId();
}

}  // namespace

void FacebookBonusPopup::InitOffer() {
    // The game must be checked first, because IsLinked reads its user.
    if (Core::GameCore::Active() && !IsLinked()) return;
    if (Core::GameCore::Active()) return CloseCollected();
    ClosePopup(false);
}

void FacebookBonusPopup::OnStart() {
    if (FacebookBtn) {
        FacebookBtn->OnDown.Add(&ClickSound);
        FacebookBtn->OnClick.Add(Bind(this, &FacebookBonusPopup::FacebookClick));
    }
    if (OkButton) {
        OkButton->OnClick.Add(Bind(this, &FacebookBonusPopup::GetReward));
        // Hidden until the login succeeds, so the reward cannot be asked for earlier.
        OkButton->Object().SetActive(false);
    }
    Core::FacebookManager::OnSuccess().Add(Bind(this, &FacebookBonusPopup::OnFacebookSuccess));
    Core::FacebookManager::OnError().Add(Bind(this, &FacebookBonusPopup::OnFacebookError));
}

void FacebookBonusPopup::FacebookClick() {
    if (IsLinked()) return CloseCollected();
    if (ItemManager() && ItemManager()->UserData()->Collected() == 1) return CloseCollected();
    Core::FacebookManager::Login();
}

void FacebookBonusPopup::OnFacebookSuccess() {
    // The game starts again right after this, and waits only for the player's balance to be stored.
    Pay();
    if (!OkButton) return ClosePopup(true);
    OkButton->Object().SetActive(true);
}

void FacebookBonusPopup::GetReward() {
    // After OnFacebookSuccess has paid, this finds the offer collected and does nothing.
    Pay();
    ClosePopup(true);
}

void FacebookBonusPopup::Pay() {
    if (!ItemManager() || ItemManager()->IsCollected()) return;
    ItemManager()->Balance()->Config.CollectReward.GiveReward();
    ItemManager()->Collected(true);
    // Comes last, so that the sync follows both the reward and the collected mark.
    ItemManager()->UserData()->SyncForce();
}

void FacebookBonusPopup::CloseCollected() {
    if (ItemManager()) ItemManager()->Collected(true);
    ClosePopup(false);
}

void FacebookBonusPopup::OnDestroy() {
    // The login events are not the popup's own and can outlive it, so its handlers are taken off
    // here.
    Core::FacebookManager::OnSuccess().Remove(Bind(this, &FacebookBonusPopup::OnFacebookSuccess));
    Core::FacebookManager::OnError().Remove(Bind(this, &FacebookBonusPopup::OnFacebookError));
    BaseBonusOfferPopup::OnDestroy();
}

}  // namespace Features
