#pragma once

#include <vector>

#include "engine/motion/Tween.h"
#include "engine/objects/Component.h"

namespace View {

/// Flies the ship from planet to planet.
class PathController final : public Engine::Component {
public:
    /// Winds up on the spot for `Duration`, then flies through `PathPoints` in as long again.
    Routine Fly();

    /// In the world.
    std::vector<Engine::Vec3> PathPoints;
    Ref<SceneObject> Target;
    Engine::PathType PathType = Engine::PathType::CatmullRom;
    Engine::PathMode PathMode = Engine::PathMode::LookAhead;
    int Resolution = 5;
    float LookAhead = 1;    // the share of the path between the ship and the point it faces
    float Duration = 0.5f;  // seconds
    /// The ship rolls by twice this many degrees while it winds up, and back by this many in flight.
    Engine::Vec3 RotateAngle{0};

private:
    BOOST_DESCRIBE_CLASS(PathController, (Engine::Component),
                         (PathPoints, Target, PathType, PathMode, Resolution, LookAhead, Duration, RotateAngle), (), ())
};

}  // namespace View
