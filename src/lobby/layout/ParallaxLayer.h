#pragma once

#include "engine/objects/Component.h"

namespace View {

/// Moves its object by a share of another's movement, so that layers at different speeds suggest depth.
class ParallaxLayer final : public Engine::Component {
public:
    /// Follows `object` from where that is now.
    void SetMovebleObject(const Ref<SceneObject>& object);

    float SpeedX = 0;
    float SpeedY = 0;
    bool MoveInOppositeDirection = false;
    Ref<SceneObject> MovableObject;

private:
    void OnEnable() override { SetMovebleObject(MovableObject); }
    void OnLateUpdate() override;

    Engine::Vec2 previousPosition_{0};

    BOOST_DESCRIBE_CLASS(ParallaxLayer, (Engine::Component), (SpeedX, SpeedY, MoveInOppositeDirection, MovableObject),
                         (), ())
};

}  // namespace View
