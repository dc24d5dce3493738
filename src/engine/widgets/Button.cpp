/*
 * Turns pointer hooks into the button's events and shows the press by scaling. Down sets both
 * flags; up lifts first, then releases and clicks. Leaving drops the due click and lifts at once,
 * so a later up raises only the release. Listeners may destroy the button, hence the `IsAlive`
 * checks between events.
 */
#include "engine/widgets/Button.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr float kPressSeconds = 0.06f;
constexpr float kSpringBackSeconds = 0.22f;

}  // namespace

void Button::SimulateClick() {
    OnPointerDown();
    if (IsAlive()) OnPointerUp();
}

// It keeps its full area while it gives, or a press near the edge would slip off.
Rect Button::Area() const {
    // At scale 0.94 an edge at 50 becomes 53.2, which is drawn at 50 again. Swelling is not
    // undone.
    const Rect area = Widget::Area();
    const float shrunk = std::min(feedbackScale_, 1.f);
    return {area.Min / shrunk, area.Max / shrunk};
}

void Button::OnEnable() {
    ShowState();
}

void Button::OnClicked() {
    OnClick.Raise();
    if (IsAlive()) Click.Invoke();
}

void Button::OnPointerEnter() {
    ShowState();
    OnHoverOver.Raise();
}

void Button::OnPointerExit() {
    SuppressClick();
    ShowState();
    Lift();
    if (IsAlive()) OnHoverOut.Raise();
}

void Button::OnPointerDown() {
    isDown_ = isClickDue_ = true;
    ShowState();
    OnDown.Raise();
}

void Button::OnPointerUp() {
    Lift();
    if (IsAlive()) OnRelease.Raise();
    // The flag is cleared before the listeners run, so one press gives at most one click.
    if (std::exchange(isClickDue_, false) && IsAlive()) OnClicked();
}

void Button::Lift() {
    if (!std::exchange(isDown_, false)) return;
    ShowState();
    OnUp.Raise();
}

void Button::ShowState() {
    if (ShownWhenHovered) ShownWhenHovered->SetActive(IsHovered());
    if (ShownWhenDown) ShownWhenDown->SetActive(isDown_);

    // With `Give` at 0.06: 0.94 when down, 1.03 when hovered, otherwise 1.
    const float scale = isDown_ ? 1 - Give : IsHovered() ? 1 + Give / 2 : 1;
    feedbackTween_.Kill();
    if (scale == feedbackScale_) return;

    if (!feedback_) feedback_.emplace(&Object());
    feedbackTween_ = Tween::Value(this, feedbackScale_, scale, isDown_ ? kPressSeconds : kSpringBackSeconds)
                         .SetEase(isDown_ ? Ease::OutQuad : Ease::OutBack)
                         .OnUpdate(Bind(this, [this] { feedback_->Show({.Scale = Vec2(feedbackScale_)}); }));
}

}  // namespace Engine
