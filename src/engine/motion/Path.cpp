/*
 * Turns waypoints into a way that can be read by distance. The constructor samples it in steps and
 * adds up their lengths; At searches that table for the step holding the wanted distance and lets
 * AtStep work out the point.
 */
#include "engine/motion/Path.h"

#include <algorithm>
#include <iterator>

namespace Engine {
namespace {

/// The curve from `b` to `c`, which comes from `a` and goes on to `d`.
Vec3 CatmullRom(Vec3 a, Vec3 b, Vec3 c, Vec3 d, float t) {
    return b + 0.5f * t * (c - a + t * (2.f * a - 5.f * b + 4.f * c - d + t * (3.f * (b - c) + d - a)));
}

}  // namespace

Path::Path(std::span<const Vec3> waypoints, PathType type, int resolution)
    : type_(type), resolution_(type == PathType::Linear ? 1 : std::max(resolution, 1)), distances_{0} {
    // A repeated waypoint would tie a knot in the curve.
    std::unique_copy(waypoints.begin(), waypoints.end(), std::back_inserter(waypoints_));

    // A single waypoint gives no steps, and the table keeps just its first 0.
    const int steps = (static_cast<int>(waypoints_.size()) - 1) * resolution_;
    for (int i = 0; i < steps; ++i) {
        const auto step = static_cast<float>(i);
        distances_.push_back(distances_.back() + glm::distance(AtStep(step), AtStep(step + 1)));
    }
}

Vec3 Path::At(float share) const {
    const float distance = std::max(share, 0.f) * distances_.back();
    // With distances 0, 10 and 30, a share of 0.5 seeks 15 and gives step 1.25. The entry found is
    // strictly greater, so the division below is never by zero.
    const auto after = std::ranges::upper_bound(distances_, distance);
    if (after == distances_.end()) return waypoints_.back();

    const auto before = std::prev(after);
    return AtStep(static_cast<float>(before - distances_.begin()) + (distance - *before) / (*after - *before));
}

Vec3 Path::AtStep(float step) const {
    const float place = step / static_cast<float>(resolution_);
    const int leg = static_cast<int>(place);
    const float t = place - static_cast<float>(leg);
    const auto point = [&](int offset) {
        // Clamping repeats the end waypoints where the curve has no neighbour beyond them.
        return waypoints_[static_cast<size_t>(std::clamp(leg + offset, 0, static_cast<int>(waypoints_.size()) - 1))];
    };
    if (type_ == PathType::Linear) return glm::mix(point(0), point(1), t);
    return CatmullRom(point(-1), point(0), point(1), point(2), t);
}

}  // namespace Engine
