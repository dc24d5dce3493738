#pragma once

#include <concepts>
#include <vector>

#include "engine/objects/Component.h"

namespace Core::SceneObjectUtils {

// Access that tolerates what is empty or destroyed

void SafeSetActive(const Ref<SceneObject>& object, bool enabled);
Ref<SceneObject> SafeGetSceneObject(const Ref<Engine::Component>& component);

// Copies

/// A copy under `parent` that is placed there as the source is under its own.
Ref<SceneObject> CreateSceneObject(const Ref<SceneObject>& source, const Ref<SceneObject>& parent = nullptr);

/// Adds a component of the same class with the same listed fields, which are in place before its first hook. Throws
/// when there is no `component`, or its class is not in the class table.
Ref<Engine::Component> CopyComponent(const Ref<Engine::Component>& component, SceneObject& destination);

template <std::derived_from<Engine::Component> T>
Ref<T> CopyComponent(const Ref<T>& component, SceneObject& destination) {
    return CopyComponent(Ref<Engine::Component>(component), destination).As<T>();
}

// Wrappers

/// Puts a new empty object between `object` and its parent, `deltaPos` away from it, and then moves both by
/// `deltaContPos`. Gives the wrapper.
Ref<SceneObject> IncapsulateSceneObject(SceneObject& object, Engine::Vec3 deltaPos, Engine::Vec3 deltaContPos);
/// Puts the wrapper's first child in its place, destroys the wrapper at the end of the frame, and gives the child.
Ref<SceneObject> DecapsulateSceneObject(SceneObject& wrapper);

// Children

inline std::vector<Ref<SceneObject>> GetAllChildren(const SceneObject& root) {
    return root.Children();
}

/// At once, not at the end of the frame.
void RemoveAllChildren(SceneObject& root);

/// `parent` first, then all below it, depth first.
void DoWithAllChilds(SceneObject& parent, std::invocable<SceneObject&> auto&& processMethod) {
    processMethod(parent);
    for (const Ref<SceneObject>& child : parent.Children()) {
        if (child) DoWithAllChilds(*child, processMethod);
    }
}

namespace Detail {

using Objects = std::vector<Ref<SceneObject>>;

Objects InReadingOrder(const Objects& objects);
Objects InNumberOrder(const Objects& objects);

template <class T>
std::vector<Ref<T>> OfChildren(const SceneObject& parent, Objects (*order)(const Objects&)) {
    Objects carriers = parent.Children();
    std::erase_if(carriers, [](const Ref<SceneObject>& child) { return !child->Find<T>(); });

    std::vector<Ref<T>> components;
    for (const Ref<SceneObject>& child : order(carriers)) components.push_back(child->Find<T>());
    return components;
}

}  // namespace Detail

/// Of the direct children, from the top row down and from left to right.
template <class T>
std::vector<Ref<T>> GetChildsOfType(const SceneObject& parent) {
    return Detail::OfChildren<T>(parent, Detail::InReadingOrder);
}

/// Of the direct children named like "Item_7", by that number. Throws if what follows the last "_" is no number.
template <class T>
std::vector<Ref<T>> GetChildsOfTypeById(const SceneObject& parent) {
    return Detail::OfChildren<T>(parent, Detail::InNumberOrder);
}

}  // namespace Core::SceneObjectUtils
