/*
 * Owns the two root objects and carries out the steps of a frame on what lies below them.
 * Components wait in `starting_`, move to `started_` in `StartPending`, and get their update hooks
 * from there. Doomed items are destroyed in `DestroyDeferred`, which leaves their memory in the
 * dead lists for `FreeDead`. Hooks can change these lists, so several steps take a list's contents
 * out first and repeat until it stays empty.
 */
#include "engine/objects/World.h"

#include <algorithm>

namespace Engine {
namespace {

using Label = const std::string& (SceneObject::*)() const;

Ref<SceneObject> FindBelow(const SceneObject& parent, Label label, std::string_view wanted, Search search) {
    for (size_t i = 0; i < parent.ChildCount(); ++i) {
        SceneObject& child = parent.Child(i);
        // Skipping an inactive child skips everything below it too.
        if (!child.IsActiveInScene() && search == Search::ActiveOnly) continue;
        if ((child.*label)() == wanted) return &child;
        if (auto found = FindBelow(child, label, wanted, search)) return found;
    }
    return nullptr;
}

template <class T>
void DestroyAll(std::vector<Ref<T>>& doomed) {
    // The list is emptied before the loop, so a hook that dooms something else adds to a fresh
    // list and not to the one being walked.
    for (const Ref<T>& each : std::exchange(doomed, {})) {
        if (each) each->DestroyNow();
    }
}

}  // namespace

World::World() {
    // Only the flag of `scene_` is switched on, so objects below `detached_` count as inactive
    // however their own switches are set.
    scene_.isRoot_ = detached_.isRoot_ = true;
    scene_.activeInScene_ = true;
}

World::~World() = default;

void World::Place(std::span<const Ref<SceneObject>> objects) {
    std::vector<Component*> affected;
    // All trees are moved and flagged before the first `Refresh`. The local transforms stay as
    // they are, and the references must not be empty.
    for (const Ref<SceneObject>& object : objects) {
        object->MoveUnder(scene_);
        object->UpdateActivityFlags(affected);
    }
    for (Component* component : affected) component->Refresh();
}

void World::ClearScene() {
    DestroyTop(scene_, false);
}

void World::Clear() {
    // Kept objects go after the others, so they are still there for the destroy hooks of the rest.
    DestroyTop(scene_, false);
    DestroyTop(scene_, true);
    DestroyTop(detached_, true);
    FreeDead();
}

// `kept_` counts just for direct children of the root; a kept object deeper down dies with its
// parent.
void World::DestroyTop(SceneObject& root, bool includingKept) {
    // Destroy hooks may make new objects, which must not slip into the next scene.
    const auto goes = [&](const auto& object) { return !object->dying_ && (includingKept || !object->kept_); };
    while (true) {
        const auto next = std::ranges::find_if(root.children_, goes);
        if (next == root.children_.end()) return;
        (*next)->DestroyNow();
    }
}

void World::StartPending() {
    // What an `OnStart` queues is started in a further round of the same call. Within a round,
    // serials 7, 3, 5 start as 3, 5, 7.
    while (!starting_.empty()) {
        auto batch = std::exchange(starting_, {});
        std::erase_if(batch, [](const Ref<Component>& component) { return !component; });
        std::ranges::sort(batch, {}, [](const Ref<Component>& component) { return component->serial_; });
        for (const Ref<Component>& component : batch) Start(*component);
    }
}

void World::Start(Component& component) {
    if (!component.running_) {
        component.stage_ = Component::Stage::Created;  // it queues again when it is next enabled
        return;
    }
    component.stage_ = Component::Stage::Started;
    // Those that update first form the front of `started_`, each group in order of starting: with
    // F1, F2, A in the list, F3 goes between F2 and A.
    const auto place =
        component.UpdatesFirst() ? std::ranges::find_if_not(started_, &Component::UpdatesFirst) : started_.end();
    started_.insert(place, &component);
    component.RunHook(&Component::OnStart);
}

void World::Update() {
    RunOnStarted(&Component::OnUpdate);
}

void World::LateUpdate() {
    RunOnStarted(&Component::OnLateUpdate);
}

void World::RunOnStarted(void (Component::*hook)()) {
    for (Component* component : started_) {
        // Checked at each turn, because an earlier hook may have disabled the component.
        if (component->running_) component->RunHook(hook);
    }
}

void World::DestroyDeferred() {
    while (!doomedComponents_.empty() || !doomedObjects_.empty()) {
        DestroyAll(doomedComponents_);
        DestroyAll(doomedObjects_);
    }
}

void World::FreeDead() {
    // A destructor may release the last hold on a template, which then dies too.
    while (!deadComponents_.empty() || !deadObjects_.empty()) {
        // `started_` holds plain pointers, so the dead must leave it before the two locals below
        // free them at the end of the round.
        std::erase_if(started_, [](const Component* component) { return !component->IsAlive(); });
        const auto objects = std::exchange(deadObjects_, {});
        const auto components = std::exchange(deadComponents_, {});
    }
}

void World::NotifyPause(bool paused) {
    RunOnAll(&Component::OnPause, paused);
}

void World::NotifyFocus(bool focused) {
    RunOnAll(&Component::OnFocus, focused);
}

void World::RunOnAll(void (Component::*hook)(bool), bool value) {
    for (const Ref<Component>& component : scene_.FindAllInChildren<Component>()) {
        if (component->running_) component->RunHook(hook, value);
    }
}

Ref<SceneObject> FindObject(std::string_view name, Search search) {
    return FindBelow(Service<World>().Root(), &SceneObject::Name, name, search);
}

Ref<SceneObject> FindTagged(std::string_view tag, Search search) {
    return FindBelow(Service<World>().Root(), &SceneObject::Tag, tag, search);
}

}  // namespace Engine
