#pragma once

#include <span>
#include <vector>

#include "engine/objects/Component.h"

namespace SlotsEngine {

/// The control points of a smooth path through `path` (two points at least): the points with one more at each end,
/// which continues the path straight, or which closes it when it ends where it began.
std::vector<Engine::Vec3> CreatePoints(std::span<const Engine::Vec3> path);
/// The uniform Catmull-Rom spline through control points, at `t` from 0 (the first point) to 1 (the last).
Engine::Vec3 Interpolate(std::span<const Engine::Vec3> controlPoints, float t);

/// Flies its object along a smooth path through the points, `speed` percent of it a second, and destroys it at the
/// end unless it loops.
class FollowThePath final : public Engine::Component {
public:
    /// Starts the path from its beginning. A path of fewer than two points is not flown.
    void SetPath();

    std::vector<Ref<SceneObject>> path;
    float speed = 10;  // percent of the path a second
    bool rotationByPath = false;
    bool loop = false;
    float currentPathPercent = 0;
    bool movingIsActive = false;

private:
    void OnUpdate() override;

    std::vector<Engine::Vec3> controlPoints_;

    BOOST_DESCRIBE_CLASS(FollowThePath, (Engine::Component), (path, speed, rotationByPath, loop), (), ())
};

}  // namespace SlotsEngine
