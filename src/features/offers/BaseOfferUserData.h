#pragma once

#include "server/sync/BaseServerModel.h"

namespace Features {

/// Where the player stands with one offer.
class BaseOfferUserData final : public Core::BaseUserData {
public:
    BaseOfferUserData();

    // Only 1 counts as true in these two.
    SYNC_MEMBER(int, Showed)
    SYNC_MEMBER(int, Collected)
    /// The Unix second at which the cooldown ends; 0 when none has begun.
    SYNC_MEMBER(int, CooldownTime)
    /// The gems that end the cooldown early.
    SYNC_MEMBER(int64_t, UnlockPrice)

private:
    BOOST_DESCRIBE_CLASS(BaseOfferUserData, (Core::BaseUserData), (Showed_, Collected_, CooldownTime_, UnlockPrice_),
                         (), ())
};

}  // namespace Features
