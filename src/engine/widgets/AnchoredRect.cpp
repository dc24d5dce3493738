/*
 * Keeps an object placed relative to an anchor point taken from its parent's rectangle or the
 * camera's view. The anchor point used last is remembered, and subtracting it from the local
 * position gives the anchored position, so a move made directly on the object survives a change of
 * the parent.
 */
#include "engine/widgets/AnchoredRect.h"

#include "engine/draw/Camera.h"

namespace Engine {

Vec2 AnchoredRect::AnchoredPosition() const {
    return Vec2(Object().LocalPosition()) - anchorPoint_;
}

void AnchoredRect::SetAnchoredPosition(Vec2 position) {
    anchorPoint_ = AnchorPoint();
    Object().SetLocalPosition(anchorPoint_ + position);
}

Tween AnchoredRect::MoveTo(Vec2 anchoredPosition, float seconds) {
    return Tween::Value(this, Bind(this, &AnchoredRect::AnchoredPosition),
                        Bind(this, &AnchoredRect::SetAnchoredPosition), anchoredPosition, seconds);
}

Vec2 AnchoredRect::Size() const {
    return ParentArea().Size() * (AnchorMax - AnchorMin) + SizeDelta;
}

Rect AnchoredRect::Area() const {
    const Vec2 size = Size();
    return Rect::FromSize(-Pivot * size, size);
}

void AnchoredRect::OnLateUpdate() {
    // AnchoredPosition is evaluated first, against the old anchor point; the offset then carries
    // over to the new one.
    if (AnchorPoint() != anchorPoint_) SetAnchoredPosition(AnchoredPosition());
}

Rect AnchoredRect::ParentArea() const {
    const Ref<SceneObject> parent = Object().Parent();
    if (AnchorsToView) {
        const Rect view = Camera::VisibleWorld();
        return parent ? Rect{parent->ToLocal({view.Min, 0}), parent->ToLocal({view.Max, 0})} : view;
    }
    const Ref<AnchoredRect> rect = parent ? parent->Find<AnchoredRect>() : nullptr;
    return rect ? rect->Area() : Rect();
}

Vec2 AnchoredRect::AnchorPoint() const {
    const Rect parent = ParentArea();
    // Anchors 0 and 1 with a pivot of 0.5 give the middle of the parent's area.
    return parent.Min + parent.Size() * glm::mix(AnchorMin, AnchorMax, Pivot);
}

}  // namespace Engine
