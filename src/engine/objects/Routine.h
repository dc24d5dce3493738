#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/base/Ref.h"

namespace Engine {

class Routine;

namespace Detail {

struct RoutineState;
void intrusive_ptr_add_ref(RoutineState* state);
void intrusive_ptr_release(RoutineState* state);
using RoutinePtr = boost::intrusive_ptr<RoutineState>;

class RoutinePromise {
public:
    RoutinePromise() = default;

    /// A member function of a tracked class: the routine will not go on without `self`.
    template <std::derived_from<Tracked> Self, class... Args>
    explicit RoutinePromise(Self& self, Args&...) : owner_(self.Lifetime()) {}

    Routine get_return_object();
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    RoutineState& State() const { return *state_; }

private:
    LifePtr owner_;
    RoutineState* state_ = nullptr;  // owns the frame that this promise is part of
};

using RoutineFrame = std::coroutine_handle<RoutinePromise>;

}  // namespace Detail

/// A coroutine that runs across frames. Making one runs nothing: a component starts it with `StartRoutine`, or another
/// routine awaits it. Copies are handles to the same run, and dropping them does not stop it.
///
/// Take parameters by value, and never make a routine of a lambda with captures: neither would live long enough.
class [[nodiscard]] Routine {
public:
    using promise_type = Detail::RoutinePromise;

    Routine() = default;

    /// Ends it and the routine that it awaits. Called from inside, it takes effect at the next wait.
    void Stop() const;

    /// Started, and neither ended nor stopped.
    bool IsRunning() const;
    /// Ended, stopped or empty.
    bool IsDone() const;

    bool operator==(const Routine&) const = default;

    // Awaiting a routine that has not started runs it as a child; one that has is merely waited for.
    bool await_ready() const { return false; }
    bool await_suspend(Detail::RoutineFrame parent) const;
    void await_resume() const {}

private:
    friend Detail::RoutinePromise;
    friend class Routines;

    explicit Routine(Detail::RoutinePtr state) : state_(std::move(state)) {}

    Detail::RoutinePtr state_;
};

/// What a routine can wait for, besides a tween or another routine.
struct [[nodiscard]] Wait {
    enum class Kind { Time, EndOfFrame, Condition };

    Kind For = Kind::Time;
    double Duration = 0;
    std::function<bool()> Condition;

    bool await_ready() const { return false; }
    bool await_suspend(Detail::RoutineFrame routine) const;
    void await_resume() const {}
};

/// Game time; at least until the next frame.
inline Wait Seconds(double seconds) {
    return {.Duration = seconds};
}

inline Wait NextFrame() {
    return {};
}

/// After this frame's drawing.
inline Wait EndOfFrame() {
    return {.For = Wait::Kind::EndOfFrame};
}

/// Asked at once and then every frame. It dies with the routine, so it may capture `this` and locals.
inline Wait Until(std::function<bool()> condition) {
    return {.For = Wait::Kind::Condition, .Condition = std::move(condition)};
}

/// The service that resumes waiting routines, in the order they were started.
class Routines {
public:
    Routines();
    ~Routines();

    /// Runs `routine` up to its first wait, with no host. Game code uses `Component::StartRoutine`.
    void Start(const Routine& routine);

    void Update();
    void EndFrame();

private:
    void ResumeDue(bool endOfFrame);

    std::vector<Detail::RoutinePtr> started_;
};

}  // namespace Engine

using Engine::EndOfFrame;
using Engine::NextFrame;
using Engine::Routine;
using Engine::Seconds;
using Engine::Until;
