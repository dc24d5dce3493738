#pragma once

#include "engine/objects/Component.h"
#include "engine/widgets/Axis.h"

namespace Engine {

class SpriteRenderer;

/// Shows a share of a sprite, from its left or its bottom. The sprite keeps its full size.
class ProgressBar final : public Component {
public:
    float Value() const { return value_; }
    /// Clamped to 0..1.
    void SetValue(float value);

    Ref<SpriteRenderer> Bar;  // that of its own object unless set
    Engine::Axis Axis = Axis::Horizontal;

private:
    void OnCreate() override { SetValue(value_); }

    float value_ = 0;

    BOOST_DESCRIBE_CLASS(ProgressBar, (Component), (Bar, Axis), (), (value_))
};

}  // namespace Engine
