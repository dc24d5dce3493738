#pragma once

#include <cstdint>

#include "slots/engine/control/BaseSlotController.h"

namespace Engine {
class Text;
}

namespace View {
class CounterTextComponent;
}

namespace Features {

class BonusItemController;
class LightArrayComponent;

/// The hourly prize machine: a free spin whose middle row pays coins, gems, multipliers that add up, or a respin.
/// The bulbs light when it can be played and the spin button is offered only while they are lit; a spin without a
/// respin spends the bonus and starts its cooldown as soon as its prize is paid.
class HourlyBonusFirst final : public SlotsEngine::BaseSlotController {
public:
    void Init() override;
    void SpinStarting() override;
    void SlotAllLinesAnimation() override;
    void SlotEmotions() override;
    /// Holding the spin button must not play it for ever.
    void DoUpdate() override;

    /// Handler of the bulbs: the spin button is offered exactly when they are lit.
    void SpinBtnActivator(bool isActive);
    void OnBonusUnlocked();
    void StopWinSound();

    /// The last spin won a respin.
    bool HasRespin = false;

    Ref<SceneObject> SpinBtnDisabled;
    Ref<SceneObject> SlotShadow;
    Ref<LightArrayComponent> LightArray;
    Ref<SceneObject> WinPanel;
    Ref<Engine::Text> CoinsWin;
    Ref<Engine::Text> GemsWin;
    Ref<SceneObject> GemsWinHolder;

private:
    struct Prize {
        int64_t Coins = 0;
        int64_t Gems = 0;
    };

    void OnStart() override;
    void OnDestroy() override;

    void Pay(const Prize& prize);
    static void ShowAmount(const Ref<Engine::Text>& text, const Ref<View::CounterTextComponent>& counter,
                           int64_t amount);
    /// Once a spin: the cooldown starts and goes to the server.
    void SpendBonus();
    void AfterSpinLightArrayAnimationFinished(bool isActive);
    void SetShown(const Ref<SceneObject>& object, bool shown) const;

    Ref<View::CounterTextComponent> coinsWinCounter_;
    Ref<View::CounterTextComponent> gemsWinCounter_;
    Ref<BonusItemController> bonusItem_;
    bool isSpent_ = false;

    BOOST_DESCRIBE_CLASS(HourlyBonusFirst, (SlotsEngine::BaseSlotController),
                         (SpinBtnDisabled, SlotShadow, LightArray, WinPanel, CoinsWin, GemsWin, GemsWinHolder), (), ())
};

}  // namespace Features
