/*
 * Turns the pointer's place along the track into a value, and the value into the thumb's place and
 * the fill. Every change goes through `SetValue`, which updates the looks before it tells the
 * listeners.
 */
#include "engine/widgets/Slider.h"

#include <algorithm>

#include "engine/draw/Renderer.h"
#include "engine/widgets/Pointer.h"

namespace Engine {
namespace {

constexpr float kReach = 36;  // design pixels on every side of the track

}  // namespace

void Slider::SetValue(float value) {
    value = value > 0 ? std::min(value, 1.f) : 0;
    // An unchanged value raises nothing.
    if (std::exchange(value_, value) == value) return;
    ShowValue();
    OnChanged.Raise(value);
    if (IsAlive()) Changed.Invoke(value);
}

Rect Slider::Area() const {
    // A horizontal track of 400 gives 472 by 72.
    if (Size != Vec2(0)) return Widget::Area();
    const Vec2 half = glm::abs(ReadingDirection(Axis)) * Length / 2.f + kReach;
    return {-half, half};
}

void Slider::OnPointerDown() {
    const Ref<Renderer> thumb = Thumb ? Thumb->FindInChildren<Renderer>() : nullptr;
    // Seized at 0.53 while the value is 0.5, the thumb keeps 0.03 as its grip and does not jump. A
    // press beside it brings its middle to the pointer.
    grip_ = thumb && thumb->WorldBounds().Contains(Pointer::WorldPosition()) ? ValueAtPointer() - value_ : 0;
    OnPointerHeld();
}

void Slider::OnPointerHeld() {
    SetValue(ValueAtPointer() - grip_);
}

float Slider::ValueAtPointer() const {
    return glm::dot(LocalPointer(), ReadingDirection(Axis)) / Length + 0.5f;
}

void Slider::ShowValue() {
    if (Fill) Fill->SetValue(value_);
    if (!Thumb) return;
    const Vec2 direction = ReadingDirection(Axis);
    const Vec2 position = Thumb->LocalPosition();
    Thumb->SetLocalPosition(position + direction * ((value_ - 0.5f) * Length - glm::dot(position, direction)));
}

}  // namespace Engine
