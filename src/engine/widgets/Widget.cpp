/*
 * Works out where a widget takes the pointer, and asks the `Pointer` service, which each widget
 * joins in its constructor, whether it is the one hovered or held.
 */
#include "engine/widgets/Widget.h"

#include "engine/base/Service.h"
#include "engine/draw/Mask.h"
#include "engine/draw/Renderer.h"
#include "engine/widgets/AnchoredRect.h"
#include "engine/widgets/Pointer.h"

namespace Engine {

Widget::Widget() {
    Service<Pointer>().Add(this);
}

Rect Widget::Area() const {
    if (Size != Vec2(0)) return {Offset - Size / 2.f, Offset + Size / 2.f};
    if (const Ref rect = Object().Find<AnchoredRect>()) return rect->Area();

    const Ref<Renderer> face = Object().FindInChildren<Renderer>();
    if (!face) return {};
    const Rect bounds = face->LocalBounds();
    // The renderer may sit on a child with its own transform, so its corners go through world
    // space. A mirrored child swaps them, hence the sorting below.
    const Vec2 a = Object().ToLocal(face->Object().ToWorld({bounds.Min, 0}));
    const Vec2 b = Object().ToLocal(face->Object().ToWorld({bounds.Max, 0}));
    return {glm::min(a, b), glm::max(a, b)};
}

bool Widget::Covers(Vec2 worldPoint) const {
    const Vec3 scale = Object().WorldScale();
    // An object flattened on either axis has no area to hit, and its transform has no inverse to
    // bring the point back with.
    if (scale.x == 0 || scale.y == 0) return false;
    return Area().Contains(Object().ToLocal({worldPoint, Object().Position().z})) && !Mask::Hides(Object(), worldPoint);
}

bool Widget::IsHovered() const {
    return Service<Pointer>().Hovered() == this;
}

bool Widget::IsHeld() const {
    return Service<Pointer>().Held() == this;
}

Vec2 Widget::LocalPointer() const {
    return Object().ToLocal({Pointer::WorldPosition(), Object().Position().z});
}

}  // namespace Engine
