#pragma once

#include "core/base/BaseProgressBarComponent.h"

namespace SlotsEngine {

/// Counts the steps of a spin on a bar, if there is one.
class StepCounter {
public:
    void Reset(const Ref<Core::BaseProgressBarComponent>& bar) { Show(bar, 0); }
    void Advance(const Ref<Core::BaseProgressBarComponent>& bar) { Show(bar, currentProgress_ + 1); }

private:
    void Show(const Ref<Core::BaseProgressBarComponent>& bar, int progress) {
        currentProgress_ = progress;
        if (bar) bar->SetProgress(progress);
    }

    int currentProgress_ = 0;
};

}  // namespace SlotsEngine
