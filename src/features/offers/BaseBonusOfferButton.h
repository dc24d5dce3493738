#pragma once

#include <string>

#include "lobby/layout/GridSystem.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Features {

class BaseBonusOfferPopup;
class BaseOfferManager;

/// An offer's button on the lobby's grid: it shows the countdown and the reward, and opens the offer's popup.
class BaseBonusOfferButton : public View::GridSystem::GridItem {
public:
    enum class State { Disabled, Enabled, ComingSoon };

    const Ref<BaseOfferManager>& BonusItemManager() const { return bonusItemManager_; }
    /// Binds it to its offer; with an inactive one it stays disabled.
    virtual void SetBonusItemManager(const Ref<BaseOfferManager>& manager);
    virtual bool IsActive() const;
    int Priority() const;

    State ItemState() const { return itemState_; }
    void SetItemState(State state);
    void SetTimer(int seconds);

    std::string PromoId;
    Ref<Engine::Button> Button;

    // Optional

    /// Without one, the offer's own popup is opened.
    Ref<BaseBonusOfferPopup> PopUpTemplate;
    Ref<SceneObject> ComingSoon;
    Ref<Engine::Text> Timer;
    Ref<Engine::Text> CoinsReward;

protected:
    void OnCreate() override;

    virtual void Init();
    virtual void OpenBonusItem();
    void OpenPopup();
    /// Its scene, whose unlock panel is bound to the offer once it has loaded.
    void OpenHourlyBonus();
    void BonusUnlocked();
    static void ClickSound();

private:
    Ref<BaseOfferManager> bonusItemManager_;
    State itemState_ = State::Disabled;

    BOOST_DESCRIBE_CLASS(BaseBonusOfferButton, (View::GridSystem::GridItem),
                         (PromoId, Button, PopUpTemplate, ComingSoon, Timer, CoinsReward), (), ())
};

}  // namespace Features
