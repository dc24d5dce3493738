#pragma once

#include <concepts>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/objects/Component.h"

namespace Core {

/// Reusable copies of templates, for the life of one scene. A copy comes back as it was left: nothing resets it.
class LocalObjectPool final : public Engine::Component {
public:
    /// This scene's pool, made at first use.
    static LocalObjectPool& Instance();

    /// The oldest free copy of `source`, or a new one, moved under `parent` without moving on screen.
    static Ref<SceneObject> Instantiate(const Ref<SceneObject>& source, const Ref<SceneObject>& parent = nullptr);
    template <std::derived_from<Engine::Component> T>
    static Ref<T> Instantiate(const Ref<T>& source, const Ref<SceneObject>& parent = nullptr) {
        return Instantiate(Ref(&source->Object()), parent)->template Find<T>();
    }

    /// Gives a copy back, which deactivates it. A copy must never be destroyed any other way.
    static void Destroy(const Ref<SceneObject>& copy);

    /// Makes `duplicates` more free copies ahead of their use.
    static void PrewarmPool(const Ref<SceneObject>& source, int duplicates);
    static void PrewarmPool(std::span<const Ref<SceneObject>> sources, int duplicates);

private:
    void OnStart() override;

    Ref<SceneObject> GetFromPool(const Ref<SceneObject>& source);
    Ref<SceneObject> AddToPool(const Ref<SceneObject>& source);

    /// Inactive. A copy is free while it is a child of this.
    Ref<SceneObject> objectHolder_;
    std::unordered_map<Ref<SceneObject>, std::vector<Ref<SceneObject>>> instancePools_;

    BOOST_DESCRIBE_CLASS(LocalObjectPool, (Engine::Component), (), (), ())
};

}  // namespace Core
