#pragma once

#include <vector>

#include "engine/base/OrderedMap.h"
#include "engine/reflect/Describe.h"

namespace SlotsEngine {

/// Which icons award free spins, and how many of them it takes.
struct FreespinIcons {
    std::vector<int> List;
    /// The icons that end unlimited free spins.
    std::vector<int> DisableIcons;
    int Count = 0;
    /// The award needs exactly `Count` icons on one reel.
    bool OnOneReel = false;

    BOOST_DESCRIBE_CLASS(FreespinIcons, (), (List, DisableIcons, Count, OnOneReel), (), ())
};

/// The ids of a machine's icons that do more than pay on a line.
struct BaseSpecialIcons {
    /// Each wild, and the icons it stands in for.
    Engine::OrderedMap<int, std::vector<int>> WildIconsMap;
    /// These pay wherever they stand, and never on a line.
    std::vector<int> ScatterIcons;
    /// Three of one of these start the bonus game.
    std::vector<int> BonusIcons;
    SlotsEngine::FreespinIcons FreespinIcons;
    std::vector<int> Wild3x3Icons;
    /// An icon, and a second id that it counts as.
    Engine::OrderedMap<int, int> SameIcons;
    /// The first id of each blows its row, or its reel.
    std::vector<int> BlowAxis_Horiz;
    std::vector<int> BlowAxis_Vert;

    BOOST_DESCRIBE_CLASS(BaseSpecialIcons, (),
                         (WildIconsMap, ScatterIcons, BonusIcons, FreespinIcons, Wild3x3Icons, SameIcons,
                          BlowAxis_Horiz, BlowAxis_Vert),
                         (), ())
};

}  // namespace SlotsEngine
