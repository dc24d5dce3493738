#pragma once

#include <cstdint>

#include "util/collections/CustomDictionaryStringEnumConverter.h"
#include "util/rewards/RewardType.h"

namespace Core {

class UserController;

/// A reward of several kinds, each with its amount.
class CollectReward : public CustomDictionaryStringEnumConverter<RewardType, int64_t> {
public:
    using CustomDictionaryStringEnumConverter<RewardType, int64_t>::CustomDictionaryStringEnumConverter;

    /// 0 for a kind that the reward lacks.
    int64_t AmountOf(RewardType type) const {
        const auto entry = find(type);
        return entry == end() ? 0 : entry->second;
    }

    /// Pays the coins, gems and experience to the player and tells the server at once.
    void GiveReward() const;
    /// Pays them to `user`, and leaves telling the server to the caller.
    void AddTo(UserController& user) const;
};

}  // namespace Core
