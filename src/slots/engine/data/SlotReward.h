#pragma once

#include <cstdint>
#include <string>

#include "engine/base/OrderedMap.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/Json.h"
#include "util/rewards/RewardType.h"

namespace SlotsEngine {

/// The prizes of one reward calculator. In JSON it is an object by icon id: {"1100":{"Type":"Coins","Win":"100K"}}.
struct SlotReward {
    /// What one icon pays.
    struct IconReward {
        Core::RewardType Type = Core::RewardType::Coins;
        std::string Amount;
        /// `Amount` as a number, worked out after reading; 0 if it is no whole number.
        int64_t Win = 0;

        void ParseAmount();

        BOOST_DESCRIBE_CLASS(IconReward, (), (Type, Amount), (), ())
        ENGINE_JSON_KEYS(IconReward, {"Amount", "Win"})
        ENGINE_AFTER_READ(IconReward, ParseAmount)
    };

    /// Null if the icon has no prize.
    const IconReward* Find(int iconId) const;

    Engine::OrderedMap<int, IconReward> Prizes;
};

}  // namespace SlotsEngine

template <>
struct Engine::JsonConverter<SlotsEngine::SlotReward> {
    static void Read(const JsonReader& in, SlotsEngine::SlotReward& reward);
    static Json Write(const SlotsEngine::SlotReward& reward);
};
