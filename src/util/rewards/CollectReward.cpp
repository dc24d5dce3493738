/*
 * Adds a reward's amounts to the player's balances.
 */
#include "util/rewards/CollectReward.h"

#include <algorithm>

#include "core/GameCore.h"
#include "server/account/UserController.h"

namespace Core {

// The balances change before the forced sync, so that it can carry them.
void CollectReward::GiveReward() const {
    UserController& user = *Game().User;
    AddTo(user);
    user.SyncForce();
}

void CollectReward::AddTo(UserController& user) const {
    // A negative amount counts as 0, so -50 coins takes nothing away.
    const auto earned = [this](RewardType type) { return std::max<int64_t>(AmountOf(type), 0); };
    user.SetCoins(user.Coins() + earned(RewardType::Coins));
    user.SetGems(user.Gems() + earned(RewardType::Gems));
    user.SetExperience(user.Experience() + earned(RewardType::Exp));
}

}  // namespace Core
