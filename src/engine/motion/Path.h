#pragma once

#include <span>
#include <vector>

#include <boost/describe/enum.hpp>

#include "engine/base/Math.h"

namespace Engine {

/// Straight lines from waypoint to waypoint, or one smooth curve through them all.
BOOST_DEFINE_ENUM_CLASS(PathType, Linear, CatmullRom)

/// A way through waypoints, travelled at an even speed.
class Path {
public:
    /// `waypoints` must not be empty. A curve is measured in `resolution` steps from each waypoint to the next.
    Path(std::span<const Vec3> waypoints, PathType type, int resolution);

    /// The point at that share of the path's length, which is clamped to 0..1.
    Vec3 At(float share) const;

private:
    Vec3 AtStep(float step) const;

    std::vector<Vec3> waypoints_;
    PathType type_;
    int resolution_;
    std::vector<float> distances_;  // from the start to each step
};

}  // namespace Engine
