#pragma once

#include "core/sequencer/SequenceBase.h"

namespace Core {

/// Steps one after another, each of which takes as long as it likes: its action gets a callback to call when it is
/// done.
class SequenceChain final : public SequenceBase {
public:
    /// Only its first call counts.
    using Completion = Callback<void()>;

    template <class... Params>
    SequenceChain& AddAction(float delay, std::type_identity_t<Callback<void(Completion, Params...)>> action,
                             Params... params) {
        AddElement(delay, Bind(this, [=, this] { action ? action(MakeCompletion(), params...) : CompleteStep(); }));
        return *this;
    }

    bool IsAwaitingCallback() const { return isAwaitingCallback_; }

private:
    void TweenerCallback() override;
    void StopTweeners() override;

    Completion MakeCompletion();
    void CompleteStep();

    bool isAwaitingCallback_ = false;
    unsigned stepsBegun_ = 0;
};

}  // namespace Core
