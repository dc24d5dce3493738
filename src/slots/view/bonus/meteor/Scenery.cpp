/*
 * Moves, recycles and removes the shooter's passive objects. Bullets, power-ups and planets
 * outside the play area go in one of two ways: at once when the trigger reports their exit, or by
 * a sweep each frame that times how long they have been outside. The sweep also reaches objects
 * created outside that never entered, which have no exit to report.
 */
#include "slots/view/bonus/meteor/Scenery.h"

#include "engine/base/Clock.h"
#include "engine/draw/Camera.h"
#include "engine/objects/World.h"
#include "engine/physics/BoxCollider.h"
#include "slots/view/bonus/meteor/Projectile.h"

namespace SlotsEngine {
namespace {

// Rectangles that only share an edge do not overlap.
bool Overlap(const Engine::Rect& a, const Engine::Rect& b) {
    return a.Min.x < b.Max.x && b.Min.x < a.Max.x && a.Min.y < b.Max.y && b.Min.y < a.Max.y;
}

}  // namespace

void DirectMoving::OnUpdate() {
    SceneObject& object = Object();
    // The object's own up axis in world space. Dividing by its length keeps the scale out of the
    // speed; a scale of zero gives length 0 and no movement.
    const Engine::Vec3 up = object.ToWorld({0, 1, 0}) - object.Position();
    const float length = glm::length(up);
    if (length == 0) return;
    object.SetPosition(object.Position() + up / length * speed * Engine::Clock::DeltaTime());
}

void RepeatingBackground::OnUpdate() {
    if (Object().Position().y < -verticalSize) RepositionBackground();
}

void RepeatingBackground::RepositionBackground() {
    const Engine::Vec3 position = Object().Position();
    // Adding twice the size keeps the overshoot: with `verticalSize` 1000, a piece at -1010 goes
    // to 990, not to 1000.
    Object().SetPosition(Engine::Vec3(position.x, position.y + 2 * verticalSize, 0));
}

// The play area

void Boundary::OnStart() {
    boundareCollider_ = Object().Find<Engine::BoxCollider>();
    ResizeCollider();
}

void Boundary::ResizeCollider() {
    const auto camera = Engine::Camera::Main();
    if (!boundareCollider_ || !camera) return;
    const Engine::Vec3 corner = camera->ViewportToWorld({1, 1, 0}) - camera->Object().Position();
    // For a view centred on the camera, `corner` is half its size, so the area is twice the view's
    // width and one and a half times its height.
    boundareCollider_->SetSize({4 * corner.x, 3 * corner.y});
}

bool Boundary::IsRemovable(const SceneObject& object) {
    const std::string& tag = object.Tag();
    return tag == MeteorTags::Projectile || tag == MeteorTags::Bonus || tag == MeteorTags::Planet;
}

void Boundary::OnTriggerExit(Engine::BoxCollider& other) {
    if (IsRemovable(other.Object())) other.Object().Destroy();
}

void Boundary::OnUpdate() {
    ResizeCollider();
    if (!boundareCollider_) return;
    const Engine::Rect area = boundareCollider_->WorldBounds();
    const double now = Engine::Clock::GameTime();
    std::unordered_map<Ref<SceneObject>, double> outside;
    for (const auto& collider : Engine::FindAllInScene<Engine::BoxCollider>()) {
        const Ref<SceneObject> object = &collider->Object();
        if (!collider->IsRunning() || !IsRemovable(*object) || Overlap(area, collider->WorldBounds())) continue;
        const auto seen = outsideSince_.find(object);
        const double since = seen == outsideSince_.end() ? now : seen->second;
        if (now - since > outsideSeconds) {
            object->Destroy();
        } else {
            outside.emplace(object, since);
        }
    }
    // Only objects found outside in this pass are carried over, so one that comes back or is
    // switched off starts its count afresh the next time.
    outsideSince_ = std::move(outside);
}

// Effects

void VisualEffect::OnEnable() {
    StartRoutine(DestroyLater());
}

Engine::Routine VisualEffect::DestroyLater() {
    co_await Engine::Seconds(destructionTime);
    Object().Destroy();
}

}  // namespace SlotsEngine
