#pragma once

#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/reflect/Describe.h"
#include "engine/reflect/Json.h"

namespace SlotsEngine {

namespace SceneObjectConfig {

/// Field values for one component of a scene object.
struct Component {
    /// The component's class.
    std::string Name;
    /// Field names and their values, applied in this order.
    std::vector<std::pair<std::string, Engine::Json>> Params;

    BOOST_DESCRIBE_CLASS(Component, (), (Name, Params), (), ())
};

using ComponentsConfig = std::vector<Component>;

}  // namespace SceneObjectConfig

/// Settings with which the server tunes the reels' components, over the values of the scene.
struct ReelsConfig {
    /// For every reel.
    SceneObjectConfig::ComponentsConfig BaseConfig;
    /// By reel; applied after `BaseConfig`.
    std::vector<SceneObjectConfig::ComponentsConfig> Reels;

    BOOST_DESCRIBE_CLASS(ReelsConfig, (), (BaseConfig, Reels), (), ())
};

}  // namespace SlotsEngine
