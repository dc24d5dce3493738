#pragma once

#include <cstdint>
#include <string>

#include "engine/reflect/Describe.h"

namespace Core {

/// One mission of a planet's trail, as the server sends it.
struct MissionConfig {
    std::string Id;
    std::string Type;      ///< Such as "DoNSpins".
    std::string TypeName;  ///< The text for the player; {0} stands for `Value1` and {1} for `Value2`.
    int Number = 0;        ///< Unique over all planets.
    int MinRate = 0;       ///< The lowest bet id on offer.
    int MaxRate = 0;       ///< The highest, at which the mission starts.
    int64_t Value1 = 0;    ///< The target: a count, coins or seconds.
    int64_t Value2 = 0;    ///< The icon to collect.
    int64_t Coins = 0;
    int Gems = 0;

    // The story that is told afterwards. An id is the name of a sprite.

    std::string Character1Id;
    std::string Character1Message;
    std::string Character2Id;
    std::string Character2Message;

    BOOST_DESCRIBE_CLASS(MissionConfig, (),
                         (Id, Type, TypeName, Number, MinRate, MaxRate, Value1, Value2, Coins, Gems, Character1Id,
                          Character1Message, Character2Id, Character2Message),
                         (), ())
};

}  // namespace Core
