#pragma once

#include <cstdint>
#include <vector>

#include <boost/describe.hpp>

#include "engine/base/Callback.h"
#include "engine/base/Event.h"
#include "engine/objects/Routine.h"
#include "engine/objects/SceneObject.h"

namespace Engine {

class BoxCollider;

/// A behaviour on a scene object. Its hooks may destroy anything, itself included; one that throws is logged.
class Component : public Tracked {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    /// Not yet there in the constructor.
    SceneObject& Object() const { return *object_; }

    /// Its own switch.
    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Enabled, on an object that is active in the scene: between `OnEnable` and `OnDisable`.
    bool IsRunning() const { return running_; }

    /// Removes this component alone, at the end of the frame or at once.
    void Destroy();
    void DestroyNow();

    /// Runs `routine` up to its first wait and gives it back. It ends when the object is deactivated or this
    /// component is destroyed (disabling does not end it), and never starts on an inactive object.
    const Routine& StartRoutine(const Routine& routine);
    void StopAllRoutines();

protected:
    /// Once, when the object is first active, even if the component is disabled. Its fields are set by then.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first update or drawing.
    virtual void OnStart() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnDisable() {}
    /// Only if `OnCreate` ran. The object, its other components and its children are still alive.
    virtual void OnDestroy() {}
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnFocus(bool /*focused*/) {}
    /// A box of this object began or ceased to overlap `other`, in the frame's collider pass (`Triggers`).
    virtual void OnTriggerEnter(BoxCollider& /*other*/) {}
    virtual void OnTriggerExit(BoxCollider& /*other*/) {}

    /// Components update in the order they started, those that answer true before the rest.
    virtual bool UpdatesFirst() const { return false; }

private:
    friend class SceneObject;
    friend class World;
    friend class Triggers;

    enum class Stage : uint8_t { Added, Creating, Created, StartPending, Started };

    void Refresh();
    void RunDestroyHooks();
    void LogHookFault() const;

    template <class... Args>
    void RunHook(void (Component::*hook)(Args...), Args... args) {
        try {
            (this->*hook)(args...);
        } catch (...) {
            LogHookFault();
        }
    }

    SceneObject* object_ = nullptr;
    uint64_t serial_ = 0;  // counts up in the order of adding
    std::vector<Routine> routines_;
    Stage stage_ = Stage::Added;
    bool enabled_ = true;
    bool running_ = false;
    bool dying_ = false;

    BOOST_DESCRIBE_CLASS(Component, (), (), (), (enabled_))
};

}  // namespace Engine
