/*
 * Helpers that copy, wrap, unwrap, remove and sort scene objects. The two sorters serve the
 * GetChildsOfType templates: OfChildren first drops the children without the wanted component,
 * then passes the rest to one of them and collects the components in the order it returns.
 */
#include "util/scene/SceneObjectUtils.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "engine/reflect/ClassTable.h"
#include "engine/reflect/Instantiate.h"
#include "util/text/Parse.h"

namespace Core::SceneObjectUtils {

using Engine::Component;
using Engine::Vec3;

void SafeSetActive(const Ref<SceneObject>& object, bool enabled) {
    if (object) object->SetActive(enabled);
}

Ref<SceneObject> SafeGetSceneObject(const Ref<Component>& component) {
    return component ? &component->Object() : nullptr;
}

Ref<SceneObject> CreateSceneObject(const Ref<SceneObject>& source, const Ref<SceneObject>& parent) {
    const Ref<SceneObject> copy = Engine::Instantiate(source);
    // Read before the copy gets its parent and written back as the local position afterwards, so
    // whatever SetParent does to the coordinates is overwritten.
    const Vec3 position = copy->Position();
    if (parent) copy->SetParent(parent);
    copy->SetLocalPosition(position);
    return copy;
}

Ref<Component> CopyComponent(const Ref<Component>& component, SceneObject& destination) {
    if (!component) throw std::invalid_argument("Original object is null");
    const Component& original = *component;
    const Engine::ComponentClass* const type = Engine::Service<Engine::ClassTable>().Find(original);
    if (!type) throw std::logic_error(Engine::ClassTable::NameOf(typeid(original)) + " is not in the class table");

    std::unique_ptr<Component> copy = type->Make();
    type->Copy(original, *copy, {});
    // Taken before the move, which leaves the unique_ptr empty.
    const Ref<Component> added = copy.get();
    destination.Attach(std::move(copy));
    return added;
}

Ref<SceneObject> IncapsulateSceneObject(SceneObject& object, Vec3 deltaPos, Vec3 deltaContPos) {
    const Ref<SceneObject> wrapper = SceneObject::Create("Container", object.Parent());
    // With the object at x = 10, deltaPos 2 and deltaContPos 5, the wrapper goes to 17 and the
    // object to -2 inside it. Under an unscaled, unrotated wrapper that is 15, the old place plus
    // deltaContPos.
    wrapper->SetLocalPosition(object.LocalPosition() + deltaPos + deltaContPos);
    object.SetParent(wrapper, Engine::Keep::Local);
    object.SetLocalPosition(-deltaPos);
    return wrapper;
}

// The wrapper must have a child. That child takes over the wrapper's local position and loses its
// own offset, and it is moved out first so that it is no longer below the wrapper when that is
// destroyed.
Ref<SceneObject> DecapsulateSceneObject(SceneObject& wrapper) {
    SceneObject& child = wrapper.Child(0);
    child.SetParent(wrapper.Parent());
    child.SetLocalPosition(wrapper.LocalPosition());
    wrapper.Destroy();
    return &child;
}

void RemoveAllChildren(SceneObject& root) {
    for (const Ref<SceneObject>& child : root.Children()) child->DestroyNow();
}

Detail::Objects Detail::InReadingOrder(const Objects& objects) {
    const auto place = [](const Ref<SceneObject>& object) {
        const Vec3 position = object->Position();
        // Negating y puts higher objects first, and x decides only between equal y values. Objects
        // at the same place come out in reverse, because lower_bound inserts before its equals.
        return std::pair(-position.y, position.x);
    };
    Objects ordered;
    for (const auto& object : objects)
        ordered.insert(std::ranges::lower_bound(ordered, place(object), {}, place), object);
    return ordered;
}

Detail::Objects Detail::InNumberOrder(const Objects& objects) {
    // Sorting by value puts "Item_10" after "Item_9", and a multimap keeps objects with equal
    // numbers in the order they came.
    std::multimap<int, Ref<SceneObject>> byNumber;
    for (const auto& object : objects) {
        const auto parts = Split(object->Name(), '_');
        // A name without "_" is left out, whereas "Item_" has an empty last piece and throws
        // below.
        if (parts.size() < 2) continue;
        const auto number = ParseNumber<int>(parts.back());
        if (!number) throw std::invalid_argument(object->Path() + " does not end in a number");
        byNumber.emplace(*number, object);
    }

    Objects ordered;
    for (const auto& [number, object] : byNumber) ordered.push_back(object);
    return ordered;
}

}  // namespace Core::SceneObjectUtils
