#pragma once

#include "core/base/BaseSingleton.h"
#include "engine/objects/World.h"

namespace Core {

/// The singleton that is made on purpose, once, and never by asking for it: the game core.
template <class T>
class CoreSingleton : public Detail::Singleton<T> {
    using Base = Detail::Singleton<T>;

public:
    static constexpr const char* kTag = "GameController";

    /// Empty before `CreateSingleton`.
    static const Ref<T>& Instance() { return Base::Record().Instance; }

    /// A `T` that the scene already holds on an object tagged `kTag` is adopted as it is, without `Init`.
    static void CreateSingleton() {
        const Ref<SceneObject> tagged = Engine::FindTagged(kTag);
        if (const Ref<T> placed = tagged ? tagged->Find<T>() : nullptr) {
            Base::Record().Instance = placed;
            static_cast<BaseSingleton&>(*placed).SetParams(*tagged);
            return;
        }
        Base::Install(SceneObject::Create({})->Add<T>());
    }

    /// Destroys it at once. `Instance()` then tests false but, like any `Ref`, can be followed until the frame ends.
    static void ClearInstance() {
        if (const Ref<T> instance = Instance()) instance->Object().DestroyNow();
    }

    void SetParams(SceneObject& object) override {
        object.SetTag(kTag);
        Base::NameAndKeep(object, typeid(T));
    }
};

}  // namespace Core
