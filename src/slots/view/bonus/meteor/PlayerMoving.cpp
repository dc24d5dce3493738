/*
 * Moves the ship a bounded step towards the held pointer each frame, then clamps it into a box
 * inset from the camera's view. The box is computed at start and again before each move, so it
 * follows the view. While control is on, the clamp runs even with no pointer down, which brings
 * the ship back in when the view shrinks.
 */
#include "slots/view/bonus/meteor/PlayerMoving.h"

#include "engine/base/Clock.h"
#include "engine/draw/Camera.h"
#include "engine/widgets/Input.h"
#include "slots/view/bonus/meteor/Player.h"

namespace SlotsEngine {

Ref<PlayerMoving> PlayerMoving::Instance() {
    return Engine::Service<MeteorInstances>().Moving;
}

void PlayerMoving::OnCreate() {
    MeteorInstances::Claim(Engine::Service<MeteorInstances>().Moving, *this);
}

void PlayerMoving::OnStart() {
    mainCamera_ = Engine::Camera::Main();
    ResizeBorders();
}

void PlayerMoving::ResizeBorders() {
    if (!mainCamera_) return;
    const Engine::Vec3 lowerLeft = mainCamera_->ViewportToWorld({0, 0, 0});
    const Engine::Vec3 upperRight = mainCamera_->ViewportToWorld({1, 1, 0});
    borders.minX = lowerLeft.x + borders.minXOffset;
    borders.minY = lowerLeft.y + borders.minYOffset;
    borders.maxX = upperRight.x - borders.maxXOffset;
    borders.maxY = upperRight.y - borders.maxYOffset;
}

void PlayerMoving::OnUpdate() {
    if (!controlIsActive) return;
    // The window may have changed its shape.
    ResizeBorders();
    const Engine::Input& input = Engine::Service<Engine::Input>();
    Engine::Vec3 position = Object().Position();
    if (input.IsPointerDown() && mainCamera_) {
        const Engine::Vec2 target = mainCamera_->ScreenToWorld(Engine::Vec3(input.PointerPosition(), 0));
        const Engine::Vec2 toTarget = target - Engine::Vec2(position);
        const float step = Speed * Engine::Clock::DeltaTime();
        const float distance = glm::length(toTarget);
        // At 1620 a second and a frame of 1/60 s the step is 27: a target 100 away brings the ship
        // 27 closer, one 20 away is reached exactly. Distance 0 takes the first branch too, so
        // nothing is divided by zero.
        const Engine::Vec2 moved = distance <= step ? target : Engine::Vec2(position) + toTarget / distance * step;
        position = Engine::Vec3(moved, position.z);
    }
    // Not `std::clamp`: a view smaller than its margins would give it reversed bounds.
    position.x = std::max(std::min(position.x, borders.maxX), borders.minX);
    // With reversed bounds, say minimum 60 and maximum 40, the result is the minimum, 60.
    position.y = std::max(std::min(position.y, borders.maxY), borders.minY);
    Object().SetPosition(Engine::Vec3(position.x, position.y, 0));
}

}  // namespace SlotsEngine
