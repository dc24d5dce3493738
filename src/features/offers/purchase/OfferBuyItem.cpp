/*
 * Writes one price into the template's texts and sends it to payment on a click. The popup sets
 * PriceVO and then calls InitOffer. OnStart may come before or after that, so both write the price
 * text.
 */
#include "features/offers/purchase/OfferBuyItem.h"

#include "engine/text/Text.h"
#include "engine/widgets/Button.h"
#include "lobby/ClickSound.h"
#include "lobby/widgets/DarkenButtonTextComponent.h"
#include "server/payments/PriceHelper.h"
#include "server/payments/PriceText.h"
#include "util/text/StringUtils.h"

namespace Features {

namespace OfferText {

std::string Price(float dollars) {
    return Core::PriceText::Dollars(dollars);
}

std::string Experience(int experience) {
    return experience == 0 ? std::string() : std::to_string(experience);
}

std::string Percent(int percent) {
    return Core::PriceText::Percent(percent);
}

std::string Amount(std::optional<int64_t> amount) {
    return Core::StringUtils::NumberOrBlank(amount.value_or(0));
}

std::string OldAmount(std::optional<int64_t> amount) {
    // The amount is dereferenced only when it is non-zero, so an empty optional is not read.
    return amount.value_or(0) == 0 ? std::string() : std::to_string(*amount);
}

void Write(const Ref<Engine::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

}  // namespace OfferText

using OfferText::Write;

void OfferBuyItem::OnStart() {
    BuyButton->OnDown.Add(&View::PlayClickSound);
    // The handler reads PriceVO at the click, so a price handed over after OnStart is the one
    // bought.
    BuyButton->OnClick.Add(Bind(this, &OfferBuyItem::ProcessPayment));
    if (!Price) return;

    priceHolder_ = View::DarkenButtonTextComponent::AttachTo(Price, BuyButton);
    // Covers an InitOffer that ran before the holder existed; otherwise InitOffer writes the text
    // later.
    if (PriceVO) priceHolder_->SetText(OfferText::Price(PriceVO->Price));
}

bool OfferBuyItem::InitOffer() {
    // The false result makes the popup close itself.
    if (!PriceVO) return false;
    const Core::PriceModel& price = *PriceVO;
    // Without a holder, either OnStart has not run yet or the template has no price text, and
    // Write copes with both.
    priceHolder_ ? priceHolder_->SetText(OfferText::Price(price.Price)) : Write(Price, OfferText::Price(price.Price));
    Write(Experience, OfferText::Experience(price.Experience));
    Write(BonusPercent, OfferText::Percent(price.Gift));
    Write(CoinsAmount, OfferText::Amount(price.Coins));
    Write(GemsAmount, OfferText::Amount(price.Gems));
    Write(CoinsOldAmount, OfferText::OldAmount(price.OldCoins));
    Write(GemsOldAmount, OfferText::OldAmount(price.OldGems));
    return true;
}

void OfferBuyItem::ProcessPayment() {
    Core::PriceHelper::ProcessPayment(PriceVO);
}

}  // namespace Features
