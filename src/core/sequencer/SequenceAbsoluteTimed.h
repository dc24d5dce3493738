#pragma once

#include <stdexcept>

#include "core/sequencer/SequenceBase.h"

namespace Core {

/// Steps on a timeline: each one's delay counts from the start of the pass.
class SequenceAbsoluteTimed final : public SequenceBase {
public:
    /// Not while it is active.
    template <class... Params>
    SequenceAbsoluteTimed& AddAction(float delay, std::type_identity_t<Callback<void(Params...)>> action,
                                     Params... params) {
        if (IsActive()) throw std::logic_error("Can't add actions to active sequence");
        AddElement(delay, WithParams(std::move(action), std::move(params)...));
        return *this;
    }

    /// Any step. One that the running pass has yet to reach still acts in it.
    SequenceBase& RemoveAt(int index) override;

    /// Seconds of one pass: as set, but at least up to the last step.
    float SequenceDuration() const;
    void SetSequenceDuration(float seconds) { setDuration_ = seconds; }

    /// -1 after a removal.
    int LastCompletedActionIndex() const { return lastCompletedActionIndex_; }
    int CurElement() const override { return lastCompletedActionIndex_; }

private:
    void StartNextTweener() override;
    void TweenerCallback() override { EndPass(); }
    void RunStep(const std::shared_ptr<SequenceElement>& step);

    float setDuration_ = 0;
    int lastCompletedActionIndex_ = 0;
};

}  // namespace Core
