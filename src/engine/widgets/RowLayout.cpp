/*
 * Measures the active children, fits the parent to their total length and then places them one
 * after another. Distances grow the way the row runs, so a vertical row counts downwards and is
 * negated when written back as y.
 */
#include "engine/widgets/RowLayout.h"

#include <algorithm>

#include "engine/draw/Renderer.h"
#include "engine/widgets/AnchoredRect.h"

namespace Engine {
namespace {

Rect BoundsOf(const SceneObject& object) {
    if (const Ref rect = object.Find<AnchoredRect>()) return rect->Area();
    if (const Ref renderer = object.Find<Renderer>()) return renderer->LocalBounds();
    return {};
}

/// The left or upper edge, measured the way the row runs.
float StartOf(const Rect& area, Axis axis) {
    return axis == Axis::Horizontal ? area.Min.x : -area.Max.y;
}

}  // namespace

void RowLayout::Arrange() {
    std::vector<Ref<SceneObject>> cells = Object().Children();
    std::erase_if(cells, [](const Ref<SceneObject>& child) { return !child->IsActive(); });

    // Takes off the one spacing too many that the loop adds. Three cells of 100 with spacing 10
    // and padding 5: 10 - 10 + 3 * 110 = 330.
    float length = 2 * Padding - (cells.empty() ? 0 : Spacing);
    for (const Ref<SceneObject>& cell : cells) length += ExtentOf(*cell).Length + Spacing;

    float place = Fit(length) + Padding;
    for (const Ref<SceneObject>& cell : cells) {
        const Extent extent = ExtentOf(*cell);
        // A rectangle must take in its parent's new size first, or it would shift by that afterwards.
        if (const Ref rect = cell->Find<AnchoredRect>()) rect->SetAnchoredPosition(rect->AnchoredPosition());
        const Vec2 position = cell->LocalPosition();
        // A child whose edge lies at -30 from its position goes to 35 when its place is 5.
        const float along = place - extent.Start;
        cell->SetLocalPosition(Axis == Axis::Horizontal ? Vec2(along, position.y) : Vec2(position.x, -along));
        place += extent.Length + Spacing;
    }
}

RowLayout::Extent RowLayout::ExtentOf(const SceneObject& child) const {
    // Centres the child's position in its room, whatever its bounds.
    if (CellLength > 0) return {-CellLength / 2, CellLength};
    const Rect bounds = BoundsOf(child);
    return {StartOf(bounds, Axis), LengthAlong(Axis, bounds.Size())};
}

float RowLayout::Fit(float length) {
    const Ref<AnchoredRect> rect = Object().Find<AnchoredRect>();
    // With 330 and an alignment of 0.5 the row starts at -165.
    if (!rect) return -length * Alignment;
    rect->SizeDelta += glm::abs(ReadingDirection(Axis)) * (length - LengthAlong(Axis, rect->Size()));
    return StartOf(rect->Area(), Axis);
}

}  // namespace Engine
