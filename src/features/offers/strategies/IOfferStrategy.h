#pragma once

#include <memory>

#include "engine/base/Event.h"

namespace Features {

class BaseOfferManager;

/// The timing that differs between kinds of offers: a countdown, a cooldown, a video.
class IOfferStrategy {
public:
    virtual ~IOfferStrategy() = default;

    virtual BaseOfferManager& BonusItemManager() const = 0;
    /// It can be used now, so its button hides the countdown.
    virtual bool IsActive() const = 0;
    /// Seconds left.
    virtual int Cooldown() const = 0;

    // From the offer

    virtual void Start() = 0;
    /// Every second while the offer is timed, and when the mission changes.
    virtual void UpdateTick() = 0;
    virtual void Stop() = 0;

    // From the player

    virtual void StartAction() = 0;
    virtual void ClickUnlock() = 0;
    virtual void StartTimer() = 0;

    Event<> OnBonusUnlocked;
    Event<int> OnTimerUpdate;
};

namespace OfferStrategyResolver {

/// The strategy for an offer whose configuration has arrived.
std::unique_ptr<IOfferStrategy> Get(BaseOfferManager& offerManager);

}  // namespace OfferStrategyResolver
}  // namespace Features
