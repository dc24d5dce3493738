#pragma once

#include "engine/motion/Curve.h"
#include "slots/view/bonus/SimpleWheelRotator.h"

namespace SlotsEngine {

/// A wheel that all but stops a few sectors early, and then creeps on to the one that it was asked for.
class IntriguedWheelRotator final : public SimpleWheelRotator {
public:
    void RotateWheelTo(int winItemNumber) override;

    /// Draws how many sectors early this spin seems to stop, and gives that sector.
    int StopWheelPosition(int winItemNumber);
    /// The length of the creep.
    float CalculateStopPartLen() const;

    /// The share of `IntrigueSpeed` along the creep, which runs from 0 to 1.
    Engine::Curve IntrigueCurve{{{.Time = 0, .Value = 0}, {.Time = 1, .Value = 1}}};
    /// Also the least speed of the slow-down.
    float IntrigueSpeed = 0.1f;
    /// The bounds of that draw, which is rounded down.
    Engine::Vec2 RandomRangeStop{2, 4};

private:
    void StopRotate() override;

    int randomValue_ = 0;

    BOOST_DESCRIBE_CLASS(IntriguedWheelRotator, (SimpleWheelRotator), (IntrigueCurve, IntrigueSpeed, RandomRangeStop),
                         (), ())
};

}  // namespace SlotsEngine
