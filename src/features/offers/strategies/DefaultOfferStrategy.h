#pragma once

#include "features/offers/strategies/IOfferStrategy.h"

namespace Features {

struct BaseOfferBalanceConfig;

/// No timing but the countdown to local midnight, for an offer that asks for one.
class DefaultOfferStrategy : public IOfferStrategy {
public:
    explicit DefaultOfferStrategy(BaseOfferManager& offer) : offer_(offer) {}

    BaseOfferManager& BonusItemManager() const final { return offer_; }
    bool IsActive() const override { return isActive_; }
    void SetIsActive(bool active) { isActive_ = active; }
    int Cooldown() const override;

    void Start() override {}
    void UpdateTick() override;
    void Stop() override;

    void StartAction() override {}
    void ClickUnlock() override {}
    void StartTimer() override {}

protected:
    const BaseOfferBalanceConfig& BonusConfig() const;

private:
    BaseOfferManager& offer_;  // owns this
    bool isActive_ = false;
};

}  // namespace Features
