#pragma once

#include "core/sequencer/SequenceBase.h"

namespace Core {

/// Steps one after another: each waits its delay and then acts.
class SequenceTimed final : public SequenceBase {
public:
    template <class... Params>
    SequenceTimed& AddAction(float delay, std::type_identity_t<Callback<void(Params...)>> action, Params... params) {
        AddElement(delay, WithParams(std::move(action), std::move(params)...));
        return *this;
    }

private:
    void TweenerCallback() override {
        if (Call(Elements().at(CurElement())->Method, "Callback") && ReportStep()) Advance();
    }
};

}  // namespace Core
