#pragma once

#include "engine/objects/Component.h"
#include "slots/engine/control/ISlotController.h"
#include "slots/engine/data/SlotMechanicEnumerable.h"

namespace SlotsEngine {

/// A special mechanic: a layer around the slot controller, or around another layer, which passes inward every call that
/// it does not replace. A follow-up that the whole chain should see is called on `Instance()`.
class BaseSlotMechanic : public Engine::Component, public ISlotController {
public:
    /// Wraps `slotController` in the mechanic's layer and gives the new outermost one. A mechanic that lives in the
    /// spin computation has no layer.
    static Ref<ISlotController> Create(const Ref<ISlotController>& slotController, SlotMechanicsEnum mechanicType);

    /// Uses the `T` that the scene has put on the controller's object, with its settings, or else adds one.
    template <std::derived_from<BaseSlotMechanic> T>
    static Ref<ISlotController> Create(const Ref<ISlotController>& slotController) {
        SceneObject& object = slotController->GetSceneObject();
        const Ref<T> placed = object.Find<T>();
        return (placed ? placed : object.Add<T>())->Wrap(slotController);
    }

    Ref<ISlotController> Instance() final { return instance_; }
    /// Tells the layers further in as well.
    void SetInstance(Ref<ISlotController> top) final;
    SceneObject& GetSceneObject() final { return BaseInstance->GetSceneObject(); }
    const std::string& GetPromoId() const final { return BaseInstance->GetPromoId(); }
    void SetPromoId(std::string promoId) final { BaseInstance->SetPromoId(std::move(promoId)); }
    SlotsEngine::SlotComponents& SlotComponents() final { return BaseInstance->SlotComponents(); }
    Event<>& OnUpdateListener() final { return BaseInstance->OnUpdateListener(); }

    void Init() override { BaseInstance->Init(); }
    bool IsFinished() override { return BaseInstance->IsFinished(); }
    void DoUpdate() override { BaseInstance->DoUpdate(); }
    void ClickSpin() override { BaseInstance->ClickSpin(); }
    void QuickStop() override { BaseInstance->QuickStop(); }
    void SkipPreWinAnimation() override { BaseInstance->SkipPreWinAnimation(); }
    void SkipAfterWinAnimation() override { BaseInstance->SkipAfterWinAnimation(); }
    void SkipFinalStep() override { BaseInstance->SkipFinalStep(); }
    void SkipAllAnimation() override { BaseInstance->SkipAllAnimation(); }
    void SlotIdle() override { BaseInstance->SlotIdle(); }
    void SpinPreStart() override { BaseInstance->SpinPreStart(); }
    void SpinStarting() override { BaseInstance->SpinStarting(); }
    void GetSpinCombination() override { BaseInstance->GetSpinCombination(); }
    void SetCombination() override { BaseInstance->SetCombination(); }
    void SlotSpinning() override { BaseInstance->SlotSpinning(); }
    void SlotSpinMechanic() override { BaseInstance->SlotSpinMechanic(); }
    void SpinStopping() override { BaseInstance->SpinStopping(); }
    void SlotNextStep() override { BaseInstance->SlotNextStep(); }
    void PreWinAnimation() override { BaseInstance->PreWinAnimation(); }
    void AllPreWinAnimationComplete() override { BaseInstance->AllPreWinAnimationComplete(); }
    void SlotAllLinesAnimation() override { BaseInstance->SlotAllLinesAnimation(); }
    void SlotEmotions() override { BaseInstance->SlotEmotions(); }
    bool IsNotBigWin() override { return BaseInstance->IsNotBigWin(); }
    void CreateBigWinPopup() override { BaseInstance->CreateBigWinPopup(); }
    void SlotEmotionsFinished() override { BaseInstance->SlotEmotionsFinished(); }
    void SlotOneLineAnimation() override { BaseInstance->SlotOneLineAnimation(); }
    void SlotAfterWinAnimation() override { BaseInstance->SlotAfterWinAnimation(); }
    void AllAfterWinAnimationComplete() override { BaseInstance->AllAfterWinAnimationComplete(); }
    void LinesRepresentAnimation() override { BaseInstance->LinesRepresentAnimation(); }
    void FinalStep() override { BaseInstance->FinalStep(); }
    void CheckAfterSpinActions() override { BaseInstance->CheckAfterSpinActions(); }
    void SlotRespin() override { BaseInstance->SlotRespin(); }
    void LockUnlockIconsBeforeSpin() override { BaseInstance->LockUnlockIconsBeforeSpin(); }
    void LockIconsOnNextStep() override { BaseInstance->LockIconsOnNextStep(); }
    void UnlockIconsBeforeLinesAnim() override { BaseInstance->UnlockIconsBeforeLinesAnim(); }

protected:
    BaseSlotMechanic() = default;

    /// The next layer inward, or the controller.
    Ref<ISlotController> BaseInstance;

private:
    Ref<ISlotController> Wrap(const Ref<ISlotController>& inner);

    Ref<ISlotController> instance_;

    BOOST_DESCRIBE_CLASS(BaseSlotMechanic, (Engine::Component), (), (), ())
};

// These two act through the spin computation and their animators. As layers they would change nothing.

class WildScalingIconsMechanic final : public BaseSlotMechanic {
    BOOST_DESCRIBE_CLASS(WildScalingIconsMechanic, (BaseSlotMechanic), (), (), ())
};

class DisableUnlimFSMechanic final : public BaseSlotMechanic {
    BOOST_DESCRIBE_CLASS(DisableUnlimFSMechanic, (BaseSlotMechanic), (), (), ())
};

}  // namespace SlotsEngine
