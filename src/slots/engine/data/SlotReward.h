#pragma once

#include <cstdint>
#include <string>

#include "engine/base/OrderedMap.h"
#include "engine/reflect/Describe.h"
#include "util/rewards/RewardType.h"

namespace SlotsEngine {

/// What one icon pays: {"Type":"Coins","Win":"100K"}.
struct SlotPrize {
    Core::RewardType Type = Core::RewardType::Coins;
    std::string Amount;
    /// `Amount` as a number, worked out after reading; 0 if it is no whole number.
    int64_t Win = 0;

    void ParseAmount();

    BOOST_DESCRIBE_CLASS(SlotPrize, (), (Type, Amount), (), ())
    ENGINE_JSON_KEYS(SlotPrize, {"Amount", "Win"})
    ENGINE_AFTER_READ(SlotPrize, ParseAmount)
};

/// The prizes of one reward calculator, by icon id.
using SlotReward = Engine::OrderedMap<int, SlotPrize>;

}  // namespace SlotsEngine
