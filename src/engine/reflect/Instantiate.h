#pragma once

#include "engine/objects/Component.h"

namespace Engine {

namespace Detail {

/// Copies `original` with all below it, outside the scene, and gives the copy of the tree's root.
SceneObject& CopyTree(const SceneObject& original);

/// The component of `copy` that is at the place of `original` among its object's components.
Component& Counterpart(const Component& original, const SceneObject& copy);

}  // namespace Detail

/// As `Instantiate`, but the copy stays outside the scene, and so runs no hook, until it is given a parent (or none)
/// with `SetParent`: time to set its fields first.
template <class T>
Ref<T> InstantiateDetached(const Ref<T>& original) {
    if constexpr (std::is_same_v<T, SceneObject>) {
        return &Detail::CopyTree(*original);
    } else {
        const auto& component = dynamic_cast<const Component&>(*original);
        return Detail::RefAs<T>(&Detail::Counterpart(component, Detail::CopyTree(component.Object())));
    }
}

/// Copies a template or a live object, given by itself or by one of its components, and gives the same part of the
/// copy. The copy is named with "(Clone)", has the original's local transform and listed fields, and what pointed into
/// the original points into the copy. If it is active, `OnCreate` and `OnEnable` have run when this returns.
/// Throws when a component's class is not in the class table.
template <class T>
Ref<T> Instantiate(const Ref<T>& original, const Ref<SceneObject>& parent = nullptr) {
    Ref<T> copy = InstantiateDetached(original);
    if constexpr (std::is_same_v<T, SceneObject>) {
        copy->SetParent(parent, Keep::Local);
    } else {
        dynamic_cast<Component&>(*copy).Object().SetParent(parent, Keep::Local);
    }
    return copy;
}

}  // namespace Engine
