/*
 * Moves the content by a scrolled distance that is 0 at its start and grows as the content moves
 * against the reading direction. The pointer service's press and held events begin and feed a
 * drag, which also measures a velocity; once no drag is on, `OnUpdate` lets that velocity coast or
 * pulls the content back from beyond an end. Both paths, and the scroll bar, end in `ScrollTo`,
 * which records the start when first used.
 */
#include "engine/widgets/ScrollArea.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Clock.h"
#include "engine/base/Service.h"
#include "engine/widgets/AnchoredRect.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/Pointer.h"

namespace Engine {
namespace {

constexpr float kSwipeThreshold = 12;        // design pixels
constexpr float kOverdragShare = 0.3f;       // how much of a drag beyond an end the content follows
constexpr float kVelocitySmoothing = 0.35f;  // the weight of the latest frame in a fling
constexpr float kCoastSeconds = 0.25f;       // a fling carries on for its speed times this
constexpr float kSpringBackShare = 0.2f;     // of the way back to an end, each frame
constexpr float kRestSpeed = 5;              // design pixels a second
constexpr float kRestDistance = 0.5f;        // design pixels
constexpr float kWheelNotchDistance = 160;   // design pixels

/// A child of an anchored rectangle moves when that is resized, which is no scrolling.
Vec2 PlaceOf(const SceneObject& content) {
    const Ref<AnchoredRect> rect = content.Find<AnchoredRect>();
    return rect ? rect->AnchoredPosition() : Vec2(content.LocalPosition());
}

}  // namespace

float ScrollArea::Scrolled() const {
    // Content that went from x = 0 to x = -50 is scrolled by 50; in a vertical area, so is content
    // that rose by 50.
    return Content && start_ ? glm::dot(*start_ - PlaceOf(*Content), ReadingDirection(Axis)) : 0;
}

float ScrollArea::ScrollRange() const {
    const Ref<AnchoredRect> rect = Content ? Content->Find<AnchoredRect>() : nullptr;
    // Content with neither a set length nor a rectangle counts as 0 long and cannot scroll.
    const float content = ContentLength > 0 || !rect ? ContentLength : LengthAlong(Axis, rect->Size());
    const float visible = VisibleLength > 0 ? VisibleLength : LengthAlong(Axis, Area().Size());
    return std::max(content - visible, 0.f);
}

float ScrollArea::Value() const {
    const float range = ScrollRange();
    return range > 0 ? std::clamp(Scrolled() / range, 0.f, 1.f) : 0;
}

void ScrollArea::SetValue(float value) {
    velocity_ = 0;
    ScrollTo(std::clamp(value, 0.f, 1.f) * ScrollRange());
}

void ScrollArea::OnCreate() {
    // Records the start without moving anything.
    ScrollTo(Scrolled());
    Service<Pointer>().OnPressed.Add(Bind(this, &ScrollArea::OnAnyPress));
    Service<Pointer>().OnHeld.Add(Bind(this, &ScrollArea::FollowPointer));
    if (ScrollBar) ScrollBar->OnChanged.Add(Bind(this, &ScrollArea::OnScrollBarMoved));
}

void ScrollArea::OnUpdate() {
    const Input& input = Service<Input>();
    if (!input.IsPointerDown()) EndDrag();
    if (!drag_) {
        if (AllowWheel && (isHoveredThroughChild_ || Answers(Service<Pointer>().Hovered()))) {
            // A notch adds 640 pixels a second, which coasting turns into 640 * 0.25 = 160 pixels,
            // less a little cut off at the rest speed. Turning away from the user scrolls towards
            // the start.
            velocity_ -= input.WheelNotches() * kWheelNotchDistance / kCoastSeconds;
        }
        Coast();
    }
    // While the bar is held it leads and the content follows; otherwise the bar follows the
    // content.
    if (ScrollBar && !ScrollBar->IsHeld()) ScrollBar->SetValue(Value());
}

void ScrollArea::OnDisable() {
    drag_.reset();
    velocity_ = 0;
    isHoveredThroughChild_ = false;
}

void ScrollArea::BeginDrag() {
    if (!AllowSwipe || ScrollRange() <= 0) return;
    drag_ = Drag{.PointerStart = PointerAlongAxis(), .ScrolledStart = Scrolled()};
    velocity_ = 0;
}

void ScrollArea::EndDrag() {
    drag_.reset();
}

bool ScrollArea::Answers(const Ref<Widget>& widget) const {
    // A slider needs the drag for itself, even inside the area.
    if (!widget || widget.As<Slider>()) return false;
    return widget == this || (ScrollsFromChildren && widget->Object().IsInside(Object()));
}

float ScrollArea::PointerAlongAxis() const {
    return glm::dot(LocalPointer(), ReadingDirection(Axis));
}

void ScrollArea::OnAnyPress() {
    if (IsRunning() && Answers(Service<Pointer>().Held())) BeginDrag();
}

void ScrollArea::FollowPointer() {
    if (!drag_) return;
    const float moved = PointerAlongAxis() - drag_->PointerStart;
    // Once a swipe, the press stays one, even if the pointer comes back within the threshold.
    drag_->IsSwipe |= std::abs(moved) > kSwipeThreshold;
    if (!drag_->IsSwipe) return;

    const Ref<Button> button = Service<Pointer>().Held().As<Button>();
    // This also works in the frame of the lift, because the held event comes before the button's
    // up.
    if (button && Answers(button)) button->SuppressClick();

    const float wanted = drag_->ScrolledStart - moved;
    // With a range of 600, a wanted 700 gives 600 + 0.3 * 100 = 630.
    const float scrolled = std::lerp(std::clamp(wanted, 0.f, ScrollRange()), wanted, kOverdragShare);
    // The frame of the lift is cut short, and would slow the fling.
    if (Service<Input>().IsPointerDown()) {
        // Must come before `ScrollTo`, since it compares the new place with the present one.
        velocity_ = std::lerp(velocity_, (scrolled - Scrolled()) / Clock::DeltaTime(), kVelocitySmoothing);
    }
    ScrollTo(scrolled);
}

void ScrollArea::OnScrollBarMoved(float value) {
    // Setting the bar in `OnUpdate` comes back here with the same value. Passing that on would
    // zero the velocity and stop every fling.
    if (value != Value()) SetValue(value);
}

void ScrollArea::Coast() {
    const float range = ScrollRange();
    const float scrolled = Scrolled();
    const float within = std::clamp(scrolled, 0.f, range);
    // Beyond an end, 630 with a range of 600 goes to 624, then 619.2, and snaps to 600 when less
    // than half a pixel is left. Until then the velocity is dropped, so nothing below moves it
    // further.
    if (scrolled != within) {
        const bool isBack = std::abs(scrolled - within) < kRestDistance;
        ScrollTo(isBack ? within : std::lerp(scrolled, within, kSpringBackShare));
        if (!isBack) velocity_ = 0;
    }
    if (std::abs(velocity_) < kRestSpeed) {
        velocity_ = 0;
        return;
    }

    const float wanted = within + velocity_ * Clock::DeltaTime();
    const float reached = std::clamp(wanted, 0.f, range);
    ScrollTo(reached);
    // Running into an end stops the coasting. Otherwise a frame of 0.025 seconds takes off a tenth
    // of the speed.
    velocity_ *= reached == wanted ? 1 - Clock::DeltaTime() / kCoastSeconds : 0;
}

void ScrollArea::ScrollTo(float scrolled) {
    if (!Content) return;
    if (!start_) start_ = PlaceOf(*Content);
    // Shifts by the difference, which keeps the place across the axis and works for anchored
    // content too, whose scroll is measured by its anchored position.
    Content->SetLocalPosition(Vec2(Content->LocalPosition()) + ReadingDirection(Axis) * (Scrolled() - scrolled));
}

}  // namespace Engine
