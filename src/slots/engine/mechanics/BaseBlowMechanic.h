#pragma once

#include <vector>

#include "slots/engine/data/ReelMatrix.h"
#include "slots/engine/mechanics/BaseSlotMechanic.h"

namespace SlotsEngine {

struct SpinStepModel;

/// Plays a cascade in place of a respin: once a step has been shown, some of its icons blow up, those above fall into
/// the gaps, and the next step's icons drop in from above.
class BaseBlowMechanic : public BaseSlotMechanic {
public:
    void Init() override;
    void SlotNextStep() override;
    void AllAfterWinAnimationComplete() override;

    float TimeToBlow = 0.2f;      // seconds from the blow to the refill
    float FinalCallbackTime = 1;  // seconds from the refill to the next step's win
    float TimeToFall = 0.25f;     // seconds
    /// Optional. Shown on each blown cell until the refill.
    Ref<SceneObject> BlowAnimTemplate;

protected:
    using Cells = std::vector<SlotIconPosition>;

    /// May list a cell twice.
    virtual Cells GetBlowIcons(const SpinStepModel& step) const = 0;
    /// Whether the icons stay under their effects until the refill, or go at once.
    virtual bool KeepsIconsUntilRefill() const = 0;
    /// Just before the refill.
    virtual void OnBlown(const Cells& cells) = 0;

    virtual void BlowIcons(Cells cells);

private:
    void ShowEffectOn(const SceneObject& icon);
    void BlowIconsAnimationEnd();
    void MechanicFinished();

    Cells blowIconsList_;
    std::vector<Ref<SceneObject>> blowObjectsList_;

    BOOST_DESCRIBE_CLASS(BaseBlowMechanic, (BaseSlotMechanic),
                         (TimeToBlow, FinalCallbackTime, TimeToFall, BlowAnimTemplate), (), ())
};

}  // namespace SlotsEngine
