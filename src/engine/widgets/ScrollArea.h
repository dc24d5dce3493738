#pragma once

#include <optional>

#include "engine/widgets/Axis.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Widget.h"

namespace Engine {

/// Slides its content along one axis by dragging, with inertia, or by the wheel. Its own area is the surface that is
/// dragged; a mask beside it does the clipping. The scene places the content as it is when scrolled to its start.
class ScrollArea : public Widget {
public:
    /// How far the content has moved from its start, and how far it can.
    float Scrolled() const;
    float ScrollRange() const;
    /// The same as a share from 0 to 1. Setting it stops any coasting.
    float Value() const;
    void SetValue(float value);

    /// The press has moved far enough to be a scroll instead of a tap.
    bool IsSwiping() const { return drag_ && drag_->IsSwipe; }

    Ref<SceneObject> Content;
    Engine::Axis Axis = Axis::Horizontal;
    float ContentLength = 0;  // 0: that of the content's anchored rectangle
    float VisibleLength = 0;  // 0: that of its own area
    bool AllowSwipe = true;
    bool AllowWheel = true;
    /// Drags and the wheel also work on the widgets below its object, and a swipe then clicks no button.
    /// A subclass that chooses those widgets itself turns this off.
    bool ScrollsFromChildren = true;
    Ref<Slider> ScrollBar;

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override;

    /// Follows the pointer until it is lifted, if swiping is allowed and there is anything to scroll.
    void BeginDrag();
    void EndDrag();
    /// Lets the wheel work although the pointer is not over the area itself.
    void SetHoveredThroughChild(bool hovered) { isHoveredThroughChild_ = hovered; }

private:
    struct Drag {
        float PointerStart = 0;
        float ScrolledStart = 0;
        bool IsSwipe = false;
    };

    bool Answers(const Ref<Widget>& widget) const;
    float PointerAlongAxis() const;
    void OnAnyPress();
    void FollowPointer();
    void OnScrollBarMoved(float value);
    void Coast();
    void ScrollTo(float scrolled);

    std::optional<Vec2> start_;  // the content's local position at the start
    std::optional<Drag> drag_;
    float velocity_ = 0;  // design pixels a second
    bool isHoveredThroughChild_ = false;

    BOOST_DESCRIBE_CLASS(ScrollArea, (Widget),
                         (Content, Axis, ContentLength, VisibleLength, AllowSwipe, AllowWheel, ScrollsFromChildren,
                          ScrollBar),
                         (), ())
};

}  // namespace Engine
