#pragma once

#include "engine/objects/Component.h"

namespace Core {

/// The contract of every kind of animation: play, stop, and report the end once. On its own it only waits `TimeLimit`.
class BaseAnimationComponent : public Engine::Component {
public:
    /// Whether it started. Playing again before the end does not put the end off.
    virtual bool Play();
    /// Ends a play without reporting it.
    virtual bool Stop();

    bool IsAnimating() const { return isAnimating_; }

    /// It has stopped by then. A loop never completes.
    Event<> OnAnimationCompleted;
    float TimeLimit = 0;  // seconds; with 0 or less a play lasts until it is stopped
    bool IsLoop = false;

protected:
    /// Hiding it ends its timer, so the play must end too, or nobody could start it again.
    void OnDisable() override { Stop(); }

    void SetAnimating(bool animating) { isAnimating_ = animating; }
    /// Unless it is running already.
    void StartTimer();

    virtual Routine WaitForAnimationEnd();
    virtual void OnComplete();

private:
    Routine timer_;
    bool isAnimating_ = false;

    BOOST_DESCRIBE_CLASS(BaseAnimationComponent, (Engine::Component), (TimeLimit, IsLoop, Play, Stop), (), ())
};

/// A pure timer.
class TimeAnimation final : public BaseAnimationComponent {
    BOOST_DESCRIBE_CLASS(TimeAnimation, (BaseAnimationComponent), (), (), ())
};

/// A timer for a particle effect, which plays by itself while an animator shows its object.
class ParticleAnimation final : public BaseAnimationComponent {
    BOOST_DESCRIBE_CLASS(ParticleAnimation, (BaseAnimationComponent), (), (), ())
};

}  // namespace Core
