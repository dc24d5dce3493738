/*
 * Runs a cooldown whose end is a timestamp in the player's record, while cooldown_ holds the
 * seconds last computed from it and decides whether the bonus is active. Start restores the count
 * from the record, UpdateTick brings it down, StartTimer begins a new one and ClickUnlock ends it
 * early. The cooldown's length sits in a service, so the offers of this kind share one value.
 */
#include "features/offers/strategies/UnlockableBonusStrategy.h"

#include "core/GameCore.h"
#include "engine/base/Service.h"
#include "features/framework/FeaturesCollection.h"
#include "features/offers/BaseOfferManager.h"
#include "server/account/ServerManager.h"
#include "server/account/UserController.h"
#include "server/integrations/PushNotify.h"

namespace Features {
namespace {

constexpr char kNotificationGroup[] = "Bonus";

struct CooldownLength {
    int Seconds = UnlockableBonusStrategy::kInitialCooldown;
};

int& SharedCooldown() {
    return Engine::Service<CooldownLength>().Seconds;
}

/// FNV-1a: the same text gives the same notification id on every run.
int StableId(std::string_view text) {
    uint32_t hash = 2166136261u;
    for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    // The mask clears the sign bit, so the id is never negative.
    return static_cast<int>(hash & 0x7fffffffu);
}

int Now() {
    return FeaturesCollection::CurrentTimestamp();
}

}  // namespace

UnlockableBonusStrategy::UnlockableBonusStrategy(BaseOfferManager& offer) : DefaultOfferStrategy(offer) {}

UnlockableBonusStrategy::~UnlockableBonusStrategy() = default;

int UnlockableBonusStrategy::NextCooldownIn() {
    return SharedCooldown();
}

int UnlockableBonusStrategy::SecondsLeft(int now) const {
    // Negative once the end has passed. The cap matters when the stored end lies beyond a full
    // cooldown: 5000 s ahead with a length of 3599 counts as 3599.
    return std::min(BonusItemManager().UserData()->CooldownTime() - now, NextCooldownIn());
}

void UnlockableBonusStrategy::Start() {
    if (!BonusItemManager().Balance()) return;
    const BaseOfferBalanceConfig& config = BonusConfig();
    if (!config.NotificationMessage.empty()) {
        const std::string key = BonusItemManager().PromoId() + "_Unlock";
        unlockPush_ = std::make_unique<Core::PushNotify>(kNotificationGroup, StableId(key));
        unlockPush_->Create(config.NotificationTitle, config.NotificationMessage);
    }
    // Must precede the SecondsLeft call below, which caps its result with this length.
    if (Core::GameCore::Active()) SharedCooldown() = Core::Game().Server->Settings().Offers.DefaultCooldown;

    BaseOfferUserData& record = *BonusItemManager().UserData();
    const int now = Now();
    // A time of 0 means the record holds no cooldown yet; ending it now makes the bonus playable
    // at once.
    if (config.Cooldown && record.CooldownTime() == 0) record.SetCooldownTime(now);
    SetCooldown(SecondsLeft(now));
    // The price falls back to its start only once a cooldown has run out.
    if (record.UnlockPrice() == 0 || now >= record.CooldownTime()) record.SetUnlockPrice(config.Unlock.StartPrice);
}

void UnlockableBonusStrategy::UpdateTick() {
    if (cooldown_ <= 0) return;
    // With 1 s left cooldown_ becomes 1; the next tick raises 0 and returns with cooldown_ still
    // 1; the one after gets -1, which SetCooldown turns into 0, and the bonus is active.
    const int left = SecondsLeft(Now());
    if (left >= 0) {
        OnTimerUpdate.Raise(left);
        if (left == 0) return;  // still cooling down for this one tick, so that 0 is seen
    }
    SetCooldown(left);
}

void UnlockableBonusStrategy::StartTimer() {
    BaseOfferUserData& record = *BonusItemManager().UserData();
    const int now = Now();
    record.SetCooldownTime(now + NextCooldownIn());
    SetCooldown(record.CooldownTime() - now);
    if (unlockPush_) unlockPush_->Send(record.CooldownTime());
    OnTimerUpdate.Raise(cooldown_);
}

void UnlockableBonusStrategy::ClickUnlock() {
    BaseOfferUserData& record = *BonusItemManager().UserData();
    // In the tick that shows 0 the bonus is not active yet, and an open scene still offers the unlock.
    if (Now() >= record.CooldownTime()) return Unlocked();

    Core::Game().User->SpendGems(
        record.UnlockPrice(), Bind(this, [this] {
            BaseOfferUserData& paid = *BonusItemManager().UserData();
            const Unlock& unlock = BonusConfig().Unlock;
            // The price just paid grows for the next time: from 10, with PriceGrow 5 and PriceMax
            // 18, it goes to 15, then 18, and stays there.
            paid.SetUnlockPrice(std::min(paid.UnlockPrice() + unlock.PriceGrow, unlock.PriceMax));
            Unlocked();
        }));
}

void UnlockableBonusStrategy::Unlocked() {
    BonusItemManager().UserData()->SetCooldownTime(Now());
    // Set before the event, so that its listeners already find the bonus active.
    SetCooldown(0);
    OnBonusUnlocked.Raise();
    if (unlockPush_) unlockPush_->Cancel();
}

void UnlockableBonusStrategy::StartAction() {
    if (unlockPush_) unlockPush_->Dismiss();
}

}  // namespace Features
