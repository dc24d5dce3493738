/*
 * Combines the poses of all layers on one object and writes the result to its transform. The
 * layers share a Stack, found through a registry that holds it weakly, so it lives as long as its
 * layers do.
 */
#include "engine/motion/PoseLayer.h"

#include <unordered_map>

#include "engine/base/Service.h"

namespace Engine {
namespace {

/// One of the transform's vectors, as it is beneath the layers and as they last left it.
struct Layered {
    Vec3 Beneath{0};
    Vec3 Written{0};

    /// Adopts whatever has been written by others since.
    Vec3 Rebase(Vec3 present) { return Beneath = glm::mix(Beneath, present, glm::notEqual(present, Written)); }
};

}  // namespace

struct PoseLayer::Stack {
    using Registry = std::unordered_map<Ref<SceneObject>, std::weak_ptr<Stack>>;

    Ref<SceneObject> Object;
    std::vector<const PoseLayer*> Layers;
    Layered Position;
    Layered Scale;
    Layered Rotation;
};

PoseLayer::PoseLayer(const Ref<SceneObject>& object) {
    std::weak_ptr<Stack>& shared = Service<Stack::Registry>()[object];
    stack_ = shared.lock();
    if (!stack_) shared = stack_ = std::make_shared<Stack>(Stack{.Object = object});
    stack_->Layers.push_back(this);
}

PoseLayer::~PoseLayer() {
    // A neutral pose must be shown while this layer is still listed, so that its share is taken
    // off the object and the other layers' stays.
    Show({});
    std::erase(stack_->Layers, this);
    auto* const registry = FindService<Stack::Registry>();
    if (registry && stack_->Layers.empty()) registry->erase(stack_->Object);
}

void PoseLayer::Show(const Pose& pose) {
    pose_ = pose;
    Stack& stack = *stack_;
    SceneObject* const object = stack.Object.Get();
    if (!object) return;

    Pose sum;
    for (const PoseLayer* layer : stack.Layers) {
        sum.Offset += layer->pose_.Offset;
        sum.Scale *= layer->pose_.Scale;
        sum.Angle += layer->pose_.Angle;
    }
    stack.Position.Written = stack.Position.Rebase(object->LocalPosition()) + Vec3(sum.Offset, 0);
    stack.Scale.Written = stack.Scale.Rebase(object->LocalScale()) * Vec3(sum.Scale, 1);
    stack.Rotation.Written = stack.Rotation.Rebase(object->LocalRotation()) + Vec3(0, 0, sum.Angle);
    object->SetLocalPosition(stack.Position.Written);
    object->SetLocalScale(stack.Scale.Written);
    object->SetLocalRotation(stack.Rotation.Written);
}

}  // namespace Engine
