/*
 * Copies a scene object, with its components and children, into a new detached tree. One walk
 * creates the objects and components and records which copy stands for which original; a second
 * pass over the recorded pairs copies the fields and points their references into the new tree.
 * Each component's class must be in the class table, or the copy is abandoned with an exception.
 */
#include "engine/reflect/Instantiate.h"

#include <stdexcept>

#include "engine/reflect/ClassTable.h"

namespace Engine {
namespace {

/// Makes the whole tree before it copies any field, so that a field may point anywhere into it.
class TreeCopier {
public:
    void Copy(const SceneObject& from, SceneObject& to) {
        CopyShape(from, to);
        for (const Pair& pair : components_) pair.Class->Copy(*pair.From, *pair.To, copies_);
    }

private:
    struct Pair {
        const ComponentClass* Class;
        const Component* From;
        Component* To;
    };

    void CopyShape(const SceneObject& from, SceneObject& to) {
        copies_.Add(from, to);
        to.SetTag(from.Tag());
        to.SetActive(from.IsActive());
        to.SetLocalPosition(from.LocalPosition());
        to.SetLocalRotation(from.LocalRotation());
        to.SetLocalScale(from.LocalScale());
        for (size_t i = 0; i < from.ComponentCount(); ++i) AddLike(from.ComponentAt(i), to);
        for (size_t i = 0; i < from.ChildCount(); ++i) {
            // Children keep their names; only the root gets "(Clone)".
            CopyShape(from.Child(i), *SceneObject::Create(from.Child(i).Name(), &to));
        }
    }

    void AddLike(const Component& original, SceneObject& object) {
        const ComponentClass* const type = classes_.Find(original);
        if (!type) {
            throw std::logic_error(fmt::format("{} cannot be copied: {} is not in the class table",
                                               original.Object().Path(), ClassTable::NameOf(typeid(original))));
        }
        std::unique_ptr<Component> copy = type->Make();
        copies_.Add(original, *copy);
        // The raw pointer is taken before `Attach` receives ownership, and is used once the whole
        // shape is made.
        components_.push_back({type, &original, copy.get()});
        object.Attach(std::move(copy));
    }

    const ClassTable& classes_ = Service<ClassTable>();
    CopyMap copies_;
    std::vector<Pair> components_;
};

}  // namespace

SceneObject& Detail::CopyTree(const SceneObject& original) {
    SceneObject& copy = *SceneObject::CreateDetached(original.Name() + "(Clone)");
    // A failure part way, such as a class that is not in the table, destroys the partial tree
    // before the exception goes on.
    try {
        TreeCopier().Copy(original, copy);
    } catch (...) {
        copy.DestroyNow();
        throw;
    }
    return copy;
}

Component& Detail::Counterpart(const Component& original, const SceneObject& copy) {
    // Components are attached in the original's order, so the same index finds the copy.
    // `original` must sit on the object that `copy` was made from, not on one of its children.
    size_t index = 0;
    while (&original.Object().ComponentAt(index) != &original) ++index;
    return copy.ComponentAt(index);
}

}  // namespace Engine
