#pragma once

#include "engine/objects/Component.h"

namespace Engine {

class Camera;

// clang-format off
BOOST_DEFINE_ENUM_CLASS(AnchorPoint,
    LowerLeft,  LowerCenter,  LowerRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    UpperLeft,  UpperCenter,  UpperRight)
// clang-format on

Vec2 PointOf(const Rect& area, AnchorPoint point);

/// Keeps its object at a corner, an edge or the middle of what a camera shows, whatever the window's shape.
class ViewAnchor : public Component {
public:
    /// Happens when it is enabled and before every drawing.
    void Reanchor();

    AnchorPoint Point = AnchorPoint::UpperLeft;
    Vec2 Offset{0};
    Ref<Camera> AnchorCamera;  // the main one unless set

protected:
    void OnEnable() override { Reanchor(); }
    void OnLateUpdate() override { Reanchor(); }

private:
    BOOST_DESCRIBE_CLASS(ViewAnchor, (Component), (Point, Offset, AnchorCamera), (), ())
};

}  // namespace Engine
