#pragma once

#include <typeinfo>

#include "engine/base/Service.h"
#include "engine/objects/Component.h"

namespace Core {

/// A component of which one at a time is the live one. See `CoreSingleton`, `SingletonObject` and `SingletonTemplate`.
/// Like all scene objects they belong to the main thread, so nothing here locks.
class BaseSingleton : public Engine::Component {
public:
    /// It has become the live one.
    virtual void Init() = 0;
    /// Its object is being destroyed; `Active()` is false already.
    virtual void Destroyed() = 0;
    /// Prepares the object that carries it.
    virtual void SetParams(SceneObject& object) = 0;

protected:
    /// Names the object "S_" and the class's name, and keeps it across scenes.
    static void NameAndKeep(SceneObject& object, const std::type_info& type);
    static void ReportDuplicates();
};

namespace Detail {

/// What the three kinds of singleton share: this run's record of the live `T`.
template <class T>
class Singleton : public BaseSingleton {
public:
    /// True from `Init` until the object is destroyed. Asking creates nothing.
    static bool Active() { return Record().Active; }

    void Init() override { Record().Active = true; }
    void Destroyed() override {}

protected:
    struct LiveRecord {
        Ref<T> Instance;
        bool Active = false;
    };

    static LiveRecord& Record() { return Engine::Service<LiveRecord>(); }

    /// Makes a newly made `instance` the live one.
    static void Install(const Ref<T>& instance) {
        Record().Instance = instance;
        BaseSingleton& singleton = *instance;
        singleton.SetParams(singleton.Object());
        singleton.Init();
    }

    /// Makes the first of those found in the scene the live one, and leaves its object as it is.
    static bool AdoptFirst(const std::vector<Ref<T>>& found) {
        if (found.empty()) return false;
        if (found.size() > 1) ReportDuplicates();
        Record().Instance = found.front();
        if (!Active()) static_cast<BaseSingleton&>(*found.front()).Init();
        return true;
    }

    /// Subclasses override `Destroyed` instead.
    void OnDestroy() final {
        Record().Active = false;
        if (BaseSingleton* live = Record().Instance.Get()) live->Destroyed();
    }
};

}  // namespace Detail
}  // namespace Core
