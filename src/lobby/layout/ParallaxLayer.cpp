#include "lobby/layout/ParallaxLayer.h"

#include <utility>

namespace View {

using Engine::Vec2;

void ParallaxLayer::SetMovebleObject(const Ref<SceneObject>& object) {
    MovableObject = object;
    if (object) previousPosition_ = object->Position();
}

// Late, so that a layer never trails a scroll by a frame.
void ParallaxLayer::OnLateUpdate() {
    if (!MovableObject) return;
    const Vec2 position = MovableObject->Position();
    const Vec2 moved = position - std::exchange(previousPosition_, position);
    if (moved == Vec2(0)) return;
    const Vec2 shift = moved * Vec2(SpeedX, SpeedY);
    Object().SetPosition(Vec2(Object().Position()) + (MoveInOppositeDirection ? -shift : shift));
}

}  // namespace View
