#pragma once

#include "engine/reflect/CallList.h"
#include "engine/widgets/Axis.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/Widget.h"

namespace Engine {

/// A value from 0 to 1, at the left or the top, that is dragged along a track centred on its object. It also serves
/// as a scroll area's bar.
class Slider final : public Widget {
public:
    float Value() const { return value_; }
    /// Clamped to 0..1.
    void SetValue(float value);

    /// Unless it has a `Size`: the track, with room around it for the thumb.
    Rect Area() const override;

    /// Raised by `SetValue` too.
    Event<float> OnChanged;
    CallList Changed;

    Engine::Axis Axis = Axis::Horizontal;
    float Length = 400;      // of the thumb's travel
    Ref<SceneObject> Thumb;  // a child
    Ref<ProgressBar> Fill;

private:
    void OnCreate() override { ShowValue(); }
    void OnPointerDown() override;
    void OnPointerHeld() override;

    float ValueAtPointer() const;
    void ShowValue();

    float value_ = 0;
    float grip_ = 0;  // how far from its middle the thumb was seized, as a value

    BOOST_DESCRIBE_CLASS(Slider, (Widget), (Changed, Axis, Length, Thumb, Fill), (), (value_))
};

}  // namespace Engine
