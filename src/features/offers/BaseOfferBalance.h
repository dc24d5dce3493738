#pragma once

#include <optional>

#include "features/offers/resources/FeatureResources.h"
#include "server/payments/VirtualPriceType.h"
#include "util/rewards/CollectReward.h"

namespace Features {

/// What ending a cooldown early costs. With `Usd` the offer is bought in the store instead.
struct Unlock {
    Core::VirtualPriceType PriceType = Core::VirtualPriceType::Coins;
    int64_t StartPrice = 0;
    int64_t PriceGrow = 0;
    int64_t PriceMax = 0;

    BOOST_DESCRIBE_CLASS(Unlock, (), (PriceType, StartPrice, PriceGrow, PriceMax), (), ())
};

struct ShowTime {
    int NextCooldown = 0;
    int Duration = 0;
    bool ReverseTime = false;  ///< The offer counts down to the next local midnight.

    BOOST_DESCRIBE_CLASS(ShowTime, (), (NextCooldown, Duration, ReverseTime), (), ())
};

struct BaseOfferBalanceConfig {
    bool Collectable = false;  ///< Once collected, the offer is over.
    bool Cooldown = false;
    bool LowCoins = false;
    std::string NotificationTitle;
    std::string NotificationMessage;
    Features::Unlock Unlock;
    Core::CollectReward CollectReward;
    Features::ShowTime ShowTime;

    BOOST_DESCRIBE_CLASS(BaseOfferBalanceConfig, (),
                         (Collectable, Cooldown, LowCoins, NotificationTitle, NotificationMessage, Unlock,
                          CollectReward, ShowTime),
                         (), ())
};

/// An offer's configuration, from "api/offers".
class BaseOfferBalance {
public:
    /// `ResourceId`, parsed at the first call.
    const FeatureResources& Resources() const;
    /// Another name for `MinMission`, in the server's answer too.
    int MinLevel() const { return MinMission; }
    void SetMinLevel(int mission) { MinMission = mission; }

    std::optional<std::string> Id;
    std::string PromoId;
    std::string Version;     ///< Of the bundles that name none.
    int Priority = 0;        ///< The lowest comes first.
    bool FirstShow = false;  ///< It opens its popup once by itself.
    bool ComingSoon = false;
    int StartTime = 0;  ///< Unix seconds; 0 for none.
    int EndTime = 0;
    int MinMission = 0;  ///< 0 or 1 for none.
    BaseOfferBalanceConfig Config;
    std::string ResourceId;

private:
    mutable std::optional<FeatureResources> resources_;

    BOOST_DESCRIBE_CLASS(BaseOfferBalance, (),
                         (Id, PromoId, Version, Priority, FirstShow, ComingSoon, StartTime, EndTime, MinMission, Config,
                          ResourceId),
                         (), ())
    ENGINE_JSON_KEYS(BaseOfferBalance, {"Version", "MinVersion"})
};

}  // namespace Features

template <>
struct Engine::JsonConverter<Features::BaseOfferBalance> {
    static void Read(const JsonReader& in, Features::BaseOfferBalance& balance);
};
