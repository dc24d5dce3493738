#pragma once

#include <glm/gtc/quaternion.hpp>

#include "engine/objects/Component.h"

namespace View {

/// Shifts its object about its parent's origin by the device's tilt, smoothly. Without a sensor it rests there.
class Parallax final : public Engine::Component {
public:
    /// The tilt as it is now, unsmoothed.
    glm::quat GetDirection() const;

    /// Takes angles from 0..360 to -180..180.
    static Engine::Vec3 ToRotationDegrees(Engine::Vec3 degrees);
    /// A gyroscope's attitude in the engine's handedness.
    static glm::quat GyroToEngine(glm::quat attitude) { return {-attitude.w, attitude.x, attitude.y, -attitude.z}; }

    Engine::Vec2 MaxBound{0};  // the shift at 1 g along each axis
    float MaxAngle = 10;       // degrees of tilt at 1 g
    float Speed = 0;           // the share of the remaining way covered in a second

private:
    void OnStart() override;
    void OnLateUpdate() override;

    void Place();

    glm::quat accelerometerOffset_{1, 0, 0, 0};

    BOOST_DESCRIBE_CLASS(Parallax, (Engine::Component), (MaxBound, MaxAngle, Speed), (), ())
};

}  // namespace View
