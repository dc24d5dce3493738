#pragma once

#include <memory>

#include "engine/objects/SceneObject.h"

namespace Engine {

/// A change laid over an object's transform.
struct Pose {
    Vec2 Offset{0};
    Vec2 Scale{1};
    float Angle = 0;  // degrees
};

/// Lays a pose over an object without taking its transform away from anyone: layers on one object combine, and a value
/// that other code writes becomes the new one beneath them. So a pulsing button can be pressed, placed and popped in.
class PoseLayer {
public:
    explicit PoseLayer(const Ref<SceneObject>& object);
    PoseLayer(const PoseLayer&) = delete;
    PoseLayer& operator=(const PoseLayer&) = delete;
    ~PoseLayer();

    const Pose& Current() const { return pose_; }
    void Show(const Pose& pose);

private:
    struct Stack;

    std::shared_ptr<Stack> stack_;
    Pose pose_;
};

}  // namespace Engine
