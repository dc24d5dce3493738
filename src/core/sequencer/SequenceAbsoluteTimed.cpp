/*
 * Starts a timer for every step at once, plus one for the end of the pass.
 */
#include "core/sequencer/SequenceAbsoluteTimed.h"

#include <algorithm>

#include <fmt/format.h>

namespace Core {

SequenceBase& SequenceAbsoluteTimed::RemoveAt(int index) {
    // Leaves no current step, so the base accepts any valid index.
    lastCompletedActionIndex_ = -1;
    return SequenceBase::RemoveAt(index);
}

float SequenceAbsoluteTimed::SequenceDuration() const {
    float duration = setDuration_;
    // Set to 2 with the last step at 3.5, the pass lasts 3.5.
    for (const auto& step : Elements()) duration = std::max(duration, step->Delay);
    return duration;
}

void SequenceAbsoluteTimed::StartNextTweener() {
    for (const auto& step : Elements()) StartTweener(step->Delay, Bind(this, [this, step] { RunStep(step); }));
    StartTweener(SequenceDuration(), Bind(this, &SequenceAbsoluteTimed::TweenerCallback));
}

void SequenceAbsoluteTimed::RunStep(const std::shared_ptr<SequenceElement>& step) {
    // Looked up now, since removals shift the indices; a removed step gives -1 and still runs.
    const auto found = std::ranges::find(Elements(), step);
    lastCompletedActionIndex_ = found == Elements().end() ? -1 : static_cast<int>(found - Elements().begin());
    if (Call(step->Method, "Callback", fmt::format(" (action index: {})", lastCompletedActionIndex_))) ReportStep();
}

}  // namespace Core
