/*
 * Keeps a list of copies, matched to their template by name, and hands out one that is switched
 * off, making another when none is free. Copies stay in the list while in use; switching one off
 * makes it free again.
 */
#include "slots/view/bonus/meteor/PoolingController.h"

#include "engine/reflect/Instantiate.h"
#include "slots/view/bonus/meteor/Player.h"

namespace SlotsEngine {

Ref<PoolingController> PoolingController::Instance() {
    return Engine::Service<MeteorInstances>().Pool;
}

void PoolingController::OnCreate() {
    MeteorInstances::Claim(Engine::Service<MeteorInstances>().Pool, *this);
}

void PoolingController::OnStart() {
    CreateNewList();
}

void PoolingController::CreateNewList() {
    for (const PoolingObjects& entry : poolingObjectsClass) {
        if (!entry.pooledTemplate) continue;
        for (int i = 0; i < entry.count; ++i) AddNewObject(entry.pooledTemplate);
    }
}

std::string PoolingController::GetCloneName(const SceneObject& original) {
    return original.Name() + "(Clone)";
}

// `original` must be set, as its name is read. The copy is not marked as taken: until the caller
// switches it on, a second call for the same template can return the same one.
Ref<SceneObject> PoolingController::GetPoolingObject(const Ref<SceneObject>& original) {
    // Copies destroyed elsewhere leave empty references, which the loop below would dereference.
    std::erase_if(pooledObjectsList_, [](const Ref<SceneObject>& object) { return !object; });
    const std::string name = GetCloneName(*original);
    for (const Ref<SceneObject>& object : pooledObjectsList_) {
        if (!object->IsActive() && object->Name() == name) return object;
    }
    return AddNewObject(original);
}

Ref<SceneObject> PoolingController::AddNewObject(const Ref<SceneObject>& original) {
    const auto copy = Engine::InstantiateDetached(original);
    // Switched off while still detached, so that it does not join the scene active.
    copy->SetActive(false);
    copy->SetParent(&Object(), Engine::Keep::Local);
    pooledObjectsList_.push_back(copy);
    return copy;
}

}  // namespace SlotsEngine
