/*
 * Measures an object and, in each late update, queues the marks that are switched on. The two
 * measuring methods only return their result; the marks are drawn from the `Position` and `Bounds`
 * fields.
 */
#include "lobby/tools/TestObjectSize.h"

#include "engine/draw/Camera.h"
#include "engine/draw/Renderer.h"
#include "engine/widgets/AnchoredRect.h"
#include "lobby/tools/Gizmos.h"

namespace View {

using namespace Engine;

namespace {

constexpr float kMarkerRadius = 50;
constexpr Vec2 kSecondOutline{2};

Rect Around(Vec2 center, Vec2 size) {
    return Rect::FromSize(center - size / 2.f, size);
}

}  // namespace

Rect TestObjectSize::GetOwnBounds() const {
    if (const auto renderer = Object().Find<Renderer>()) return renderer->WorldBounds();
    if (const auto camera = Object().Find<Camera>()) return camera->WorldRect();
    if (const auto rect = Object().Find<AnchoredRect>()) return Around(rect->AnchoredPosition(), rect->SizeDelta);
    return {};
}

Rect TestObjectSize::GetBoundsWithChildren(const Rect& parent) const {
    Rect all = parent;
    for (const Ref<Renderer>& renderer : Object().FindAllInChildren<Renderer>()) {
        if (renderer->IsVisible()) all = all.Union(renderer->WorldBounds());
    }
    // Only the size of the union is kept, not its place: a parent from 0 to 10 and a child from 10
    // to 20 give a width of 20 around 5, so -5 to 15.
    return Around(parent.Center(), all.Size());
}

void TestObjectSize::OnLateUpdate() {
    if (ShowGizmos) Gizmos::WireCircle(Position, kMarkerRadius);
    if (ShowBorder) Gizmos::DoubleWireBox(Bounds, kSecondOutline);
}

}  // namespace View
