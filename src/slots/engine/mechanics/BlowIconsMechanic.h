#pragma once

#include "slots/engine/mechanics/BaseBlowMechanic.h"
#include "slots/engine/mechanics/StepCounter.h"

namespace SlotsEngine {

/// The icons of the winning lines blow up, for as long as new lines form.
class BlowIconsMechanic : public BaseBlowMechanic {
public:
    void SpinPreStart() override;

    /// Optional. Counts the spin's blows.
    Ref<Core::BaseProgressBarComponent> ProgressBar;

protected:
    Cells GetBlowIcons(const SpinStepModel& step) const override;
    bool KeepsIconsUntilRefill() const override { return false; }
    void OnBlown(const Cells&) override { steps_.Advance(ProgressBar); }

private:
    StepCounter steps_;

    BOOST_DESCRIBE_CLASS(BlowIconsMechanic, (BaseBlowMechanic), (ProgressBar), (), ())
};

}  // namespace SlotsEngine
