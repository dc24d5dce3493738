/*
 * Turns a wheel frame by frame up to full speed, holds that for a set time and lets a tween bring
 * it to the target. `state_` passes from idle through starting to stopping and back, and
 * `OnUpdate` acts only while starting.
 */
#include "slots/view/bonus/BaseWheelController.h"

#include <cmath>

#include "engine/motion/Tween.h"
#include "slots/view/bonus/SimpleWheelRotator.h"

namespace SlotsEngine {
namespace {

constexpr int kTurn = 360;
constexpr int kNoTarget = -1;
constexpr int kStoppingWay = 3 * kTurn;
constexpr float kFramesPerSpinningTime = 30;
constexpr float kAcceleration = 0.3f;  // degrees a frame, each frame

}  // namespace

void BaseWheelController::StartWheel(int targetIndex, float duration) {
    if (state_ != IDLE) return;
    state_ = STARTING;
    duration_ = duration;
    timeToStop_ = SpinningTime * kFramesPerSpinningTime;
    acceleration_ = static_cast<float>(Direction) * kAcceleration;
    // With 10 sectors, index 3 gives 108 degrees before the displacement.
    const int angle = targetIndex == kNoTarget ? kNoTarget : targetIndex * ItemAngle();
    targetAngle_ = static_cast<float>(angle + AngleDisplacement);
}

void BaseWheelController::StopWheel() {
    // The acceleration becomes 0 only at full speed, so it serves as the sign of that.
    if (state_ != STARTING || acceleration_ != 0 || targetAngle_ < 0) return;
    state_ = STOPPING;
    speed_ = 0;
    Wheel->SetLocalAngle(SimpleWheelRotator::ConvertTo360(Wheel->LocalAngle()));

    Engine::Vec3 end = Wheel->LocalRotation();
    // Three extra turns in the wheel's direction: 108 becomes 1188, or -972 for a `Direction` of
    // -1.
    end.z = targetAngle_ + static_cast<float>(Direction * kStoppingWay);
    Engine::Tween::Rotate(Wheel, end, duration_).OnComplete(Bind(this, &BaseWheelController::OnStopped));
}

int BaseWheelController::ItemAngle() const {
    return kTurn / std::max(Sectors, 1);
}

void BaseWheelController::OnUpdate() {
    if (state_ != STARTING) return;
    speed_ += acceleration_;
    if (std::abs(speed_) >= MaxSpeed) {
        acceleration_ = 0;
        speed_ = MaxSpeed * static_cast<float>(Direction);
        if (--timeToStop_ <= 0) {
            Wheel->SetLocalAngle(std::nearbyint(Wheel->LocalAngle()));
            StopWheel();
        }
    }
    // Once `StopWheel` has taken over, `speed_` is 0 and this leaves the tween's starting angle
    // alone.
    Wheel->SetLocalAngle(Wheel->LocalAngle() + speed_);
}

void BaseWheelController::OnStopped() {
    Wheel->SetLocalAngle(targetAngle_);
    // Idle again before the event, so a handler can start the wheel anew.
    state_ = IDLE;
    ActionStop.Raise();
}

}  // namespace SlotsEngine
