#pragma once

#include <string>

#include "core/sound/AudioClipObject.h"
#include "engine/objects/Component.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Features {

class BaseOfferManager;
class IOfferStrategy;

/// The unlock panel of an hourly bonus: the countdown, the price in gems and the button that pays it. The offer's
/// button binds it to the offer once the scene has loaded.
class BonusItemController final : public Engine::Component {
public:
    /// After `PromoId` and the offer are set.
    void Init();

    const Ref<BaseOfferManager>& BonusItemManager() const { return bonusItemManager_; }
    void SetBonusItemManager(const Ref<BaseOfferManager>& manager) { bonusItemManager_ = manager; }
    /// The bonus can be played; false without an offer.
    bool IsActive() const;

    /// Minutes and seconds, without hours.
    void SetTimer(int seconds);
    /// Shows or hides the countdown and the unlock button. After a played bonus that has not started its cooldown yet,
    /// a deactivation starts it.
    void ActivateBonus(bool isActive);
    /// Starts the cooldown of a played bonus now, and sends it to the server.
    void StartNewCooldown();
    void BonusUnlocked();
    void ClickUnlock();

    /// The bonus has been played: the next deactivation starts its cooldown.
    bool IsNewCoolDown = false;
    Event<> OnBonusUnlocked;

    std::string PromoId;
    Ref<Engine::Text> Timer;

    // Optional

    Ref<Engine::Button> UnlockButton;
    Ref<Engine::Text> UnlockTxt;
    /// Optional: played when gems have unlocked the bonus.
    Core::SoundClip UnlockSound;

private:
    void OnCreate() override;
    void OnDestroy() override;

    IOfferStrategy* Strategy() const;
    void ShowPrice();

    Ref<BaseOfferManager> bonusItemManager_;

    BOOST_DESCRIBE_CLASS(BonusItemController, (Engine::Component),
                         (PromoId, Timer, UnlockButton, UnlockTxt, UnlockSound), (), ())
};

}  // namespace Features
