#pragma once

#include "features/offers/BaseBonusOfferPopup.h"

namespace Engine {
class Button;
}

namespace Features {

/// Rewards linking the account to a social one, once. A player who is linked already gets neither popup nor reward.
///
/// The link starts the game again, so the reward is paid as soon as the link has succeeded; OK then only closes.
class FacebookBonusPopup final : public BaseBonusOfferPopup {
public:
    void FacebookClick();
    /// Pays the reward, unless the offer has been collected already, and closes.
    void GetReward();

    Ref<Engine::Button> FacebookBtn;

protected:
    void InitOffer() override;

private:
    void OnStart() override;
    void OnDestroy() override;
    void OnFacebookSuccess();
    void OnFacebookError() { OnCloseButton(); }
    void Pay();
    /// Without a reward.
    void CloseCollected();

    BOOST_DESCRIBE_CLASS(FacebookBonusPopup, (BaseBonusOfferPopup), (FacebookBtn, FacebookClick, GetReward), (), ())
};

}  // namespace Features
