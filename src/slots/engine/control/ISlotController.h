#pragma once

#include <string>

#include "engine/base/Event.h"

namespace Engine {
class SceneObject;
}

namespace SlotsEngine {

class SlotComponents;

/// The work of each slot state. `BaseSlotController` does it; special mechanics are layers around that controller which
/// replace a few operations each. Everybody, the controller included, calls the outermost layer, `Instance()`.
class ISlotController {
public:
    virtual ~ISlotController() = default;

    virtual Ref<ISlotController> Instance() = 0;
    virtual void SetInstance(Ref<ISlotController> top) = 0;

    // What all layers share with the controller

    virtual Engine::SceneObject& GetSceneObject() = 0;
    virtual const std::string& GetPromoId() const = 0;
    virtual void SetPromoId(std::string promoId) = 0;
    virtual SlotsEngine::SlotComponents& SlotComponents() = 0;
    /// Raised every frame by `DoUpdate`; a reel may ask to be stepped by it.
    virtual Event<>& OnUpdateListener() = 0;

    /// Once, when the slot has been assembled.
    virtual void Init() = 0;
    /// The spin has been shown to its end, and leaves neither a bonus game nor free spins to be played.
    virtual bool IsFinished() = 0;
    virtual void DoUpdate() = 0;

    // The spin button, and what it may mean

    /// Starts a spin, stops the reels or skips a part of the win show, by the state.
    virtual void ClickSpin() = 0;
    virtual void QuickStop() = 0;
    virtual void SkipPreWinAnimation() = 0;
    virtual void SkipAfterWinAnimation() = 0;
    virtual void SkipFinalStep() = 0;
    virtual void SkipAllAnimation() = 0;

    // A spin from start to end. Those that name a state are called on entering it.

    virtual void SlotIdle() = 0;                    ///< IDLE
    virtual void SpinPreStart() = 0;                ///< PRE_START: charges the bet.
    virtual void SpinStarting() = 0;                ///< STARTING
    virtual void GetSpinCombination() = 0;          ///< Computes a new spin, unless one has steps left.
    virtual void SetCombination() = 0;              ///< Hands the next step to the reels.
    virtual void SlotSpinning() = 0;                ///< SPINNING
    virtual void SlotSpinMechanic() = 0;            ///< For layers to call.
    virtual void SpinStopping() = 0;                ///< STOPPING
    virtual void SlotNextStep() = 0;                ///< NEXT_STEP
    virtual void PreWinAnimation() = 0;             ///< PRE_WIN_ANIMATION
    virtual void AllPreWinAnimationComplete() = 0;  ///< Its animators are done.
    virtual void SlotAllLinesAnimation() = 0;       ///< ALL_LINES_ANIMATION: the step's payout joins the shown win.
    virtual void SlotEmotions() = 0;                ///< EMOTIONS
    virtual bool IsNotBigWin() = 0;
    virtual void CreateBigWinPopup() = 0;
    virtual void SlotEmotionsFinished() = 0;          ///< Leaves EMOTIONS without a popup.
    virtual void SlotOneLineAnimation() = 0;          ///< ONE_LINE_ANIMATION
    virtual void SlotAfterWinAnimation() = 0;         ///< AFTER_WIN_ANIMATION
    virtual void AllAfterWinAnimationComplete() = 0;  ///< Its animators are done.
    virtual void LinesRepresentAnimation() = 0;       ///< LINES_REPRESENT_ANIMATION
    virtual void FinalStep() = 0;                     ///< FINAL_STEP, and once when the slot opens.
    virtual void CheckAfterSpinActions() = 0;         ///< Pays the win and chooses what follows.
    virtual void SlotRespin() = 0;                    ///< RESPIN

    // Hooks for the lock mechanics

    virtual void LockUnlockIconsBeforeSpin() = 0;
    virtual void LockIconsOnNextStep() = 0;
    virtual void UnlockIconsBeforeLinesAnim() = 0;
};

}  // namespace SlotsEngine
