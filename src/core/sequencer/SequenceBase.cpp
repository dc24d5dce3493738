/*
 * Keeps the steps, their timers and the count of passes. `Start` begins the wait, and the
 * subclass's `TweenerCallback` takes over when the timer ends; `Advance` and `EndPass` lead on to
 * the next step or pass. Actions and callbacks run through `Call`, whose result tells whether the
 * same run still exists. After false the sequence may be gone, so callers here return at once.
 */
#include "core/sequencer/SequenceBase.h"

#include <stdexcept>

#include "engine/base/Log.h"

namespace Core {

using Engine::Tween;

SequenceBase::~SequenceBase() {
    // Named with its class because a destructor does not reach overrides in subclasses.
    SequenceBase::StopTweeners();
}

SequenceBase& SequenceBase::Start() {
    Stop();
    if (sequence_.empty()) throw std::logic_error("Can't start empty sequence");
    // The first pass is counted off here: `Loops` of 3 gives three passes, and 0 and 1 both give
    // one.
    if (Loops > 0) --Loops;
    isActive_ = true;
    StartNextTweener();
    return *this;
}

SequenceBase& SequenceBase::Play() {
    if (!isActive_) return Start();
    for (const Tween& tweener : tweeners_) tweener.Play();
    return *this;
}

SequenceBase& SequenceBase::Pause() {
    for (const Tween& tweener : tweeners_) tweener.Pause();
    return *this;
}

SequenceBase& SequenceBase::Stop() {
    StopTweeners();
    curElement_ = 0;
    return *this;
}

SequenceBase& SequenceBase::Kill() {
    StopTweeners();
    Loops = 0;
    OnStepComplete = OnSequencePassComplete = OnSequneceEnded = nullptr;
    return *this;
}

SequenceBase& SequenceBase::Clear() {
    if (isActive_) throw std::logic_error("Can't clear active sequence. You should stop the sequence first");
    sequence_.clear();
    return *this;
}

SequenceBase& SequenceBase::RemoveAt(int index) {
    if (index < 0 || index >= SequenceCount()) throw std::out_of_range("The sequence has no such element");
    if (index == CurElement()) throw std::logic_error("Can't remove current sequence element");
    sequence_.erase(sequence_.begin() + index);
    // With step 3 current, removing step 1 makes it step 2.
    if (index < CurElement()) --curElement_;
    return *this;
}

void SequenceBase::SetTimeScale(float speed) {
    if (speed == 0) throw std::invalid_argument("Sequence speed can't be 0");
    tweenerSpeed_ = speed;
    for (const Tween& tweener : tweeners_) tweener.SetSpeed(speed);
}

void SequenceBase::AddElement(float delay, Callback<void()> method) {
    if (delay < 0) throw std::invalid_argument("Delay must be >= 0");
    sequence_.push_back(std::make_shared<SequenceElement>(SequenceElement{delay, std::move(method)}));
}

void SequenceBase::StartNextTweener() {
    StartTweener(sequence_.at(curElement_)->Delay, Bind(this, &SequenceBase::TweenerCallback));
}

void SequenceBase::StopTweeners() {
    for (const Tween& tweener : std::exchange(tweeners_, {})) tweener.Kill();
    isActive_ = false;
    // This is how `Call` notices that an action has stopped or restarted the sequence.
    ++run_;
}

void SequenceBase::StartTweener(float delay, Callback<void()> onComplete) {
    // Finished timers go, or the list would grow with each step.
    std::erase_if(tweeners_, [](const Tween& tweener) { return !tweener.IsActive(); });
    tweeners_.push_back(Tween::Timer(delay).SetSpeed(tweenerSpeed_).OnComplete(std::move(onComplete)));
}

bool SequenceBase::Call(const Callback<void()>& action, std::string_view name, std::string_view detail) {
    // Both are taken before the action, which may destroy the sequence; afterwards `self` is
    // tested before any member is read.
    const Ref<SequenceBase> self = this;
    const unsigned run = run_;
    try {
        action();
    } catch (const std::exception& error) {
        const auto message = fmt::format("Exception inside sequencer {} occured{}: \r\n{}", name, detail, error.what());
        Engine::Log::Error("{}", message);
        if (self && !SafeMode) std::throw_with_nested(std::runtime_error(message));
    }
    return self && run == run_;
}

void SequenceBase::Advance() {
    if (++curElement_ < SequenceCount()) return StartNextTweener();
    curElement_ = 0;
    EndPass();
}

void SequenceBase::EndPass() {
    if (!Call(OnSequencePassComplete, "OnSequencePassComplete")) return;
    // Read after the callback, which may still add passes by setting `Loops`.
    if (Loops == 0) {
        // The sequence still counts as active inside `OnSequneceEnded`. If that restarts it,
        // `Call` gives false and the new run goes on.
        if (Call(OnSequneceEnded, "OnSequneceEnded")) StopTweeners();
        return;
    }
    if (Loops > 0) --Loops;
    StartNextTweener();
}

}  // namespace Core
