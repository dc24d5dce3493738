/*
 * Keeps a tree in which each parent's `children_` list owns the objects below it, up to two roots
 * held by `World`. Whether an object is active in the scene is a cached flag, which
 * `RefreshActivity` recomputes downwards before the components react. World matrices are cached
 * too: a setter marks the subtree stale and the next read rebuilds what it needs. Destruction runs
 * the hooks first and then hands the owning pointer to `World`, so the memory outlasts the call
 * until `FreeDead`.
 */
#include "engine/objects/SceneObject.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/objects/Component.h"
#include "engine/objects/World.h"

namespace Engine {
namespace {

// The product is Y * X * Z, so a point is turned about z first, then x, then y. `ToLocal` undoes
// this same matrix, so a change of order here changes both directions together.
glm::mat4 RotationMatrix(Vec3 degrees) {
    const Vec3 radians = glm::radians(degrees);
    glm::mat4 matrix(1);
    if (radians.y != 0) matrix = glm::rotate(matrix, radians.y, Vec3(0, 1, 0));
    if (radians.x != 0) matrix = glm::rotate(matrix, radians.x, Vec3(1, 0, 0));
    if (radians.z != 0) matrix = glm::rotate(matrix, radians.z, Vec3(0, 0, 1));
    return matrix;
}

// Works per axis: (6, 4, 2) over (2, 0, 1) with the fallback (1, 1, 1) gives (3, 1, 2).
Vec3 DivideOr(Vec3 value, Vec3 divisor, Vec3 fallback) {
    for (int axis = 0; axis < 3; ++axis)
        value[axis] = divisor[axis] != 0 ? value[axis] / divisor[axis] : fallback[axis];
    return value;
}

// `item` must be in `owners`, as the search result is used unchecked. Erasing keeps the order of
// the rest, which for children is the sibling order.
template <class T>
std::unique_ptr<T> Extract(std::vector<std::unique_ptr<T>>& owners, const T& item) {
    const auto found = std::ranges::find(owners, &item, &std::unique_ptr<T>::get);
    std::unique_ptr<T> owner = std::move(*found);
    owners.erase(found);
    return owner;
}

}  // namespace

SceneObject::SceneObject(std::string name) : name_(std::move(name)) {}

// Defined here because the header only declares `Component`, and `unique_ptr` needs the complete
// type to delete one.
SceneObject::~SceneObject() = default;

Ref<SceneObject> SceneObject::Create(std::string name, const Ref<SceneObject>& parent) {
    return CreateUnder(parent ? *parent : Service<World>().scene_, std::move(name));
}

Ref<SceneObject> SceneObject::CreateDetached(std::string name) {
    return CreateUnder(Service<World>().detached_, std::move(name));
}

Ref<SceneObject> SceneObject::CreateUnder(SceneObject& parent, std::string name) {
    SceneObject& object = *parent.children_.emplace_back(new SceneObject(std::move(name)));
    object.parent_ = &parent;
    // Copying the flag is enough: a new object has its own switch on and no components to notify.
    // Under the detached root it becomes false.
    object.activeInScene_ = parent.activeInScene_;
    return &object;
}

std::string SceneObject::Path() const {
    return Parent() ? parent_->Path() + '/' + name_ : name_;
}

void SceneObject::SetActive(bool active) {
    active_ = active;
    RefreshActivity();
}

void SceneObject::Destroy() {
    // Setting `doomed_` on the first call keeps a second one from queuing the object twice.
    if (dying_ || std::exchange(doomed_, true)) return;
    Service<World>().doomedObjects_.emplace_back(this);
}

void SceneObject::DestroyNow() {
    if (dying_) return;
    // Set before any hook runs, so a hook that destroys this object again returns at once, and
    // `RefreshActivity` sees the whole subtree as inactive.
    dying_ = doomed_ = true;
    RefreshActivity();

    // A hook may add components and children, or take some away, so both lists are searched anew each time.
    while (true) {
        // Components go before children. A child leaves `children_` in its own `DestroyNow`; a
        // component stays listed, so the loop relies on `RunDestroyHooks` setting its `dying_`. A
        // child that is already dying, because its hook led here, is skipped and unlinks itself
        // when its own call goes on.
        const auto component = std::ranges::find_if(components_, [](const auto& each) { return !each->dying_; });
        const auto child = std::ranges::find_if(children_, [](const auto& each) { return !each->dying_; });
        if (component != components_.end()) {
            (*component)->RunDestroyHooks();
        } else if (child != children_.end()) {
            (*child)->DestroyNow();
        } else {
            break;
        }
    }

    // The components remain in `components_` and are freed with the object. `FreeDead` drops those
    // no longer alive from `started_` before that.
    for (const auto& component : components_) component->MarkDead();
    MarkDead();
    Service<World>().deadObjects_.push_back(Unlink());
}

void SceneObject::PointXAxisAlong(Vec2 direction) {
    if (direction == Vec2(0)) return;
    const float parentAngle = Parent() ? Parent()->WorldRotation().z : 0;
    // The parents' z angles are summed, so they are subtracted here: direction (0, 1) is 90
    // degrees, and under a parent at 30 the local angle becomes 60.
    SetLocalAngle(glm::degrees(std::atan2(direction.y, direction.x)) - parentAngle);
}

bool SceneObject::IsDoomed() const {
    // `Destroy` marks just the object it is called on, so a doomed parent is found by walking up.
    for (const SceneObject* object = this; object && !object->isRoot_; object = object->parent_) {
        if (object->doomed_) return true;
    }
    return false;
}

Ref<SceneObject> SceneObject::Parent() const {
    return parent_ && !parent_->isRoot_ ? parent_ : nullptr;
}

void SceneObject::SetParent(const Ref<SceneObject>& parent, Keep keep) {
    if (dying_) return;
    SceneObject& target = parent ? *parent : Service<World>().scene_;
    // Checked before anything changes, so the tree is intact after the throw. Such a move would
    // make the object own itself through its children.
    if (&target == this || target.IsInside(*this)) throw std::logic_error(Path() + " cannot be moved into itself");

    // The local values are worked out while the old parent is still linked, since the world values
    // are read through it. Where the target's scale is 0 no local scale can restore the old one,
    // so that axis keeps its value.
    if (keep == Keep::World) {
        position_ = target.ToLocal(Position());
        rotation_ = WorldRotation() - target.WorldRotation();
        scale_ = DivideOr(WorldScale(), target.WorldScale(), scale_);
    }
    MoveUnder(target);
    RefreshActivity();
}

void SceneObject::MoveUnder(SceneObject& parent) {
    parent.children_.push_back(Unlink());
    parent_ = &parent;
    InvalidateMatrix();
}

std::unique_ptr<SceneObject> SceneObject::Unlink() {
    return Extract(std::exchange(parent_, nullptr)->children_, *this);
}

bool SceneObject::IsInside(const SceneObject& ancestor) const {
    return parent_ && (parent_ == &ancestor || parent_->IsInside(ancestor));
}

std::vector<Ref<SceneObject>> SceneObject::Children() const {
    std::vector<Ref<SceneObject>> children;
    children.reserve(children_.size());
    for (const auto& child : children_) children.emplace_back(child.get());
    return children;
}

Ref<SceneObject> SceneObject::FindChild(std::string_view path) const {
    const size_t slash = path.find('/');
    for (const auto& child : children_) {
        if (child->name_ != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return child.get();
        // A miss goes on to the next sibling: for "Arm/Hand", a second "Arm" is tried when the
        // first has no "Hand".
        if (auto found = child->FindChild(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

size_t SceneObject::SiblingIndex() const {
    // A destroyed object has no parent once it is unlinked.
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    return std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) - siblings.begin();
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
    Component& added = *components_.emplace_back(std::move(component));
    added.object_ = this;
    // Numbers grow in the order of attachment, and `World::StartPending` sorts by them.
    added.serial_ = ++Service<World>().componentsAdded_;
    // A component added to a dead object, after its destroy loop has ended, is marked dead at once
    // and freed with the object.
    if (!IsAlive()) added.MarkDead();
    added.Refresh();
}

void SceneObject::Remove(Component& component) {
    Service<World>().deadComponents_.push_back(Extract(components_, component));
}

// Every flag changes before any hook runs, so a hook sees the whole tree in its new state. Each component then compares
// its state with the flags, which stays right when a hook changes them again.
void SceneObject::RefreshActivity() {
    // Plain pointers do here: a component that a hook removes moves to the `World`'s dead list and
    // is not freed before `FreeDead`.
    std::vector<Component*> affected;
    UpdateActivityFlags(affected);
    for (Component* component : affected) component->Refresh();
}

void SceneObject::UpdateActivityFlags(std::vector<Component*>& affected) {
    // `dying_` is tested before `parent_` is followed, because an object that has been destroyed
    // has no parent.
    const bool active = active_ && !dying_ && parent_->activeInScene_;
    // Flags below depend on this one and on their own switches, so with no change here the subtree
    // needs no visit. Switching off a child of an inactive parent ends here.
    if (active == activeInScene_) return;
    activeInScene_ = active;
    for (const auto& component : components_) affected.push_back(component.get());
    for (const auto& child : children_) child->UpdateActivityFlags(affected);
}

Component* SceneObject::FirstMatch(Matcher matches, Scope scope) const {
    for (const auto& component : components_) {
        if (matches(*component)) return component.get();
    }
    if (scope == Scope::Self) return nullptr;
    if (scope == Scope::Parents) return parent_ ? parent_->FirstMatch(matches, scope) : nullptr;
    for (const auto& child : children_) {
        // Tests the child's own switch, not `activeInScene_`, so the search also works in a
        // detached tree or from an inactive object.
        if (!child->active_ && scope == Scope::ActiveChildren) continue;
        if (Component* found = child->FirstMatch(matches, scope)) return found;
    }
    return nullptr;
}

void SceneObject::CollectMatches(Matcher matches, Scope scope, std::vector<Component*>& found) const {
    for (const auto& component : components_) {
        if (matches(*component)) found.push_back(component.get());
    }
    if (scope == Scope::Self) return;
    for (const auto& child : children_) {
        if (child->active_ || scope == Scope::AllChildren) child->CollectMatches(matches, scope, found);
    }
}

void SceneObject::SetLocalPosition(Vec3 position) {
    position_ = position;
    InvalidateMatrix();
}

void SceneObject::SetLocalScale(Vec3 scale) {
    scale_ = scale;
    InvalidateMatrix();
}

void SceneObject::SetLocalRotation(Vec3 degrees) {
    rotation_ = degrees;
    InvalidateMatrix();
}

void SceneObject::SetPosition(Vec3 position) {
    SetLocalPosition(parent_ ? parent_->ToLocal(position) : position);
}

Vec3 SceneObject::WorldScale() const {
    return parent_ ? parent_->WorldScale() * scale_ : scale_;
}

Vec3 SceneObject::WorldRotation() const {
    return parent_ ? parent_->WorldRotation() + rotation_ : rotation_;
}

Vec3 SceneObject::ToLocal(Vec3 worldPoint) const {
    // Undoes the transforms from the top down. With a parent at x = 10 with scale 2 and this
    // object at x = 1, world x = 14 becomes 2 in the parent and 1 here.
    const Vec3 offset = (parent_ ? parent_->ToLocal(worldPoint) : worldPoint) - position_;
    // The transpose of a pure rotation is its inverse. Scale is undone separately, as a matrix
    // with a zero scale has no inverse.
    const Vec3 unrotated =
        rotation_ == Vec3(0) ? offset : glm::transpose(glm::mat3(RotationMatrix(rotation_))) * offset;
    return DivideOr(unrotated, scale_, Vec3(0));
}

// A fresh matrix implies fresh parents, so below a stale object everything is stale already.
void SceneObject::InvalidateMatrix() {
    if (std::exchange(matrixStale_, true)) return;
    for (const auto& child : children_) child->InvalidateMatrix();
}

void SceneObject::UpdateMatrix() const {
    glm::mat4 local = glm::scale(RotationMatrix(rotation_), scale_);
    local[3] = glm::vec4(position_, 1);
    // Reading the parent through `LocalToWorld` refreshes it first, which upholds the rule that
    // `InvalidateMatrix` relies on. A root adds no transform and is left out.
    matrix_ = parent_ && !parent_->isRoot_ ? parent_->LocalToWorld() * local : local;
    matrixStale_ = false;
}

}  // namespace Engine
