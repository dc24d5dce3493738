#include "util/geometry/CameraExtentions.h"

#include "engine/draw/Screen.h"

namespace Core {
namespace {

using Engine::Rect;

Rect NearerCornerFirst(Rect box) {
    return glm::dot(box.Max, box.Max) < glm::dot(box.Min, box.Min) ? Rect{box.Max, box.Min} : box;
}

}  // namespace

Rect BoundsExtentions::Reduce(Rect target, Rect reducer) {
    return NearerCornerFirst(target).Intersection(NearerCornerFirst(reducer));
}

Rect CameraExtentions::screenSafeArea(const Engine::Camera& camera) {
    const Rect area = Engine::Screen::SafeArea();
    return {camera.ScreenToWorld({area.Min, 0}), camera.ScreenToWorld({area.Max, 0})};
}

Rect CameraExtentions::safeArea(const Engine::Camera& camera) {
    return BoundsExtentions::Reduce(worldBounds(camera), screenSafeArea(camera));
}

}  // namespace Core
