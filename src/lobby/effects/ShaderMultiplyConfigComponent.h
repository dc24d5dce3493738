#pragma once

#include "engine/objects/Component.h"

namespace View {

/// Lights the sprite of its object by the product of two factors, so that two causes can dim or brighten it apart.
class ShaderMultiplyConfigComponent final : public Engine::Component {
public:
    float Intensity() const { return intensity_; }
    void SetIntensity(float intensity);
    float Multiply() const { return multiply_; }
    void SetMultiply(float multiply);

private:
    void OnStart() override { Apply(); }
    void Apply() const;

    float intensity_ = 1;
    float multiply_ = 1;

    BOOST_DESCRIBE_CLASS(ShaderMultiplyConfigComponent, (Engine::Component), (), (), (intensity_, multiply_))
};

}  // namespace View
