#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/motion/Tween.h"

namespace Core {

/// A list of steps, each a delay and an action, run by timer tweens. Misuse throws `std::logic_error`.
/// An action or callback may stop, restart or destroy its own sequence.
class SequenceBase : public Engine::Tracked {
public:
    SequenceBase() = default;
    SequenceBase(const SequenceBase&) = delete;
    SequenceBase& operator=(const SequenceBase&) = delete;
    virtual ~SequenceBase();

    /// From the first step, also when it is running.
    SequenceBase& Start();
    /// Goes on after a pause, or else starts.
    SequenceBase& Play();
    SequenceBase& Pause();
    /// Back to before the first step.
    SequenceBase& Stop();
    /// Stops where it is, and forgets `Loops` and the three callbacks.
    SequenceBase& Kill();

    /// Removes every step; not while it is active.
    SequenceBase& Clear();
    /// Not the current step.
    virtual SequenceBase& RemoveAt(int index);

    /// The speed of its time, never 0: at 2 every delay takes half as long, the running one included.
    float TimeScale() const { return tweenerSpeed_; }
    void SetTimeScale(float speed);

    virtual int CurElement() const { return curElement_; }
    int SequenceCount() const { return static_cast<int>(sequence_.size()); }
    bool IsActive() const { return isActive_; }

    /// Passes still to come: 0 gives one all the same, and a negative number never ends.
    int Loops = 0;
    /// What an action or callback throws is logged. Without this it is then thrown on, which halts the sequence.
    bool SafeMode = true;
    Callback<void()> OnStepComplete;
    Callback<void()> OnSequencePassComplete;
    Callback<void()> OnSequneceEnded;

protected:
    struct SequenceElement {
        float Delay = 0;  // seconds
        Callback<void()> Method;
    };

    /// `method` with copies of `params`; empty when `method` is.
    template <class... Params>
    static Callback<void()> WithParams(std::type_identity_t<Callback<void(Params...)>> method, Params... params) {
        if (method.IsEmpty()) return nullptr;
        return Unowned([=] { method(params...); });
    }

    void AddElement(float delay, Callback<void()> method);
    const std::vector<std::shared_ptr<SequenceElement>>& Elements() const { return sequence_; }

    /// Starts the wait for the current step; `TweenerCallback` follows it.
    virtual void StartNextTweener();
    virtual void TweenerCallback() = 0;
    virtual void StopTweeners();
    void StartTweener(float delay, Callback<void()> onComplete);

    // These give false when what they called has stopped, restarted or destroyed the sequence.

    bool Call(const Callback<void()>& action, std::string_view name, std::string_view detail = {});
    bool ReportStep() { return Call(OnStepComplete, "OnStepComplete"); }

    /// Goes on to the next step, which may be in the next pass.
    void Advance();
    void EndPass();

private:
    std::vector<std::shared_ptr<SequenceElement>> sequence_;
    std::vector<Engine::Tween> tweeners_;
    int curElement_ = 0;
    float tweenerSpeed_ = 1;
    bool isActive_ = false;
    unsigned run_ = 0;  // changes at every stop
};

}  // namespace Core
