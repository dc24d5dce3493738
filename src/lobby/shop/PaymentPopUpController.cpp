/*
 * Shows the coin or the gem variant of the thanks window and sweeps a glint across it without end.
 * `SetAmount` records the type, and `AnimateBlick` reads it afresh at the start of each sweep to
 * choose the glint.
 */
#include "lobby/shop/PaymentPopUpController.h"

#include "engine/motion/Tween.h"
#include "engine/text/Text.h"
#include "util/text/StringUtils.h"

namespace View {

using Core::VirtualPriceType;

void PaymentPopUpController::SetAmount(VirtualPriceType priceType, int64_t amount) {
    priceType_ = priceType;
    const bool isCoins = priceType == VirtualPriceType::Coins;
    if (!isCoins && priceType != VirtualPriceType::Gems) return;
    (isCoins ? CoinsAmount : GemsAmount)->SetText(Core::StringUtils::NumberOrBlank(amount));
    CoinsPopUp->SetActive(isCoins);
    GemsPopUp->SetActive(!isCoins);
    CoinsShower->SetActive(isCoins);
    GemsShower->SetActive(!isCoins);
}

void PaymentPopUpController::OnStart() {
    AnimateBlick();
}

// In local coordinates, since the window is still growing when the first sweep is set up.
void PaymentPopUpController::AnimateBlick() {
    const Ref<SceneObject> blick = priceType_ == VirtualPriceType::Gems ? PinkBlick : BlueBlick;
    const Engine::Vec3 start = blick->LocalPosition();
    Engine::Tween::LocalMoveX(blick, start.x + BlickTravel, BlickDuration)
        .SetSnapping()
        .SetDelay(BlickDelay)
        .SetEase(Engine::Ease::Linear)
        .OnComplete(Bind(this, [this, blick, start] {
            // Without this step the glint would wander off: from x 10 with a travel of 200, the
            // second sweep would run from 210 to 410.
            blick->SetLocalPosition(start);
            AnimateBlick();
        }));
}

}  // namespace View
