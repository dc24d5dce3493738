#pragma once

#include "core/base/BaseSingleton.h"
#include "engine/objects/World.h"

namespace Core {

namespace Detail {

// Declared here so that the users of a singleton need not include the game core.
bool IsCoreActive();
void DestroyWithCore(const Ref<SceneObject>& object);

}  // namespace Detail

/// A singleton that is found in the scene or made at first use, and survives scene loads:
/// `class SlotMain : public SingletonObject<SlotMain>`.
///
/// It holds one account's data, so it lives only while the game core does: a relogin destroys it.
template <class T>
class SingletonObject : public Detail::Singleton<T> {
    using Base = Detail::Singleton<T>;

public:
    /// Makes none while no game core is active, and is then empty.
    static Ref<T> Instance() {
        if (!Base::Record().Instance && Detail::IsCoreActive()) FindOrCreate();
        return Base::Record().Instance;
    }

    /// Makes `newSingleton` the live one.
    static void ApplySingletone(const Ref<T>& newSingleton) {
        Detail::DestroyWithCore(&newSingleton->Object());
        Base::Install(newSingleton);
    }

    void SetParams(SceneObject& object) override { Base::NameAndKeep(object, typeid(T)); }

private:
    static void FindOrCreate() {
        if (Base::AdoptFirst(Engine::FindAllInScene<T>())) {
            Detail::DestroyWithCore(&Base::Record().Instance->Object());
        } else {
            ApplySingletone(SceneObject::Create({})->Add<T>());
        }
    }
};

}  // namespace Core
