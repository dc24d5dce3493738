/*
 * Works out which part of the world is on screen. Enabled cameras form a list in the order of
 * enabling and the last is the main one, so disabling it gives the view back to the one enabled
 * before. A view has the screen's size, so converting between screen and world is only a shift by
 * its lower left corner.
 */
#include "engine/draw/Camera.h"

#include "engine/base/Service.h"
#include "engine/draw/Screen.h"

namespace Engine {
namespace {

struct EnabledCameras : std::vector<Camera*> {};

Rect ViewAround(Vec2 center) {
    return Rect::FromSize(center - Screen::Size() / 2.f, Screen::Size());
}

}  // namespace

Ref<Camera> Camera::Main() {
    const auto& cameras = Service<EnabledCameras>();
    return cameras.empty() ? nullptr : cameras.back();
}

Rect Camera::VisibleWorld() {
    const Ref<Camera> camera = Main();
    return camera ? camera->WorldRect() : ViewAround(Screen::kDesignSize / 2.f);
}

Rect Camera::WorldRect() const {
    return ViewAround(Object().Position());
}

Vec2 Camera::PixelSize() const {
    return Screen::Size();
}

Vec3 Camera::ScreenToWorld(Vec3 screenPoint) const {
    return LowerLeft() + screenPoint;
}

Vec3 Camera::WorldToScreen(Vec3 worldPoint) const {
    return worldPoint - LowerLeft();
}

Vec3 Camera::ViewportToWorld(Vec3 viewportPoint) const {
    // The 1 leaves z, a distance, unscaled.
    return ScreenToWorld(viewportPoint * Vec3(PixelSize(), 1));
}

void Camera::OnEnable() {
    Service<EnabledCameras>().push_back(this);
}

void Camera::OnDisable() {
    std::erase(Service<EnabledCameras>(), this);
}

Vec3 Camera::LowerLeft() const {
    return {WorldRect().Min, Object().Position().z};
}

}  // namespace Engine
