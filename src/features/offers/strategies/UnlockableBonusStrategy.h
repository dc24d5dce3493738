#pragma once

#include <memory>
#include <string_view>

#include "engine/base/Ref.h"
#include "features/offers/strategies/DefaultOfferStrategy.h"

namespace Core {
class PushNotify;
}

namespace Features {

/// A bonus that is played once a cooldown, which gems can end early at a price that grows with each paid unlock. The
/// cooldown's end is kept in the player's offer record, so it survives restarts, and a notification announces it.
class UnlockableBonusStrategy final : public DefaultOfferStrategy, public Engine::Tracked {
public:
    static constexpr std::string_view kPrefix = "HourlyBonus_";
    static constexpr int kInitialCooldown = 3599;  // seconds, until the server's setting is known

    explicit UnlockableBonusStrategy(BaseOfferManager& offer);
    ~UnlockableBonusStrategy() override;

    /// The length of a new cooldown and the cap of a shown one, shared by every bonus of this kind.
    static int NextCooldownIn();

    bool IsActive() const override { return cooldown_ <= 0; }
    int Cooldown() const override { return cooldown_; }

    void Start() override;
    /// Shows 0 in the second at which the cooldown ends; the bonus is playable from the tick after.
    void UpdateTick() override;

    void StartAction() override;
    /// Pays the price in gems and raises `OnBonusUnlocked`. A cooldown that has already run out is ended for free.
    void ClickUnlock() override;
    void StartTimer() override;

private:
    void SetCooldown(int seconds) { cooldown_ = std::max(seconds, 0); }
    int SecondsLeft(int now) const;
    void Unlocked();

    int cooldown_ = 0;
    std::unique_ptr<Core::PushNotify> unlockPush_;
};

}  // namespace Features
