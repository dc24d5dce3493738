#pragma once

#include "engine/base/Callback.h"
#include "engine/objects/Component.h"

namespace View {

/// Reports a straight swipe anywhere on the screen, whatever is under it.
class SwipeController final : public Engine::Component {
public:
    /// +1 to the right or upwards, -1 the other way.
    Callback<void(int)> OnSwipe;

    float Amplitude = 200;  // a swipe is longer than half of this, in design pixels
    bool Horizontal = false;
    bool Vertical = false;

private:
    void OnCreate() override;
    void OnUpdate() override;

    void Report(float along, float across) const;

    float threshold_ = 0;
    std::optional<Engine::Vec2> pressPosition_;

    BOOST_DESCRIBE_CLASS(SwipeController, (Engine::Component), (Amplitude, Horizontal, Vertical), (), ())
};

}  // namespace View
