/*
 * Runs coroutines in steps, with one pass in `Routines::Update` and one in `EndFrame`. A routine
 * given to `Routines::Start` is listed and runs up to its first wait; each pass then polls it and
 * resumes it once the wait is over. A routine that awaits one not yet started starts it and polls
 * it from then on. The state owns the coroutine's frame, which must not be destroyed while its
 * code runs, so a stop from within only sets `Stopped` and leaves the rest to `Resume`.
 */
#include "engine/objects/Routine.h"

#include "engine/base/Clock.h"
#include "engine/base/Log.h"

namespace Engine {
namespace Detail {

/// One run of a coroutine. Only routines started by a host are scheduled; a child is driven through its parent.
struct RoutineState {
    ~RoutineState() { Finish(); }

    bool IsDone() const { return Stopped || !Frame; }

    void Start() {
        if (Started) return;
        Started = true;
        Resume();
    }

    void Stop() {
        Stopped = true;
        // A child ends with its parent; a routine that was started elsewhere goes on.
        if (Awaited && AwaitedIsChild) RoutinePtr(Awaited)->Stop();
        if (!Executing) Finish();
    }

    /// Goes on if what it waits for has come.
    void Poll(bool endOfFrame) {
        if (IsDone() || Executing) return;
        if (Owner && !Owner->Alive) return Stop();
        if (IsDue(endOfFrame)) Resume();
    }

    int Handles = 0;
    RoutineFrame Frame;
    LifePtr Owner;
    bool Started = false;
    bool Stopped = false;
    bool Executing = false;  // its code is on the stack, so the frame must stay

    const Wait* Waiting = nullptr;  // lives in the frame
    uint64_t WaitingSince = 0;      // frame number
    RoutinePtr Awaited;
    bool AwaitedIsChild = false;

private:
    bool IsDue(bool endOfFrame) {
        if (const RoutinePtr awaited = Awaited) {
            // Polled first, so that the parent goes on in the same pass in which its child ends.
            if (AwaitedIsChild) awaited->Poll(endOfFrame);
            return awaited->IsDone();
        }
        switch (Waiting->For) {
            case Wait::Kind::EndOfFrame: return endOfFrame;
            case Wait::Kind::Time: return !endOfFrame && HasWaitedLongEnough();
            case Wait::Kind::Condition: return !endOfFrame && IsConditionMet();
        }
        return false;
    }

    bool HasWaitedLongEnough() const {
        constexpr double kSlack = 1e-3;  // frames; 0.1f is a shade more than six of them
        const auto frames = static_cast<double>(Clock::Frame() - WaitingSince);
        // Even a wait of no length lasts until a later frame.
        return frames > 0 && frames + kSlack >= Waiting->Duration * Clock::kFramesPerSecond;
    }

    bool IsConditionMet() {
        bool met = false;
        // The condition lives in the frame, so if it stops this routine, the frame must last until
        // the call has returned.
        Executing = true;
        try {
            met = Waiting->Condition();
        } catch (...) {
            Log::CurrentException("routine");
            Stopped = true;
        }
        Executing = false;
        if (Stopped) Finish();
        return met;
    }

    void Resume() {
        if (IsDone()) return;
        if (Owner && !Owner->Alive) return Stop();
        // The code may drop the last handle to its own routine; this one keeps the state until the
        // function ends.
        const RoutinePtr keep(this);
        Waiting = nullptr;
        Awaited = nullptr;
        Executing = true;
        Frame.resume();
        Executing = false;
        if (Stopped || Frame.done()) Finish();
    }

    void Finish() {
        Awaited = nullptr;
        // Emptied first, because destroying the frame runs destructors that may call `Stop` again.
        if (const RoutineFrame frame = std::exchange(Frame, nullptr)) frame.destroy();
    }
};

void intrusive_ptr_add_ref(RoutineState* state) {
    ++state->Handles;
}

void intrusive_ptr_release(RoutineState* state) {
    if (--state->Handles == 0) delete state;
}

Routine RoutinePromise::get_return_object() {
    state_ = new RoutineState{.Frame = RoutineFrame::from_promise(*this), .Owner = owner_};
    return Routine(state_);
}

void RoutinePromise::unhandled_exception() {
    // After this the coroutine is done, and one that awaits it goes on as if it had ended
    // normally.
    Log::CurrentException("routine");
}

}  // namespace Detail

void Routine::Stop() const {
    if (const Detail::RoutinePtr state = state_) state->Stop();
}

bool Routine::IsRunning() const {
    return !IsDone() && state_->Started;
}

bool Routine::IsDone() const {
    return !state_ || state_->IsDone();
}

// True stays suspended, false goes on at once. A stopped waiter has to stay suspended, so that
// `Resume` can destroy its frame.
bool Routine::await_suspend(Detail::RoutineFrame parent) const {
    Detail::RoutineState& waiter = parent.promise().State();
    if (waiter.Stopped) return true;
    if (IsDone()) return false;

    const Detail::RoutinePtr awaited = state_;  // the child may overwrite the handle that we were called on
    waiter.Awaited = awaited;
    // Asked before `Start`, which sets `Started`.
    waiter.AwaitedIsChild = !awaited->Started;
    awaited->Start();
    if (waiter.Stopped || !awaited->IsDone()) return true;
    waiter.Awaited = nullptr;
    return false;
}

bool Wait::await_suspend(Detail::RoutineFrame routine) const {
    Detail::RoutineState& waiter = routine.promise().State();
    if (waiter.Stopped) return true;
    // If the condition is already met the routine goes on without a wait, unless the condition has
    // stopped it.
    if (For == Kind::Condition && Condition()) return waiter.Stopped;
    waiter.Waiting = this;
    waiter.WaitingSince = Clock::Frame();
    return true;
}

Routines::Routines() = default;

Routines::~Routines() {
    for (const Detail::RoutinePtr& routine : std::exchange(started_, {})) routine->Stop();
}

void Routines::Start(const Routine& routine) {
    const Detail::RoutinePtr state = routine.state_;
    // A started routine is in the list already or driven by its parent, and listing it again would
    // poll it twice.
    if (!state || state->Started) return;
    started_.push_back(state);
    state->Start();
}

void Routines::Update() {
    ResumeDue(false);
}

void Routines::EndFrame() {
    ResumeDue(true);
    // Removed only here, after the pass, so that the indices hold while routines are polled.
    std::erase_if(started_, [](const Detail::RoutinePtr& routine) { return routine->IsDone(); });
}

void Routines::ResumeDue(bool endOfFrame) {
    // By index and up to the present end: a routine may start others, which have then had their turn.
    for (size_t i = 0, count = started_.size(); i < count; ++i) started_[i]->Poll(endOfFrame);
}

}  // namespace Engine
