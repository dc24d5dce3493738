/*
 * Once a frame, after the other updates, turns the lengths of content hidden before and after the
 * view into the x scales of two shadows.
 */
#include "lobby/widgets/SimpleScrollWithShadows.h"

#include <algorithm>

#include "engine/widgets/ScrollArea.h"
#include "util/geometry/EngineExtensions.h"

namespace View {
namespace {

constexpr float kFullShadowDistance = 175;  // of hidden content, in design pixels

void Stretch(const Ref<SceneObject>& shadow, float hiddenLength) {
    if (!shadow) return;
    // With 70 pixels hidden the share is 70 / 175 = 0.4, and from 175 on it stays 1. A negative
    // length, as when the shift exceeds the range, gives 0 and not a mirrored shadow.
    const float share = std::clamp(hiddenLength / kFullShadowDistance, 0.f, 1.f);
    shadow->SetLocalScale(Core::EngineExtensions::WithX(shadow->LocalScale(), share));
}

}  // namespace

float SimpleScrollWithShadows::RectMainSize() const {
    return Engine::LengthAlong(scroll_->Axis, scroll_->Area().Size());
}

float SimpleScrollWithShadows::GetCorrectedContentShift() const {
    return scroll_->Scrolled();
}

void SimpleScrollWithShadows::OnCreate() {
    scroll_ = Object().Find<Engine::ScrollArea>();
}

void SimpleScrollWithShadows::OnLateUpdate() {
    if (!scroll_) return;
    const float shift = GetCorrectedContentShift();
    Stretch(LeftShadow, shift);
    Stretch(RightShadow, scroll_->ScrollRange() - shift);
}

}  // namespace View
