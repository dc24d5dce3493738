#pragma once

#include "slots/engine/mechanics/BaseBlowMechanic.h"

namespace View {
class ProgressbarComponent;
}

namespace SlotsEngine {

/// An axis icon blows up its row or its reel. Every blown cell adds a point to a meter, which is kept with the player's
/// free spins from visit to visit and awards some when it is full. A scene without a progress bar has no meter.
class BlowAxisMechanic : public BaseBlowMechanic {
public:
    void Init() override;
    bool IsFinished() override { return !IsMeterFull() && BaseInstance->IsFinished(); }
    void LinesRepresentAnimation() override;
    void FinalStep() override;

    /// How far the bar slides to the right for the free spins, in design pixels.
    float HideProgressbarDistance = 650;

protected:
    Cells GetBlowIcons(const SpinStepModel& step) const override;
    bool KeepsIconsUntilRefill() const override { return true; }
    void OnBlown(const Cells& cells) override;

private:
    bool IsMeterFull() const;
    void UpdateProgress();
    void OnFreespinsEnd();

    Ref<View::ProgressbarComponent> progressBar_;
    float progressBarX_ = 0;
    bool hasAwarded_ = false;  // in this spin

    BOOST_DESCRIBE_CLASS(BlowAxisMechanic, (BaseBlowMechanic), (HideProgressbarDistance), (), ())
};

}  // namespace SlotsEngine
