/*
 * Starts the offer's ads action from a bonus row: Init stores the strategy when the row is
 * enabled, and a click acts only through that stored pointer.
 */
#include "features/bonuses/AdsBonusItem.h"

#include "features/offers/BaseOfferManager.h"
#include "features/offers/strategies/AdsBonusStrategy.h"

namespace Features {

bool AdsBonusItem::IsActive() const {
    const IOfferStrategy* strategy = BonusItemManager() ? BonusItemManager()->OfferStrategy() : nullptr;
    return BonusItem::IsActive() && strategy && strategy->IsActive();
}

void AdsBonusItem::Init() {
    BonusItem::Init();
    if (ItemState() != State::Enabled) return;
    // A strategy of another type casts to null, and clicks then do nothing.
    strategy_ = dynamic_cast<AdsBonusStrategy*>(BonusItemManager()->OfferStrategy());
}

void AdsBonusItem::OpenBonusItem() {
    if (ItemState() != State::Enabled || !strategy_ || !BonusItemManager() || !BonusItemManager()->IsActive()) return;
    ClickSound();
    strategy_->StartAction();
}

}  // namespace Features
