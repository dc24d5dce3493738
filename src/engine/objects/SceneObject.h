#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"

namespace Engine {

class Component;

/// Which of its values an object keeps when it gets a new parent.
enum class Keep { World, Local };

/// Whether a search below an object also enters inactive objects.
enum class Search { ActiveOnly, IncludeInactive };

/// A named node of the scene with a transform, ordered children and components. The scene owns it; hold a `Ref`.
class SceneObject final : public Tracked {
public:
    /// A new active object, last among the children of `parent` or at the top of the scene.
    static Ref<SceneObject> Create(std::string name, const Ref<SceneObject>& parent = nullptr);
    /// A new object outside the scene, where no hook runs and no search looks: a template, or a tree being built.
    /// `SetParent` brings it in.
    static Ref<SceneObject> CreateDetached(std::string name);

    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject();

    // Identity

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    /// The names from the top down, joined by "/".
    std::string Path() const;

    // Life

    /// Its own switch.
    bool IsActive() const { return active_; }
    /// It and all its parents are active, and it is in the scene.
    bool IsActiveInScene() const { return activeInScene_; }
    void SetActive(bool active);

    /// Lets it survive scene loads while it is at the top of the scene.
    void KeepAcrossScenes() { kept_ = true; }

    /// Destroys it with its children at the end of the frame.
    void Destroy();
    /// Runs the hooks and marks it dead now; the memory stays until the end of the frame.
    void DestroyNow();
    /// It or a parent has been destroyed, or is to be at the end of the frame.
    bool IsDoomed() const;

    // Family

    Ref<SceneObject> Parent() const;
    /// Appends it to the children of `parent`, or to the top of the scene. The hooks of a change in activity run now.
    void SetParent(const Ref<SceneObject>& parent, Keep keep = Keep::World);
    bool IsInside(const SceneObject& ancestor) const;

    size_t ChildCount() const { return children_.size(); }
    SceneObject& Child(size_t index) const { return *children_.at(index); }
    /// A snapshot, so the loop over it may destroy and move children.
    std::vector<Ref<SceneObject>> Children() const;
    /// By name, or by names joined with "/"; active or not.
    Ref<SceneObject> FindChild(std::string_view path) const;

    size_t SiblingIndex() const;

    // Components. A search for `T` also finds its subclasses, and `T` may be an interface.

    /// On an active object, `OnCreate` and `OnEnable` have run when this returns.
    template <class T, class... Args>
    Ref<T> Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        Ref<T> added = component.get();
        Attach(std::move(component));
        return added;
    }
    void Attach(std::unique_ptr<Component> component);

    size_t ComponentCount() const { return components_.size(); }
    Component& ComponentAt(size_t index) const { return *components_.at(index); }

    template <class T>
    Ref<T> Find() const;
    template <class T>
    std::vector<Ref<T>> FindAll() const;
    /// On this object first, then upwards.
    template <class T>
    Ref<T> FindInParents() const;
    /// On this object first, then depth first.
    template <class T>
    Ref<T> FindInChildren(Search search = Search::ActiveOnly) const;
    template <class T>
    std::vector<Ref<T>> FindAllInChildren(Search search = Search::ActiveOnly) const;

    // Transform. y points up and a smaller z is nearer. Angles are degrees, anticlockwise, applied about z, x, then y.

    const Vec3& LocalPosition() const { return position_; }
    void SetLocalPosition(Vec3 position);
    /// Keeps z.
    void SetLocalPosition(Vec2 position) { SetLocalPosition(Vec3(position, position_.z)); }
    const Vec3& LocalScale() const { return scale_; }
    void SetLocalScale(Vec3 scale);
    const Vec3& LocalRotation() const { return rotation_; }
    void SetLocalRotation(Vec3 degrees);
    /// The rotation about z.
    float LocalAngle() const { return rotation_.z; }
    void SetLocalAngle(float degrees) { SetLocalRotation({rotation_.x, rotation_.y, degrees}); }
    /// Turns it about z so that its x axis points along `direction` in the world; a zero direction leaves it.
    void PointXAxisAlong(Vec2 direction);

    Vec3 Position() const { return LocalToWorld()[3]; }
    void SetPosition(Vec3 position);
    /// Keeps z.
    void SetPosition(Vec2 position) { SetPosition(Vec3(position, Position().z)); }
    /// The product of the scales and the sum of the rotations from the top down.
    Vec3 WorldScale() const;
    Vec3 WorldRotation() const;

    const glm::mat4& LocalToWorld() const {
        if (matrixStale_) UpdateMatrix();
        return matrix_;
    }
    Vec3 ToWorld(Vec3 localPoint) const { return LocalToWorld() * glm::vec4(localPoint, 1); }
    /// Gives 0 along an axis whose scale is 0.
    Vec3 ToLocal(Vec3 worldPoint) const;

private:
    friend class Component;
    friend class World;

    enum class Scope { Self, Parents, ActiveChildren, AllChildren };
    using Matcher = bool (*)(Component&);

    explicit SceneObject(std::string name);

    static Ref<SceneObject> CreateUnder(SceneObject& parent, std::string name);
    void MoveUnder(SceneObject& parent);
    std::unique_ptr<SceneObject> Unlink();
    void Remove(Component& component);

    void RefreshActivity();
    void UpdateActivityFlags(std::vector<Component*>& affected);
    void InvalidateMatrix();
    void UpdateMatrix() const;

    static constexpr Scope ScopeOf(Search search) {
        return search == Search::ActiveOnly ? Scope::ActiveChildren : Scope::AllChildren;
    }
    Component* FirstMatch(Matcher matches, Scope scope) const;
    void CollectMatches(Matcher matches, Scope scope, std::vector<Component*>& found) const;
    template <class T>
    Ref<T> First(Scope scope) const;
    template <class T>
    std::vector<Ref<T>> All(Scope scope) const;

    std::string name_;
    std::string tag_;
    SceneObject* parent_ = nullptr;  // at the top, one of the world's two unseen roots
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;

    Vec3 position_{0};
    Vec3 rotation_{0};
    Vec3 scale_{1};
    mutable glm::mat4 matrix_{1};
    mutable bool matrixStale_ = true;

    bool active_ = true;
    bool activeInScene_ = false;
    bool kept_ = false;
    bool dying_ = false;
    bool doomed_ = false;
    bool isRoot_ = false;
};

namespace Detail {

/// Whether a component is a `T` depends on its class alone, so the answer is kept for each class met. A search tests
/// every component of a tree, and a cast that fails compares the names of each class on its way up. An answer is the
/// class's address with the answer in its lowest bit; threads that race for a place only both work it out.
template <class T, class Base>
bool Is(Base& component) {
    static_assert(alignof(std::type_info) > 1);
    static std::array<std::atomic<uintptr_t>, 64> answers;
    const auto type = reinterpret_cast<uintptr_t>(&typeid(component));
    std::atomic<uintptr_t>& place = answers[(type * 0x9E3779B97F4A7C15u) >> 58];
    const uintptr_t answer = place.load(std::memory_order_relaxed);
    if ((answer & ~uintptr_t{1}) == type) return (answer & 1) != 0;
    const bool isT = dynamic_cast<T*>(&component) != nullptr;
    place.store(type | uintptr_t{isT}, std::memory_order_relaxed);
    return isT;
}

template <class T, class Base>
Ref<T> RefAs(Base* component) {
    return component ? Ref<T>(dynamic_cast<T*>(component), *component) : nullptr;
}

}  // namespace Detail

template <class T>
Ref<T> SceneObject::First(Scope scope) const {
    return Detail::RefAs<T>(FirstMatch(Detail::Is<T, Component>, scope));
}

template <class T>
std::vector<Ref<T>> SceneObject::All(Scope scope) const {
    std::vector<Component*> matches;
    CollectMatches(Detail::Is<T, Component>, scope, matches);
    std::vector<Ref<T>> found;
    found.reserve(matches.size());
    for (Component* match : matches) found.push_back(Detail::RefAs<T>(match));
    return found;
}

template <class T>
Ref<T> SceneObject::Find() const {
    return First<T>(Scope::Self);
}

template <class T>
std::vector<Ref<T>> SceneObject::FindAll() const {
    return All<T>(Scope::Self);
}

template <class T>
Ref<T> SceneObject::FindInParents() const {
    return First<T>(Scope::Parents);
}

template <class T>
Ref<T> SceneObject::FindInChildren(Search search) const {
    return First<T>(ScopeOf(search));
}

template <class T>
std::vector<Ref<T>> SceneObject::FindAllInChildren(Search search) const {
    return All<T>(ScopeOf(search));
}

}  // namespace Engine

using Engine::SceneObject;
