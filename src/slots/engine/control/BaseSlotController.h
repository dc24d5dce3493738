#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/objects/Component.h"
#include "engine/reflect/CallList.h"
#include "slots/engine/control/ISlotController.h"
#include "slots/engine/control/SlotComponents.h"
#include "slots/engine/states/SlotStates.h"

namespace SlotsEngine {

class BaseBigWinController;
class BonusGameStarter;

/// For a scene to fill; the present controllers raise neither.
struct ExternalSlotEvents {
    Engine::CallList PreWinAnimationFinished;
    Engine::CallList AfterWinAnimationFinished;

    BOOST_DESCRIBE_CLASS(ExternalSlotEvents, (), (PreWinAnimationFinished, AfterWinAnimationFinished), (), ())
};

/// Plays a slot without special mechanics: it charges the bet, has the spin computed, hands its steps to the reels,
/// adds up the shown win, pays it, and chooses the trigger that leaves each state.
class BaseSlotController : public Engine::Component, public ISlotController {
public:
    BaseSlotController();
    ~BaseSlotController() override;

    Ref<ISlotController> Instance() final { return instance_ ? instance_ : this; }
    void SetInstance(Ref<ISlotController> top) final { instance_ = std::move(top); }
    SceneObject& GetSceneObject() final { return Object(); }
    const std::string& GetPromoId() const final { return PromoId; }
    void SetPromoId(std::string promoId) final { PromoId = std::move(promoId); }
    SlotsEngine::SlotComponents& SlotComponents() final { return slotComponents_; }
    Event<>& OnUpdateListener() final { return onUpdateListener_; }

    void Init() override;
    bool IsFinished() override;
    void DoUpdate() override { onUpdateListener_.Raise(); }

    void ClickSpin() override;
    void QuickStop() override;
    void SkipPreWinAnimation() override;
    void SkipAfterWinAnimation() override;
    void SkipFinalStep() override;
    void SkipAllAnimation() override {}

    void SlotIdle() override {}
    void SpinPreStart() override;
    void SpinStarting() override;
    void GetSpinCombination() override;
    void SetCombination() override;
    void SlotSpinning() override;
    void SlotSpinMechanic() override {}
    void SpinStopping() override;
    void SlotNextStep() override;
    void PreWinAnimation() override;
    void AllPreWinAnimationComplete() override;
    void SlotAllLinesAnimation() override;
    void SlotEmotions() override;
    bool IsNotBigWin() override;
    void CreateBigWinPopup() override;
    void SlotEmotionsFinished() override;
    void SlotOneLineAnimation() override {}
    void SlotAfterWinAnimation() override;
    void AllAfterWinAnimationComplete() override;
    void LinesRepresentAnimation() override;
    void FinalStep() override;
    void CheckAfterSpinActions() override;
    void SlotRespin() override;

    void LockUnlockIconsBeforeSpin() override {}
    void LockIconsOnNextStep() override {}
    void UnlockIconsBeforeLinesAnim() override {}

    /// A hook for a machine's own set-up. The assembly does not call it.
    virtual void InitSlot() {}
    virtual std::string GetSlotId() const { return PromoId; }
    virtual std::string GetServerSlotId() const { return GetSlotId(); }

    std::string PromoId;
    /// Not read by the present controllers.
    bool RespinWithoutRotate = false;
    ExternalSlotEvents SlotEvents;
    /// Without it a big win is shown like any other.
    Ref<BaseBigWinController> BigWinTemplate;

protected:
    void OnUpdate() override { Instance()->DoUpdate(); }

    void Fire(SlotStateTrigger trigger);
    bool IsState(SlotStateName state) const;

private:
    void ClickSpinBtn() { Instance()->ClickSpin(); }
    void StartSpin(int64_t charged);
    void RefuseSpin();
    void GetSpinData();
    void RefundBet();
    void StartBonusGame();

    Ref<ISlotController> instance_;
    SlotsEngine::SlotComponents slotComponents_;
    Event<> onUpdateListener_;
    std::unique_ptr<BonusGameStarter> bonusGameStarter_;
    int64_t chargedForSpin_ = 0;
    bool hasQuickStop_ = false;

    BOOST_DESCRIBE_CLASS(BaseSlotController, (Engine::Component),
                         (PromoId, RespinWithoutRotate, SlotEvents, BigWinTemplate), (), (slotComponents_))
};

}  // namespace SlotsEngine
