/*
 * Spreads a promo's prices over the buy items and closes the popup on a successful payment.
 * Binding the offer runs InitOffer, while OnStart launches the routine that adds the payment
 * listener and then shakes the items. OnDestroy removes the listener and stops the shaking.
 */
#include "features/offers/purchase/MultiItemOfferController.h"

#include "core/GameCore.h"
#include "core/events/AppEvents.h"
#include "core/popups/PopupManager.h"
#include "features/offers/purchase/OfferBuyItem.h"
#include "lobby/popups/GiftPopup.h"
#include "server/payments/PriceHelper.h"
#include "util/rewards/CollectReward.h"

namespace Features {

using Core::AppEvents;

void MultiItemOfferController::InitOffer() {
    const Core::PriceList prices = Core::PriceHelper::FindByPromoType(PromoId);
    // Closes without a sound, but still through ClosePopup, so the show is counted and the offer
    // unloaded.
    if (prices.empty()) return ClosePopup(false);

    for (size_t i = 0; i < BuyItems.size(); ++i) {
        OfferBuyItem& item = *BuyItems[i];
        // With two prices and four items the indices are 0, 1, 1, 1. The price must be set before
        // the item's InitOffer, which fails without one.
        item.PriceVO = prices[std::min(i, prices.size() - 1)];
        item.PromoId = PromoId;
        if (!item.InitOffer()) return ClosePopup(false);
    }
}

void MultiItemOfferController::OnStart() {
    StartRoutine(Hover());
}

Routine MultiItemOfferController::Hover() {
    // Added before the delay, so a payment during it is heard too.
    Core::Events().AddListener(AppEvents::PaymentSuccess, Bind(this, &MultiItemOfferController::OnPaySuccess));
    co_await Seconds(kHoverDelay);

    const Engine::Shake shake{
        .Strength = Strength, .Vibrato = Vibrato, .Randomness = static_cast<float>(Randomness), .FadeOut = false};
    itemHoverSequence_ = Engine::Sequence(this);
    // A template may have fewer than three.
    for (size_t i = 0; i < std::min(Items.size(), std::size(kItemStarts)); ++i) {
        itemHoverSequence_.Insert(kItemStarts[i],
                                  Engine::Tween::ShakePosition(Items[i], shake, Duration).SetEase(Easing));
    }
    itemHoverSequence_.SetLoops(Engine::Tween::kForever, Engine::LoopType::Yoyo);
}

void MultiItemOfferController::OnPaySuccess(const std::shared_ptr<Core::PriceModel>& price) {
    // Closing comes before the null check, so a payment without a price closes the popup as well.
    OnCloseButton();
    if (!price || !ShowSuccessPopup) return;

    Core::CollectReward reward;
    reward[Core::RewardType::Coins] = price->Coins.value_or(0);
    reward[Core::RewardType::Gems] = price->Gems.value_or(0);
    if (const auto popup = Core::PopupManager::AddPopup<View::GiftPopup>())
        popup->ShowAsRewardPopup(SuccessMessage, reward);
}

void MultiItemOfferController::OnDestroy() {
    if (Core::GameCore::Active()) {
        Core::Events().RemoveListener(AppEvents::PaymentSuccess, Bind(this, &MultiItemOfferController::OnPaySuccess));
    }
    // The popup may go before the delay in Hover ends, while the sequence is still the default
    // one.
    itemHoverSequence_.Kill();
    BaseBonusOfferPopup::OnDestroy();
}

}  // namespace Features
