#pragma once

#include "slots/engine/mechanics/BaseSlotMechanic.h"
#include "slots/engine/mechanics/StepCounter.h"

namespace SlotsEngine {

/// In a respin the cells that the computation has locked keep their icons, while the others turn again.
class LockIconsMechanic final : public BaseSlotMechanic {
public:
    void LockIconsOnNextStep() override;
    void UnlockIconsBeforeLinesAnim() override;

private:
    BOOST_DESCRIBE_CLASS(LockIconsMechanic, (BaseSlotMechanic), (), (), ())
};

/// The winning cells stay for the next step. Each step's lines include those before it, so only the last step pays.
class LockWinLinesMechanic final : public BaseSlotMechanic {
public:
    void SpinPreStart() override;
    void PreWinAnimation() override;
    void SlotAllLinesAnimation() override;
    void LockIconsOnNextStep() override;
    void UnlockIconsBeforeLinesAnim() override;

    /// Optional. Counts the spin's respins.
    Ref<Core::BaseProgressBarComponent> ProgressBar;

private:
    StepCounter steps_;
    int64_t linesWon_ = 0;  // of this spin, as far as it has been shown

    BOOST_DESCRIBE_CLASS(LockWinLinesMechanic, (BaseSlotMechanic), (ProgressBar), (), ())
};

/// The fourth reel stands still until the player has reached a mission, and the fifth until they have spent a sum.
class LockReelsMechanic final : public BaseSlotMechanic {
public:
    void Init() override;
    void LockUnlockIconsBeforeSpin() override;

private:
    BOOST_DESCRIBE_CLASS(LockReelsMechanic, (BaseSlotMechanic), (), (), ())
};

}  // namespace SlotsEngine
