#pragma once

#include <vector>

#include "engine/reflect/Describe.h"

namespace SlotsEngine {

/// The table of a machine's bonus game.
struct BaseBonusBalance {
    /// Multipliers of the total bet: the wheel's sectors, or the steps of the card game's ladder.
    std::vector<int> Mult;
    /// The entries that a cycle is drawn from: after a 1 the game goes on, anything else ends it.
    std::vector<int> EndCondition;

    BOOST_DESCRIBE_CLASS(BaseBonusBalance, (), (Mult, EndCondition), (), ())
};

}  // namespace SlotsEngine
