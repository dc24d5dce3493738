#pragma once

#include "engine/objects/Component.h"

namespace Core {

/// Refers to something that the scene owns.
template <class T>
class WeakEngineObject {
public:
    explicit WeakEngineObject(Ref<T> target) : target_(std::move(target)) {}

    bool IsAlive() const { return static_cast<bool>(target_); }
    /// It may be destroyed already: `IsAlive` is the test.
    const Ref<T>& Target() const { return target_; }
    void SetTarget(Ref<T> target) { target_ = std::move(target); }

private:
    Ref<T> target_;
};

using WeakSceneObject = WeakEngineObject<SceneObject>;
using WeakBehaviour = WeakEngineObject<Engine::Component>;

}  // namespace Core
