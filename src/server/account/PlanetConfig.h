#pragma once

#include <string>
#include <vector>

#include "engine/reflect/Describe.h"

namespace Core {

/// One planet of the map.
struct PlanetConfig {
    std::string Id;
    int Priority = 0;  ///< Its place on the journey.
    std::string Icon;
    std::string Slot;
    std::string Name;
    int Height = 0;
    int Width = 0;
    std::vector<int> Missions;  ///< Their numbers.

    BOOST_DESCRIBE_CLASS(PlanetConfig, (), (Id, Priority, Icon, Slot, Name, Height, Width, Missions), (), ())
};

}  // namespace Core
