#pragma once

#include <memory>
#include <vector>

#include "engine/motion/Tween.h"

namespace Engine::Detail {

/// The point that a tween has reached.
struct Moment {
    float Progress = 0;   // from 0 at the start value to 1 at the end value, eased
    int LoopsBehind = 0;  // the finished loops that an incremental tween builds on
    bool Snapping = false;
    Engine::Callbacks Callbacks = Callbacks::Run;
};

/// What a tween moves. The base moves nothing.
class Motion {
public:
    virtual ~Motion() = default;

    /// Reads the start value.
    virtual void Begin(bool /*relative*/) {}
    virtual void Show(const Moment& /*moment*/) {}
    /// Another loop is about to start from the beginning.
    virtual void Rewind() {}
};

/// The clock, options and callbacks behind a `Tween` handle.
class TweenRun {
public:
    TweenRun(Ref<Tracked> target, std::unique_ptr<Motion> motion);

    Motion& Moves() const { return *motion_; }
    bool HasTarget(const Tracked& target) const { return target_ == &target; }
    bool IsKilled() const { return killed_ || !target_; }
    bool IsActive() const { return !finished_ && !IsKilled(); }
    /// With its delay and loops; an endless tween counts up to the end of its current loop.
    double Length() const;

    void Advance(float seconds) { Seek(time_ + seconds * Speed, Callbacks::Run); }
    /// Forwards or backwards, to a time that includes the delay.
    void Seek(double time, Callbacks callbacks);
    void Complete(Callbacks callbacks);
    void Restart();
    void Kill() { killed_ = true; }

    float Duration = 0;  // of one loop, in seconds
    float Delay = 0;
    float Speed = 1;
    int Loops = 1;
    Engine::LoopType LoopType = LoopType::Restart;
    Engine::Ease Ease = Ease::OutQuad;
    bool Relative = false;
    bool Snapping = false;
    bool Paused = false;
    bool InSequence = false;
    Callback<void()> OnStart;
    Callback<void()> OnUpdate;
    Callback<void()> OnComplete;

private:
    void Show(float share, Callbacks callbacks);

    Ref<Tracked> target_;
    std::unique_ptr<Motion> motion_;
    double time_ = 0;
    int loop_ = 0;
    unsigned seeks_ = 0;  // tells a seek that one of its callbacks has moved or ended the tween
    bool started_ = false;
    bool completing_ = false;
    bool finished_ = false;
    bool killed_ = false;
};

}  // namespace Engine::Detail

namespace Engine {

/// The service that owns the running tweens and advances them in the order they were made.
class Tweens : public Tracked {
public:
    void Add(std::shared_ptr<Detail::TweenRun> run) { runs_.push_back(std::move(run)); }
    void KillAll(const Tracked& target);
    void Update();

private:
    std::vector<std::shared_ptr<Detail::TweenRun>> runs_;
};

}  // namespace Engine
