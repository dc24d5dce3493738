/*
 * Turns the time of a tween into a loop and the share of it to show. `Tweens::Update` advances the
 * runs that are neither paused nor in a sequence, `Seek` finds the loop and passes its state to
 * the motion through `Show`, and `Complete` is a seek to the end. Callbacks may seek, restart or
 * kill the run that calls them, so `Seek` checks for that before it goes on.
 */
#include "engine/motion/TweenRun.h"

#include <algorithm>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"

namespace Engine::Detail {
namespace {

constexpr double kRoundingSeconds = 1e-5;  // so that 0.1 s is six frames and not seven

void Notify(const Callback<void()>& callback, Callbacks callbacks) {
    if (callbacks == Callbacks::Run) Guarded("Tween callback", callback);
}

}  // namespace

TweenRun::TweenRun(Ref<Tracked> target, std::unique_ptr<Motion> motion)
    : target_(std::move(target)), motion_(std::move(motion)) {}

double TweenRun::Length() const {
    return Delay + double{Duration} * (Loops == Tween::kForever ? loop_ + 1 : Loops);
}

void TweenRun::Seek(double time, Callbacks callbacks) {
    const bool wasWaiting = !started_ || time_ + kRoundingSeconds < Delay;
    time_ = time;
    const double played = time - Delay + kRoundingSeconds;
    const bool atEnd = Loops != Tween::kForever && time + kRoundingSeconds >= Length();
    // The new time is kept even if nothing is shown. A seek back from play into the delay is let
    // through once, since `wasWaiting` is then false.
    if (IsKilled() || (played < 0 && wasWaiting) || (atEnd && finished_)) return;

    const unsigned seek = ++seeks_;
    const auto overtaken = [&] { return seek != seeks_ || IsKilled(); };
    finished_ = false;

    if (!std::exchange(started_, true)) {
        motion_->Begin(Relative);
        Notify(OnStart, callbacks);
        if (overtaken()) return;
    }

    // With a delay of 0.5 and 3 loops of 2 s, time 5 means 4.5 s played: loop 2 and a share of
    // 0.25.
    const int loop = atEnd ? Loops - 1 : Duration > 0 ? static_cast<int>(std::max(played, 0.0) / Duration) : 0;
    // Shows the end of each loop passed since the last seek, so that a long frame skips none.
    for (; loop_ < loop; ++loop_) {
        Show(1, callbacks);
        if (overtaken()) return;
        if (LoopType != LoopType::Yoyo) motion_->Rewind();
    }
    loop_ = loop;
    Show(atEnd ? 1 : Duration > 0 ? static_cast<float>((time - Delay) / Duration - loop) : 0, callbacks);
    if (overtaken()) return;

    Notify(OnUpdate, callbacks);
    if (overtaken() || !atEnd) return;
    finished_ = true;
    Notify(OnComplete, callbacks);
}

void TweenRun::Show(float share, Callbacks callbacks) {
    const bool returning = LoopType == LoopType::Yoyo && loop_ % 2 == 1;
    motion_->Show({.Progress = Eased(Ease, returning ? 1 - share : share),
                   .LoopsBehind = LoopType == LoopType::Incremental ? loop_ : 0,
                   .Snapping = Snapping,
                   .Callbacks = callbacks});
}

void TweenRun::Complete(Callbacks callbacks) {
    // `completing_` stops a callback of this seek from completing the run again.
    if (!IsActive() || completing_) return;
    completing_ = true;
    if (Loops == Tween::kForever) Loops = loop_ + 1;
    Seek(Length(), callbacks);
    completing_ = false;
}

void TweenRun::Restart() {
    if (!IsActive()) return;
    // Makes a seek that is under way stop after the callback that called this.
    ++seeks_;
    motion_->Rewind();
    time_ = 0;
    loop_ = 0;
    started_ = false;
}

}  // namespace Engine::Detail

namespace Engine {

void Tweens::KillAll(const Tracked& target) {
    for (const auto& run : runs_) {
        // Only sets a flag, so the list keeps its size while `Update` may be walking through it.
        if (run->HasTarget(target)) run->Kill();
    }
}

void Tweens::Update() {
    // By index: a tween that a callback adds waits for the next frame.
    for (size_t i = 0, count = runs_.size(); i < count; ++i) {
        Detail::TweenRun& run = *runs_[i];
        if (!run.IsActive() || run.Paused || run.InSequence) continue;
        try {
            run.Advance(Clock::DeltaTime());
        } catch (...) {
            Log::CurrentException("Tween");
            run.Kill();
        }
    }
    // A sequence owns its tweens; they stay listed only so that KillAll finds them.
    std::erase_if(runs_, [](const auto& run) { return run->InSequence ? run.use_count() == 1 : !run->IsActive(); });
}

}  // namespace Engine
