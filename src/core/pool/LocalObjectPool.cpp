/*
 * Lends out copies of template objects and takes them back by reparenting alone. Each template has
 * a list of all its copies, lent or free, and a copy counts as free while its parent is the
 * inactive holder. The static functions reach the lists through one registered pool object, which
 * is created when first needed.
 */
#include "core/pool/LocalObjectPool.h"

#include "engine/base/Service.h"
#include "engine/reflect/Instantiate.h"
#include "util/log/AppLogger.h"

namespace Core {
namespace {

struct RegisteredPool {
    Ref<LocalObjectPool> Pool;
};

// Returns a reference so that `Instance` can register a new pool by assigning to it.
Ref<LocalObjectPool>& Registered() {
    return Engine::Service<RegisteredPool>().Pool;
}

}  // namespace

LocalObjectPool& LocalObjectPool::Instance() {
    Ref<LocalObjectPool>& pool = Registered();
    if (!pool) {
        const auto object = SceneObject::Create("LocalObjectPool");
        pool = object->Add<LocalObjectPool>();
        pool->objectHolder_ = SceneObject::Create("ObjectHolder", object);
        pool->objectHolder_->SetActive(false);
    }
    return *pool;
}

Ref<SceneObject> LocalObjectPool::Instantiate(const Ref<SceneObject>& source, const Ref<SceneObject>& parent) {
    Ref<SceneObject> copy = Instance().GetFromPool(source);
    // Leaving the holder is what marks the copy as taken; until then the next request would get
    // the same one.
    copy->SetParent(parent);
    return copy;
}

void LocalObjectPool::Destroy(const Ref<SceneObject>& copy) {
    if (copy) copy->SetParent(Instance().objectHolder_);
}

void LocalObjectPool::PrewarmPool(const Ref<SceneObject>& source, int duplicates) {
    // Adds directly, because `GetFromPool` would keep returning the first free copy instead of
    // making more.
    for (int i = 0; i < duplicates; ++i) Instance().AddToPool(source);
}

void LocalObjectPool::PrewarmPool(std::span<const Ref<SceneObject>> sources, int duplicates) {
    for (const Ref<SceneObject>& source : sources) PrewarmPool(source, duplicates);
}

void LocalObjectPool::OnStart() {
    // A pool component that is not the registered one removes its whole object.
    if (Registered() != this) Object().Destroy();
}

// Scans in order of creation: with copies taken, free, free it returns the second. Entries whose
// object is gone are logged and dropped on the way.
Ref<SceneObject> LocalObjectPool::GetFromPool(const Ref<SceneObject>& source) {
    std::vector<Ref<SceneObject>>& copies = instancePools_[source];
    for (auto copy = copies.begin(); copy != copies.end();) {
        if (!*copy) {
            AppLogger::LogError("Wow you use non Object Poll Destroy() {}", source->Name());
            copy = copies.erase(copy);
        } else if ((*copy)->Parent() == objectHolder_) {
            return *copy;
        } else {
            ++copy;
        }
    }
    return AddToPool(source);
}

Ref<SceneObject> LocalObjectPool::AddToPool(const Ref<SceneObject>& source) {
    std::vector<Ref<SceneObject>>& copies = instancePools_[source];
    const Ref<SceneObject> copy = Engine::Instantiate(source, objectHolder_);
    // The suffix is the list size before the addition, so with two copies listed the next one of
    // "Coin" is named "Coin_2".
    copy->SetName(fmt::format("{}_{}", source->Name(), copies.size()));
    return copies.emplace_back(copy);
}

}  // namespace Core
