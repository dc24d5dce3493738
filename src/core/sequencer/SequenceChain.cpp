#include "core/sequencer/SequenceChain.h"

#include "engine/base/Log.h"

namespace Core {

void SequenceChain::TweenerCallback() {
    const Ref<SequenceChain> self = this;
    ++stepsBegun_;
    isAwaitingCallback_ = true;
    try {
        Elements().at(CurElement())->Method();
    } catch (const std::exception& error) {
        if (!self || !isAwaitingCallback_) return;
        Engine::Log::Error(
            "Exception inside sequencer Action occured before Callback was called. "
            "Sequencer can't continue and will be killed. Exception: \r\n{}",
            error.what());
        Kill();
        if (!SafeMode) throw;
    }
}

void SequenceChain::StopTweeners() {
    SequenceBase::StopTweeners();
    isAwaitingCallback_ = false;
}

SequenceChain::Completion SequenceChain::MakeCompletion() {
    return Bind(this, [this, step = stepsBegun_] {
        if (isAwaitingCallback_ && step == stepsBegun_) CompleteStep();
    });
}

void SequenceChain::CompleteStep() {
    isAwaitingCallback_ = false;
    if (ReportStep()) Advance();
}

}  // namespace Core
