/*
 * Builds a comparable path for an object: a step for each enabled sorting group around it,
 * outermost first, then its own step unless it carries such a group itself. Comparison goes step
 * by step, so the first differing step decides.
 */
#include "engine/draw/DrawOrder.h"

#include "engine/draw/Renderer.h"
#include "engine/draw/SortingGroup.h"

namespace Engine {
namespace {

std::vector<size_t> TreePathOf(const SceneObject& object) {
    const Ref<SceneObject> parent = object.Parent();
    std::vector<size_t> path = parent ? TreePathOf(*parent) : std::vector<size_t>();
    path.push_back(object.SiblingIndex());
    return path;
}

const SortingGroup* GroupOn(const SceneObject& object) {
    const Ref<SortingGroup> group = object.Find<SortingGroup>();
    return group && group->IsEnabled() ? group.Get() : nullptr;
}

SortKey KeyOf(const SceneObject& object) {
    Ref<Sorted> model = object.FindInChildren<Sorted>();
    // The climb ends at the nearest enabled group, whose object's own renderer is not consulted.
    for (Ref<SceneObject> above = object.Parent(); !model && above && !GroupOn(*above); above = above->Parent()) {
        model = above->Find<Renderer>();
    }
    SortKey key = model ? model->Key() : SortKey();
    key.Nearness = -object.Position().z;
    return key;
}

}  // namespace

DrawOrder DrawOrder::Of(const SceneObject& object) {
    DrawOrder order;
    if (!GroupOn(object)) order.steps_.push_back({KeyOf(object), TreePathOf(object)});
    for (const SceneObject* at = &object; at; at = at->Parent().Get()) {
        if (const SortingGroup* group = GroupOn(*at)) order.steps_.push_back({group->Key(), TreePathOf(*at)});
    }
    // Steps were gathered from the object outwards, but comparison must start with the outermost.
    std::reverse(order.steps_.begin(), order.steps_.end());
    return order;
}

}  // namespace Engine
