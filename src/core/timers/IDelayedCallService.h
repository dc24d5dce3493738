#pragma once

#include "core/base/DisposableObject.h"
#include "engine/base/Callback.h"
#include "engine/objects/Routine.h"

namespace Engine {
class Component;
}

namespace Core {

/// Calls things later, on the main thread, by seconds of real time. The timers are looked at once a frame, before any
/// other update, in the order they were made; one that is made during that pass and is due runs in the same pass.
///
/// A timer whose owner is gone is dropped, so nobody needs to cancel their timers when they are destroyed.
class IDelayedCallService {
public:
    /// `elapsed` counts from the end of the previous tick; disposing `timer` stops it.
    using Tick = Callback<void(float elapsed, DisposableObject& timer, bool isLast)>;

    virtual ~IDelayedCallService() = default;

    // Once

    virtual DisposeToken DelayedCall(float delay, Callback<void()> action) = 0;
    virtual DisposeToken DelayedCall(float delay, Callback<void(DisposableObject& timer)> action) = 0;
    /// At the next pass, or in this one when called from a timer.
    virtual void DoInMainThread(Callback<void()> action) = 0;

    // Every `delay` seconds

    virtual DisposeToken UpdateCall(float delay, Tick tick) = 0;
    /// The first tick at or after `endTime` seconds from now is the last. With 0 or less there is no end.
    virtual DisposeToken UpdateCall(float delay, float endTime, Tick tick) = 0;

    // Cancelling

    virtual void RemoveDelayedCall(const DisposableObject& timer) = 0;
    /// Every pending call of the same function on the same owner.
    virtual void RemoveDelayedCallsTo(const Callback<void()>& action) = 0;
    virtual void RemoveUpdateCallsTo(const Tick& tick) = 0;
    /// Every timer of this owner, periodic or not.
    virtual void RemoveDelayedCallsToBehaviour(const Engine::Component& owner) = 0;
    virtual void RemoveDelayedCallsToObject(const Engine::Tracked& owner) = 0;
    void RemoveDelayedCallsToObject(const Engine::Component&) = delete;

    // A host for routines that outlive their scene

    /// Gives `routine` back.
    virtual const Routine& StartRoutine(const Routine& routine) = 0;
    virtual void StopRoutine(const Routine& routine) = 0;
};

/// The game core's timers: `Timers().DelayedCall(0.5f, Bind(this, &Reel::Stop))`.
/// They can be used for as long as `Game()` can.
IDelayedCallService& Timers();

}  // namespace Core
