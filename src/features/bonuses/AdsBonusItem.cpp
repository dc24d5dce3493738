#include "features/bonuses/AdsBonusItem.h"

#include "features/offers/AdsBonusStrategy.h"
#include "features/offers/BaseOfferManager.h"

namespace Features {

bool AdsBonusItem::IsActive() const {
    const IOfferStrategy* strategy = BonusItemManager() ? BonusItemManager()->OfferStrategy() : nullptr;
    return BonusItem::IsActive() && strategy && strategy->IsActive();
}

void AdsBonusItem::Init() {
    BonusItem::Init();
    if (ItemState() != State::Enabled) return;
    strategy_ = dynamic_cast<AdsBonusStrategy*>(BonusItemManager()->OfferStrategy());
    if (strategy_) strategy_->OnAdsSuccess.AddOnce(Bind(this, &AdsBonusItem::OnAdsSuccess));
}

void AdsBonusItem::OpenBonusItem() {
    if (ItemState() != State::Enabled || !strategy_ || !BonusItemManager() || !BonusItemManager()->IsActive()) return;
    ClickSound();
    strategy_->StartAction();
}

void AdsBonusItem::OnAdsSuccess() {
    OnRewardCollected();
}

void AdsBonusItem::OnRewardCollected() {
    const auto& balance = BonusItemManager() ? BonusItemManager()->Balance() : nullptr;
    if (balance) balance->Config.CollectReward.GiveReward();
}

}  // namespace Features
