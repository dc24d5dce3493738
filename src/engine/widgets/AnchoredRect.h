#pragma once

#include "engine/motion/Tween.h"
#include "engine/objects/Component.h"

namespace Engine {

/// A rectangle that follows its parent's. Its anchors are two corners given as fractions of the parent's rectangle:
/// together they pin it to one point, apart they stretch it. A parent without a rectangle counts as a point.
/// The position that a scene gives the object is its anchored position.
class AnchoredRect final : public Component {
public:
    /// The place of the pivot, measured from the matching point between the anchors.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    Tween MoveTo(Vec2 anchoredPosition, float seconds);

    Vec2 Size() const;
    /// In its object's space.
    Rect Area() const;

    Vec2 AnchorMin{0.5f};
    Vec2 AnchorMax{0.5f};
    Vec2 Pivot{0.5f};
    Vec2 SizeDelta{0};  // added to the size of the box between the anchors
    /// The anchors refer to what the camera shows instead of to the parent.
    bool AnchorsToView = false;

private:
    void OnEnable() override { SetAnchoredPosition(AnchoredPosition()); }
    void OnLateUpdate() override;

    /// In the parent's space.
    Rect ParentArea() const;
    Vec2 AnchorPoint() const;

    Vec2 anchorPoint_{0};  // as of the last placing; listed, so that a copy does not add it twice

    BOOST_DESCRIBE_CLASS(AnchoredRect, (Component), (AnchorMin, AnchorMax, Pivot, SizeDelta, AnchorsToView), (),
                         (anchorPoint_))
};

}  // namespace Engine
