/*
 * Shows one price as an offer and sells it through the OK button. InitOffer picks the price by
 * promo id and keeps it in PriceVO, and ProcessPayment later buys that same object, so the texts
 * and the purchase agree. The tile animation loops from OnStart until OnDestroy kills it.
 */
#include "features/offers/purchase/WelcomeOfferController.h"

#include "engine/widgets/Button.h"
#include "features/offers/purchase/OfferBuyItem.h"
#include "server/payments/PriceHelper.h"

namespace Features {

using OfferText::Write;

void WelcomeOfferController::InitOffer() {
    const Core::PriceList prices = Core::PriceHelper::FindByPromoType(PromoId);
    if (prices.empty()) return ClosePopup(false);

    // Only the first of the prices found is offered; the rest are ignored.
    PriceVO = prices.front();
    Write(Price, OfferText::Price(PriceVO->Price));
    Write(BonusPercent, OfferText::Percent(PriceVO->Gift));
    Write(CoinsAmount, OfferText::Amount(PriceVO->Coins));
    Write(GemsAmount, OfferText::Amount(PriceVO->Gems));
}

void WelcomeOfferController::OnStart() {
    tweenSequence_ = Engine::Sequence(this);
    if (Title) Engine::Tween::Scale(Title, Scale, Duration * 0.5f).SetEase(Engine::Ease::OutBack);

    const Engine::Shake shake{
        .Strength = Strength, .Vibrato = Vibrato, .Randomness = static_cast<float>(Randomness), .FadeOut = false};
    // With the default Duration of 0.5 the shakes follow one another, filling 0 to 0.5, 0.5 to 1
    // and 1 to 1.5 s; a longer Duration makes them overlap.
    const std::pair<double, Ref<SceneObject>> tiles[] = {{0, First}, {0.5, Second}, {1, Third}};
    for (const auto& [start, tile] : tiles) {
        if (tile) {
            tweenSequence_.Insert(start,
                                  Engine::Tween::ShakeScale(tile, shake, Duration).SetEase(Engine::Ease::InOutBack));
        }
    }
    tweenSequence_.SetLoops(Engine::Tween::kForever, Engine::LoopType::Yoyo);
    if (OkButton) OkButton->OnClick.Add(Bind(this, &WelcomeOfferController::ProcessPayment));
}

void WelcomeOfferController::ProcessPayment() {
    Core::PriceHelper::ProcessPayment(PriceVO);
    OnCloseButton();
}

void WelcomeOfferController::OnDestroy() {
    tweenSequence_.Kill();
    BaseBonusOfferPopup::OnDestroy();
}

}  // namespace Features
