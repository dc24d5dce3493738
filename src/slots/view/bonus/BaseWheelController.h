#pragma once

#include <string_view>

#include "engine/objects/Component.h"

namespace SlotsEngine {

/// A plainer wheel than the rotators: it turns by the frame for a set time, and a tween takes it to its sector.
class BaseWheelController : public Engine::Component {
public:
    static constexpr std::string_view IDLE = "idle";
    static constexpr std::string_view STARTING = "starting";
    static constexpr std::string_view STOPPING = "stoping";

    /// Only while idle. With a `targetIndex` of -1 and no `AngleDisplacement` it turns on and on. `duration` is the
    /// seconds of its slow-down.
    void StartWheel(int targetIndex, float duration);
    /// Only at full speed, and with a target.
    void StopWheel();

    std::string_view State() const { return state_; }
    /// Of one sector, in whole degrees.
    int ItemAngle() const;

    Event<> ActionStop;

    Ref<SceneObject> Wheel;
    int Direction = 1;          // or -1 for clockwise
    int AngleDisplacement = 0;  // of sector 0
    float MaxSpeed = 4;         // degrees a frame
    float SpinningTime = 5;     // at full speed, in half seconds
    int Sectors = 10;

private:
    void OnUpdate() override;
    void OnStopped();

    std::string_view state_ = IDLE;
    float duration_ = 0;
    float targetAngle_ = 0;
    float acceleration_ = 0;
    float speed_ = 0;
    float timeToStop_ = 0;  // frames

    BOOST_DESCRIBE_CLASS(BaseWheelController, (Engine::Component),
                         (Wheel, Direction, AngleDisplacement, MaxSpeed, SpinningTime, Sectors), (), ())
};

}  // namespace SlotsEngine
