#pragma once

#include "core/popups/AbstractPopup.h"
#include "server/payments/VirtualPriceType.h"

namespace Engine {
class Text;
}

namespace View {

/// Thanks the player for a purchase of coins or gems, while a glint sweeps over the amount again and again and what
/// was bought drifts behind the window.
class PaymentPopUpController final : public Core::AbstractPopup {
public:
    void SetAmount(Core::VirtualPriceType priceType, int64_t amount);

    // The two variants, each with its glint and its label.
    Ref<SceneObject> CoinsPopUp, GemsPopUp;
    Ref<SceneObject> CoinsShower, GemsShower;
    Ref<SceneObject> BlueBlick, PinkBlick;
    Ref<Engine::Text> CoinsAmount, GemsAmount;

    float BlickTravel = 0;    // to the right
    float BlickDuration = 0;  // seconds
    float BlickDelay = 0;     // seconds before each sweep

private:
    void OnStart() override;
    void AnimateBlick();

    Core::VirtualPriceType priceType_ = Core::VirtualPriceType::Coins;

    BOOST_DESCRIBE_CLASS(PaymentPopUpController, (Core::AbstractPopup),
                         (CoinsPopUp, GemsPopUp, CoinsShower, GemsShower, BlueBlick, PinkBlick, CoinsAmount, GemsAmount,
                          BlickTravel, BlickDuration, BlickDelay),
                         (), ())
};

}  // namespace View
