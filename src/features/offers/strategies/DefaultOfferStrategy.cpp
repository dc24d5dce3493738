/*
 * Chooses an offer's strategy by the prefix of its promo id, and gives the plain behaviour that
 * the choice falls back to.
 */
#include "features/offers/strategies/DefaultOfferStrategy.h"

#include "engine/base/Clock.h"
#include "features/offers/BaseOfferManager.h"
#include "features/offers/strategies/AdsBonusStrategy.h"
#include "features/offers/strategies/UnlockableBonusStrategy.h"

namespace Features {
namespace {

constexpr int kSecondsPerDay = 24 * 60 * 60;

}  // namespace

std::unique_ptr<IOfferStrategy> OfferStrategyResolver::Get(BaseOfferManager& offerManager) {
    const std::string& promoId = offerManager.PromoId();
    if (promoId.starts_with(UnlockableBonusStrategy::kPrefix)) {
        return std::make_unique<UnlockableBonusStrategy>(offerManager);
    }
    if (promoId.starts_with(AdsBonusStrategy::kPrefix)) return std::make_unique<AdsBonusStrategy>(offerManager);
    return std::make_unique<DefaultOfferStrategy>(offerManager);
}

const BaseOfferBalanceConfig& DefaultOfferStrategy::BonusConfig() const {
    // Needs an offer whose balance has arrived, since it is dereferenced here.
    return offer_.Balance()->Config;
}

int DefaultOfferStrategy::Cooldown() const {
    // At 23:00 local time 82800 s of the day have passed, so 86400 - 82800 leaves 3600; without
    // ReverseTime there is no countdown and the result is 0.
    return BonusConfig().ShowTime.ReverseTime ? kSecondsPerDay - static_cast<int>(Engine::Clock::LocalTimeOfDay()) : 0;
}

void DefaultOfferStrategy::UpdateTick() {
    if (BonusConfig().ShowTime.ReverseTime) OnTimerUpdate.Raise(Cooldown());
}

void DefaultOfferStrategy::Stop() {
    // Listeners are dropped here, so a strategy that is started again needs them added anew.
    OnBonusUnlocked.Clear();
    OnTimerUpdate.Clear();
    offer_.UserData()->SyncForce();
}

}  // namespace Features
