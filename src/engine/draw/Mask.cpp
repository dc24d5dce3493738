/*
 * Keeps the list of enabled masks, which each joins in OnEnable and leaves in OnDisable, and tests
 * a point against those whose scope lies above an object.
 */
#include "engine/draw/Mask.h"

#include "engine/base/Service.h"
#include "engine/draw/Renderer.h"

namespace Engine {
namespace {

struct RunningMasks : std::vector<Mask*> {};

}  // namespace

std::span<Mask* const> Mask::Running() {
    return Service<RunningMasks>();
}

bool Mask::Hides(const SceneObject& object, Vec2 worldPoint) {
    return std::any_of(Running().begin(), Running().end(), [&](const Mask* mask) {
        const SceneObject* const scope = mask->Scope();
        if (!scope || scope == &object || !object.IsInside(*scope)) return false;
        // With ShowInside the right side is false, so a point outside is hidden; with HideInside
        // it is true, so a point inside is.
        return mask->WorldRect().Contains(worldPoint) == (mask->Mode == MaskMode::HideInside);
    });
}

Rect Mask::WorldRect() const {
    return WorldBoundsOf(Object(), Rect::FromSize(-Pivot * Size, Size));
}

const SceneObject* Mask::Scope() const {
    return Mode == MaskMode::ShowInside ? &Object() : Object().Parent().Get();
}

void Mask::OnEnable() {
    Service<RunningMasks>().push_back(this);
}

void Mask::OnDisable() {
    std::erase(Service<RunningMasks>(), this);
}

}  // namespace Engine
