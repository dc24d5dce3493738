#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "engine/base/Ref.h"

namespace Engine {

class BoxCollider;
class SceneObject;

/// The service that finds which boxes overlap, once a frame after the routines and tweens have moved things, and tells
/// their objects.
///
/// A pass sends every enter it found before every exit, and the pairs in the order their colliders were enabled. Each
/// side of a pair hears its enter once, and its exit only after its enter. A collider that is disabled, or whose object
/// is destroyed (now, or at the end of the frame), takes part in no further enter; the exits of its pairs are sent at
/// once when it is disabled, and in the pass for a destruction at the end of the frame. Two boxes that meet and go
/// within one frame are never seen.
class Triggers {
public:
    void Step();

    /// Those that overlap `collider` now, as last found.
    std::vector<Ref<BoxCollider>> Touching(const BoxCollider& collider) const;

private:
    friend class BoxCollider;

    using Key = std::pair<uint64_t, uint64_t>;  // the two colliders' order, the smaller first

    struct Contact {
        Ref<BoxCollider> First;
        Ref<BoxCollider> Second;
        bool FirstEntered = false;
        bool SecondEntered = false;
    };

    void Add(BoxCollider& collider);
    void Remove(BoxCollider& collider);

    std::vector<std::pair<Ref<BoxCollider>, Ref<BoxCollider>>> FindOverlaps() const;
    void Enter(Contact& contact);
    void Exit(Contact contact);

    static bool TakesPart(const Ref<BoxCollider>& collider);
    static void Tell(BoxCollider& receiver, BoxCollider& other, bool entering);

    uint64_t enabled_ = 0;
    std::vector<Ref<BoxCollider>> colliders_;  // in the order they were enabled
    std::map<Key, Contact> contacts_;
};

}  // namespace Engine
