/*
 * Turns the accelerometer's reading into a rotation, eases the stored rotation towards it every
 * frame, and converts the result into a local shift.
 */
#include "lobby/layout/Parallax.h"

#include <algorithm>

#include "engine/base/Clock.h"
#include "engine/base/Service.h"
#include "engine/device/Accelerometer.h"

namespace View {

using namespace Engine;

glm::quat Parallax::GetDirection() const {
    const Vec2 tilt = Vec2(Service<Accelerometer>().Acceleration) * MaxAngle;
    return glm::quat(glm::radians(Vec3(tilt, 0)));
}

Vec3 Parallax::ToRotationDegrees(Vec3 degrees) {
    constexpr float kTurn = 360;
    // 350 becomes -10, while 180 stays; otherwise a slight backward tilt would give a huge shift.
    return degrees - Vec3(glm::greaterThan(degrees, Vec3(kTurn / 2))) * kTurn;
}

void Parallax::OnStart() {
    accelerometerOffset_ = GetDirection();
    Place();
}

void Parallax::OnLateUpdate() {
    // Capped at 1, so that a long frame lands on the target rather than beyond it.
    const float share = std::clamp(Clock::DeltaTime() * Speed, 0.f, 1.f);
    accelerometerOffset_ = glm::slerp(accelerometerOffset_, GetDirection(), share);
    Place();
}

void Parallax::Place() {
    if (MaxAngle == 0) return;
    const Vec2 angles = ToRotationDegrees(glm::degrees(glm::eulerAngles(accelerometerOffset_)));
    // With a MaxAngle of 10 and a MaxBound of 40, a tilt of 5 degrees shifts by 20.
    Object().SetLocalPosition(Vec3(angles * MaxBound / MaxAngle, 0));
}

}  // namespace View
