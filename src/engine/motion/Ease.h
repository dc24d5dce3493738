#pragma once

#include <boost/describe/enum.hpp>

namespace Engine {

/// How a motion is spread over its time. In starts slowly, Out ends slowly; Back and Elastic overshoot.
// clang-format off
BOOST_DEFINE_ENUM_CLASS(Ease,
    Linear,
    Step,  // holds the old value until the time is up
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce)
// clang-format on

/// The share of the way covered after the share `t` of the time: exactly 0 up to 0, and exactly 1 from 1.
float Eased(Ease ease, float t);

}  // namespace Engine
