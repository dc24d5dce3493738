#pragma once

#include <optional>

#include "engine/motion/PoseLayer.h"
#include "engine/motion/Tween.h"
#include "engine/reflect/CallList.h"
#include "engine/widgets/Widget.h"

namespace Engine {

/// A widget that is pressed and clicked. A tap raises down, up, release and click, in that order; any listener may
/// destroy the button, and the rest then stay unraised.
class Button : public Widget {
public:
    /// Raises all that a tap does, wherever the pointer is.
    void SimulateClick();
    /// The present press will end without a click.
    void SuppressClick() { isClickDue_ = false; }

    /// Between down and up.
    bool IsDown() const { return isDown_; }
    Rect Area() const override;

    Event<> OnDown;
    /// The press is over: the pointer was lifted or has left the button.
    Event<> OnUp;
    /// The pointer that pressed it was lifted, wherever that was, or the button was hidden under it.
    Event<> OnRelease;
    Event<> OnClick;
    Event<> OnHoverOver;
    Event<> OnHoverOut;

    /// What the scene wants called at a click, after the listeners.
    CallList Click;
    /// The share by which it shrinks when pressed; under the pointer it swells by half that. 0 keeps it still.
    float Give = 0.06f;
    Ref<SceneObject> ShownWhenHovered;
    Ref<SceneObject> ShownWhenDown;

protected:
    void OnEnable() override;
    virtual void OnClicked();

private:
    void OnPointerEnter() final;
    void OnPointerExit() final;
    void OnPointerDown() final;
    void OnPointerUp() final;

    void Lift();
    void ShowState();

    std::optional<PoseLayer> feedback_;
    Tween feedbackTween_;
    float feedbackScale_ = 1;
    bool isDown_ = false;
    bool isClickDue_ = false;

    BOOST_DESCRIBE_CLASS(Button, (Widget), (Click, Give, ShownWhenHovered, ShownWhenDown), (), ())
};

}  // namespace Engine
