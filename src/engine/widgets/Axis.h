#pragma once

#include <boost/describe/enum.hpp>

#include "engine/base/Math.h"

namespace Engine {

BOOST_DEFINE_ENUM_CLASS(Axis, Horizontal, Vertical)

/// The way a list runs: to the right, or downwards.
inline Vec2 ReadingDirection(Axis axis) {
    return axis == Axis::Horizontal ? Vec2(1, 0) : Vec2(0, -1);
}

inline float LengthAlong(Axis axis, Vec2 size) {
    return axis == Axis::Horizontal ? size.x : size.y;
}

}  // namespace Engine
