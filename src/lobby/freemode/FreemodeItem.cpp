/*
 * Switches a slot's tile between its open and locked looks and acts on taps according to
 * isLocked_. A locked tile asks the user account to spend gems and hands it OnBought, which
 * records the slot and opens the tile; an open one loads the slot's scene.
 */
#include "lobby/freemode/FreemodeItem.h"

#include "core/scenes/LoadScene.h"
#include "engine/widgets/Button.h"
#include "lobby/ClickSound.h"
#include "server/account/ServerManager.h"
#include "server/account/UserController.h"

namespace View {

void FreemodeItem::LockButton() {
    // For the first slot this opens the tile instead, so a caller may lock whatever is not owned
    // without a special case.
    SetLocked(PromoId != Core::ServerManager::kFirstSlot);
}

void FreemodeItem::OnClick() {
    PlayClickSound();
    if (isLocked_) {
        BuySlot();
    } else {
        StartSlot();
    }
}

void FreemodeItem::BuySlot() {
    Core::Game().User->SpendGems(kPriceInGems, Bind(this, &FreemodeItem::OnBought));
}

void FreemodeItem::StartSlot() const {
    Core::LoadScene::Slot(PromoId);
}

void FreemodeItem::OnStart() {
    if (ClickableLayer) ClickableLayer->OnClick.Add(Bind(this, &FreemodeItem::OnClick));
    Hover->OnDown.Add(Bind(this, &FreemodeItem::ShowPress));
    // Press and release share one handler, since ShowPress reads the button's state instead of
    // being told it.
    Hover->OnUp.Add(Bind(this, &FreemodeItem::ShowPress));
    if (PromoId == Core::ServerManager::kFirstSlot) OpenButton();
}

void FreemodeItem::OnBought() {
    Core::Game().User->AddOpenSlot(PromoId);
    isLocked_ = false;  // also on a disabled tile, or it would be paid for twice
    OpenButton();
    if (UnlockEffect) UnlockEffect->SetActive(true);
}

void FreemodeItem::SetLocked(bool locked) {
    // A disabled tile keeps both its look and its lock state, so OnBought cannot rely on
    // OpenButton alone.
    if (!IsEnabled()) return;
    isLocked_ = locked;
    StartSlotParent->SetActive(!locked);
    BuySlotParent->SetActive(locked);
    // Comes after isLocked_ is set, because that chooses which pair of pressed and released looks
    // is updated.
    ShowPress();
}

void FreemodeItem::ShowPress() {
    (isLocked_ ? UpBuy : UpStartSpin)->SetActive(!Hover->IsDown());
    (isLocked_ ? DownBuy : DownStartSpin)->SetActive(Hover->IsDown());
}

}  // namespace View
