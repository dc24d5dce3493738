#pragma once

#include <span>

#include "engine/base/Service.h"
#include "engine/objects/Component.h"

namespace Engine {

/// The service that owns every scene object and runs the components' hooks.
class World {
public:
    World();
    ~World();

    /// The unseen parent of the objects at the top of the scene, for walks over all of it.
    const SceneObject& Root() const { return scene_; }

    /// Brings detached trees to the top of the scene together, so that their first hooks can find one another.
    void Place(std::span<const Ref<SceneObject>> objects);
    /// Destroys every object at the top of the scene that is not kept across scenes.
    void ClearScene();
    /// Destroys and frees everything, kept and detached objects too.
    void Clear();

    // The steps of a frame.

    void StartPending();
    void Update();
    void LateUpdate();
    void DestroyDeferred();
    void FreeDead();

    void NotifyPause(bool paused);
    void NotifyFocus(bool focused);

private:
    friend class Component;
    friend class SceneObject;

    void Start(Component& component);
    void RunOnStarted(void (Component::*hook)());
    void RunOnAll(void (Component::*hook)(bool), bool value);
    void DestroyTop(SceneObject& root, bool includingKept);

    SceneObject scene_{""};
    SceneObject detached_{""};
    uint64_t componentsAdded_ = 0;

    std::vector<Ref<Component>> starting_;
    std::vector<Component*> started_;  // in update order; pruned before the dead are freed
    std::vector<Ref<SceneObject>> doomedObjects_;
    std::vector<Ref<Component>> doomedComponents_;
    std::vector<std::unique_ptr<SceneObject>> deadObjects_;
    std::vector<std::unique_ptr<Component>> deadComponents_;
};

// Searches of the scene, depth first.

Ref<SceneObject> FindObject(std::string_view name, Search search = Search::ActiveOnly);
Ref<SceneObject> FindTagged(std::string_view tag, Search search = Search::ActiveOnly);

template <class T>
Ref<T> FindInScene(Search search = Search::ActiveOnly) {
    return Service<World>().Root().FindInChildren<T>(search);
}

template <class T>
std::vector<Ref<T>> FindAllInScene(Search search = Search::ActiveOnly) {
    return Service<World>().Root().FindAllInChildren<T>(search);
}

}  // namespace Engine
