#pragma once

#include <vector>

#include "core/base/BaseProgressBarComponent.h"

namespace SlotsEngine {

/// A step bar made of lamps: each step shows one more, until all are lit.
class StepLamps final : public Core::BaseProgressBarComponent {
public:
    void SetProgress(int step) override {
        for (int i = 0; i < std::ssize(Lamps); ++i) Lamps[i]->SetActive(i < step);
    }

    std::vector<Ref<SceneObject>> Lamps;

private:
    BOOST_DESCRIBE_CLASS(StepLamps, (Core::BaseProgressBarComponent), (Lamps), (), ())
};

}  // namespace SlotsEngine
