/*
 * Puts an object at one of nine points of a camera's view, shifted by an offset.
 */
#include "engine/widgets/ViewAnchor.h"

#include "engine/draw/Camera.h"

namespace Engine {

Vec2 PointOf(const Rect& area, AnchorPoint point) {
    constexpr int kPointsInRow = 3;
    const int index = static_cast<int>(point);
    // Column and row run from 0 to 2, so `UpperCenter`, 7, gives (1, 2) and lands at (0.5, 1) of
    // the size.
    return area.Min + area.Size() * Vec2(index % kPointsInRow, index / kPointsInRow) / 2.f;
}

void ViewAnchor::Reanchor() {
    const Rect view = AnchorCamera ? AnchorCamera->WorldRect() : Camera::VisibleWorld();
    Object().SetPosition(PointOf(view, Point) + Offset);
}

}  // namespace Engine
