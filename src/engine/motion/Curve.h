#pragma once

#include <vector>

#include <boost/describe/class.hpp>

namespace Engine {

struct CurveKey {
    float Time = 0;
    float Value = 0;
    float Slope = 0;  // of the curve as it passes through the key
};
BOOST_DESCRIBE_STRUCT(CurveKey, (), (Time, Value, Slope))

/// A smooth curve through keys given in any order. It is level before the first and after the last, and 0 without any.
struct Curve {
    std::vector<CurveKey> Keys;

    float Evaluate(float time) const;
};
BOOST_DESCRIBE_STRUCT(Curve, (), (Keys))

}  // namespace Engine
