/*
 * Fills one shop row from a price, keeps its marks up to date and starts the payment on a click.
 * `Init` stores the price first, because the labels, the click handler and the marks all read it.
 * It binds the button before it calls `SetBullet`, which writes the price through the holder made
 * there. `SetBullet` can be called again later to refresh a row that is already set up.
 */
#include "lobby/shop/BuyItem.h"

#include "engine/text/Text.h"
#include "engine/widgets/Button.h"
#include "lobby/ClickSound.h"
#include "lobby/widgets/DarkenButtonTextComponent.h"
#include "server/payments/PriceHelper.h"
#include "server/payments/PriceText.h"
#include "util/text/StringUtils.h"

namespace View {

using namespace Core;

namespace {

// A missing amount counts as 0, and so does any type other than coins or gems.
int64_t AmountOf(VirtualPriceType type, std::optional<int64_t> coins, std::optional<int64_t> gems) {
    if (type == VirtualPriceType::Coins) return coins.value_or(0);
    return type == VirtualPriceType::Gems ? gems.value_or(0) : 0;
}

}  // namespace

void BuyItem::Init(std::shared_ptr<PriceModel> priceVO, VirtualPriceType type) {
    data_ = std::move(priceVO);
    priceType_ = type;
    ShowFigures();
    BindButton();
    SetBullet(PriceHelper::GetFreePurchaseProgress(*data_));
}

int64_t BuyItem::GetAmount() const {
    return AmountOf(priceType_, data_->Coins, data_->Gems);
}

int64_t BuyItem::GetOldAmount() const {
    return AmountOf(priceType_, data_->OldCoins, data_->OldGems);
}

void BuyItem::ClickSound() {
    PlayClickSound();
}

void BuyItem::ShowFigures() {
    Amount->SetText(StringUtils::NumberOrBlank(GetAmount()));
    // 0 is caught here so that the label is left empty instead of holding a pair of strike tags.
    OldAmount->SetText(GetOldAmount() == 0 ? "" : "<s>" + StringUtils::NumberOrBlank(GetOldAmount()) + "</s>");
    Experience->SetText(StringUtils::NumberOrBlank(data_->Experience));
    if (BonusPercent) BonusPercent->SetText(PriceText::Percent(data_->Gift));
}

void BuyItem::BindButton() {
    BuyBtn->OnDown.Add(&ClickSound);
    priceHolder_ = DarkenButtonTextComponent::AttachTo(Price, BuyBtn);
    BuyBtn->OnClick.Add(Bind(this, [this] { PriceHelper::ProcessPayment(data_); }));
}

void BuyItem::SetBullet(int progress) {
    // Every mark is set both ways, so a lower progress also clears old ones: 2 shows the first two
    // and hides the rest.
    for (int i = 0; i < std::ssize(Bullets); ++i) Bullets[i]->SetActive(i < progress);

    const bool isFree = progress == FreePurchaseProgress::PurchasesBeforeFree;
    priceHolder_->SetText(isFree ? FreeText : PriceText::Dollars(data_->Price));
    shake_.Complete();  // which puts the button back in its place
    if (isFree) Shake();
}

void BuyItem::Shake() {
    const Engine::Shake shake{.Strength = {ShakeStrength, ShakeStrength, 0},
                              .Vibrato = ShakeVibration,
                              .Randomness = ShakeRandomness,
                              .FadeOut = false};
    // The loop has no end of its own; it runs until `SetBullet` completes the tween.
    shake_ = Engine::Tween::ShakePosition(ShakebleButton, shake, ShakeDuration).SetLoops(Engine::Tween::kForever);
}

}  // namespace View
