#pragma once

#include "core/base/BaseSingleton.h"
#include "engine/objects/World.h"

namespace Core {

namespace Detail {

/// A copy of the template named like the class; empty, with an error line, when it is missing or carries no singleton.
Ref<SceneObject> InstantiateSingleton(const std::type_info& type);

}  // namespace Detail

/// A singleton that is found in the scene or, at first use, copied from the template named like its class.
/// It survives scene loads, and relogins too.
template <class T>
class SingletonTemplate : public Detail::Singleton<T> {
    using Base = Detail::Singleton<T>;

public:
    /// Empty while the template is missing.
    static Ref<T> Instance() {
        if (!Base::Record().Instance && !Base::AdoptFirst(Engine::FindAllInScene<T>())) {
            if (const auto copy = Detail::InstantiateSingleton(typeid(T))) Base::Install(copy->template Find<T>());
        }
        return Base::Record().Instance;
    }

    /// Makes `newSingleton` the live one.
    static void ApplySingletone(const Ref<T>& newSingleton) { Base::Install(newSingleton); }

    void SetParams(SceneObject& object) override { object.KeepAcrossScenes(); }
};

}  // namespace Core
