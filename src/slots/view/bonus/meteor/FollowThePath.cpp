/*
 * Moves an object along a Catmull-Rom curve through the points of its path. `SetPath` reads the
 * points once and puts the object at the start; until it has found two points, `OnUpdate` does
 * nothing. Each frame then advances the share of the path covered, and past its end the object
 * starts over or is destroyed.
 */
#include "slots/view/bonus/meteor/FollowThePath.h"

#include <cmath>

#include "engine/base/Clock.h"

namespace SlotsEngine {
namespace {

// How far ahead the object looks to turn along its path.
constexpr float kLookAhead = 0.01f;

}  // namespace

// Adds the neighbour that the curve needs beyond each end, so `path` must hold at least two
// points. A closed path borrows them from its other end, which keeps the joint smooth. An open one
// mirrors its last step: 0, 10 becomes -10, 0, 10, 20.
std::vector<Engine::Vec3> CreatePoints(std::span<const Engine::Vec3> path) {
    const size_t n = path.size();
    std::vector<Engine::Vec3> points(n + 2);
    std::ranges::copy(path, points.begin() + 1);
    if (points[1] == points[n]) {
        points[0] = points[n - 1];
        points[n + 1] = points[2];
    } else {
        points[0] = points[1] + (points[1] - points[2]);
        points[n + 1] = points[n] + (points[n] - points[n - 1]);
    }
    return points;
}

Engine::Vec3 Interpolate(std::span<const Engine::Vec3> c, float t) {
    const int segments = static_cast<int>(c.size()) - 3;
    // Held to the last segment, so a `t` of 1 gives the last point, and the look-ahead past 1 runs
    // on along the same curve.
    const int i = std::min(static_cast<int>(std::floor(t * static_cast<float>(segments))), segments - 1);
    const float u = t * static_cast<float>(segments) - static_cast<float>(i);
    const Engine::Vec3& a = c[i];
    const Engine::Vec3& b = c[i + 1];
    const Engine::Vec3& d = c[i + 2];
    const Engine::Vec3& e = c[i + 3];
    return 0.5f * ((-a + 3.0f * b - 3.0f * d + e) * (u * u * u) + (2.0f * a - 5.0f * b + 4.0f * d - e) * (u * u) +
                   (-a + d) * u + 2.0f * b);
}

void FollowThePath::SetPath() {
    currentPathPercent = 0;
    std::vector<Engine::Vec3> positions;
    for (const Ref<SceneObject>& point : path) {
        if (point) positions.push_back(point->Position());
    }
    movingIsActive = positions.size() >= 2;
    if (!movingIsActive) return controlPoints_.clear();
    controlPoints_ = CreatePoints(positions);
    Object().SetPosition(Interpolate(controlPoints_, 0));
    if (!rotationByPath) Object().SetLocalRotation(Engine::Vec3(0));
}

void FollowThePath::OnUpdate() {
    if (!movingIsActive) return;
    // `speed` is percent of the path a second, so 20 takes 5 seconds. Each segment gets equal
    // time, whatever its length.
    currentPathPercent += speed / 100 * Engine::Clock::DeltaTime();
    const Engine::Vec3 position = Interpolate(controlPoints_, currentPathPercent);
    Object().SetPosition(position);
    if (rotationByPath) {
        const Engine::Vec3 ahead = Interpolate(controlPoints_, currentPathPercent + kLookAhead);
        // A quarter turn past the path's direction: an enemy is drawn nose down, and its nose leads.
        Object().PointXAxisAlong(Engine::Vec2(ahead - position));
        Object().SetLocalAngle(Object().LocalAngle() + 90);
    }
    if (currentPathPercent > 1) {
        if (loop) {
            currentPathPercent = 0;
        } else {
            Object().Destroy();
        }
    }
}

}  // namespace SlotsEngine
