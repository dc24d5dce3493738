#pragma once

#include <unordered_map>

#include "engine/objects/Component.h"

namespace Engine {
class BoxCollider;
}

namespace SlotsEngine {

/// Drifts its object along its own y axis.
class DirectMoving final : public Engine::Component {
public:
    float speed = 0;  // design pixels a second

private:
    void OnUpdate() override;

    BOOST_DESCRIBE_CLASS(DirectMoving, (Engine::Component), (speed), (), ())
};

/// A background tile that jumps up by two tiles once it has scrolled a tile below the origin, so that two of them
/// repeat for ever.
class RepeatingBackground final : public Engine::Component {
public:
    void RepositionBackground();

    float verticalSize = 1080;  // of one tile, in design pixels

private:
    void OnUpdate() override;

    BOOST_DESCRIBE_CLASS(RepeatingBackground, (Engine::Component), (verticalSize), (), ())
};

/// The play area around the screen: bullets, power-ups and planets that leave it are removed. One that never came
/// inside is removed once it has been out longer than `outsideSeconds`.
class Boundary final : public Engine::Component {
public:
    /// Twice the screen's width and one and a half times its height, about the camera.
    void ResizeCollider();

    float outsideSeconds = 6;

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnTriggerExit(Engine::BoxCollider& other) override;

    static bool IsRemovable(const SceneObject& object);

    Ref<Engine::BoxCollider> boundareCollider_;
    std::unordered_map<Ref<SceneObject>, double> outsideSince_;

    BOOST_DESCRIBE_CLASS(Boundary, (Engine::Component), (outsideSeconds), (), ())
};

/// Takes its object away `destructionTime` after each time it is switched on: an explosion or a flash.
class VisualEffect final : public Engine::Component {
public:
    float destructionTime = 1;  // seconds

private:
    void OnEnable() override;
    Engine::Routine DestroyLater();

    BOOST_DESCRIBE_CLASS(VisualEffect, (Engine::Component), (destructionTime), (), ())
};

}  // namespace SlotsEngine
