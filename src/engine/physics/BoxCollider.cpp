/*
 * Gives a collider its bounds in world space for overlap tests, and puts it in the Triggers
 * service only while it is enabled.
 */
#include "engine/physics/BoxCollider.h"

#include <limits>

#include "engine/base/Service.h"
#include "engine/physics/Triggers.h"

namespace Engine {

Rect BoxCollider::WorldBounds() const {
    const Vec2 half = Size * 0.5f;
    // Starts inside out, so the first corner replaces both ends; `lowest` because `min` is a
    // positive float.
    Rect bounds{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (const Vec2 corner : {Vec2(-half.x, -half.y), Vec2(half.x, -half.y), Vec2(-half.x, half.y), half}) {
        const Vec2 world = Object().ToWorld(Vec3(Offset + corner, 0));
        bounds.Min = glm::min(bounds.Min, world);
        bounds.Max = glm::max(bounds.Max, world);
    }
    return bounds;
}

void BoxCollider::OnEnable() {
    Service<Triggers>().Add(*this);
}

void BoxCollider::OnDisable() {
    Service<Triggers>().Remove(*this);
}

}  // namespace Engine
