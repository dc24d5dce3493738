#pragma once

#include "engine/objects/Component.h"

namespace View {

/// Dims and lights an overlay, such as a bulb's glow: the intensity is the alpha of its object's sprite.
class ShaderOverlayConfigComponent final : public Engine::Component {
public:
    float Intensity() const { return intensity_; }
    void SetIntensity(float intensity);

private:
    void OnStart() override { SetIntensity(intensity_); }

    float intensity_ = 1;

    BOOST_DESCRIBE_CLASS(ShaderOverlayConfigComponent, (Engine::Component), (), (), (intensity_))
};

}  // namespace View
