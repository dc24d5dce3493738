/*
 * A play is a flag plus an optional timer routine: Play sets the flag and may start the timer,
 * Stop clears both, and a timer that runs out goes through OnComplete.
 */
#include "core/animation/BaseAnimationComponent.h"

namespace Core {

bool BaseAnimationComponent::Play() {
    isAnimating_ = true;
    if (TimeLimit > 0 && !IsLoop) StartTimer();
    return true;
}

bool BaseAnimationComponent::Stop() {
    isAnimating_ = false;
    std::exchange(timer_, {}).Stop();
    return true;
}

void BaseAnimationComponent::StartTimer() {
    if (!timer_.IsRunning()) timer_ = StartRoutine(WaitForAnimationEnd());
}

Routine BaseAnimationComponent::WaitForAnimationEnd() {
    co_await Seconds(TimeLimit);
    if (isAnimating_) OnComplete();
}

void BaseAnimationComponent::OnComplete() {
    // This runs inside the routine that timer_ holds, so the handle is let go before Stop, which
    // would otherwise stop its own caller.
    timer_ = {};
    Stop();
    OnAnimationCompleted.Raise();
}

}  // namespace Core
