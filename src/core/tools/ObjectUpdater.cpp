/*
 * Walks the tree once to list the matches, then swaps them, so copies that take over matching
 * names are not matched again.
 */
#include "core/tools/ObjectUpdater.h"

#include "engine/reflect/Instantiate.h"

namespace Core {

void ObjectUpdater::Replace() {
    ObjectsForReplace.clear();
    CollectMatches(Object());

    for (const Ref<SceneObject>& match : ObjectsForReplace) {
        // A parent is listed before its children, so a match inside another has already been
        // destroyed with it when its turn comes.
        if (!match) continue;
        const Ref<SceneObject> copy = Engine::InstantiateDetached(ObjectTemplate);
        copy->SetName(match->Name());
        copy->SetActive(match->IsActive());
        copy->SetLocalPosition(match->LocalPosition());
        copy->SetParent(match->Parent(), Engine::Keep::Local);
        match->DestroyNow();
    }
}

void ObjectUpdater::CollectMatches(SceneObject& object) {
    const std::string& name = object.Name();
    if (FullName ? name == ObjectName : name.starts_with(ObjectName)) ObjectsForReplace.emplace_back(&object);
    for (const Ref<SceneObject>& child : object.Children()) CollectMatches(*child);
}

}  // namespace Core
