#pragma once

#include <cstdint>
#include <string>

#include "engine/objects/Component.h"

namespace Engine {
class Button;
}

namespace View {

/// One slot's tile in free mode. A tap starts the slot if it is open, and otherwise buys it for gems.
class FreemodeItem final : public Engine::Component {
public:
    static constexpr int64_t kPriceInGems = 3000;

    /// These two change the tile only, and not while it is disabled. The first planet's slot cannot be locked.
    void OpenButton() { SetLocked(false); }
    void LockButton();
    bool IsLocked() const { return isLocked_; }

    void OnClick();
    /// With too few gems the top panel opens the shop.
    void BuySlot();
    void StartSlot() const;

    /// The slot's id.
    std::string PromoId;
    Ref<Engine::Button> ClickableLayer;
    /// The button whose press swaps the looks below.
    Ref<Engine::Button> Hover;

    // The open tile, with its released and pressed looks, and the locked one.
    Ref<SceneObject> StartSlotParent;
    Ref<SceneObject> UpStartSpin;
    Ref<SceneObject> DownStartSpin;
    Ref<SceneObject> BuySlotParent;
    Ref<SceneObject> UpBuy;
    Ref<SceneObject> DownBuy;
    /// Optional: shown when the slot is bought.
    Ref<SceneObject> UnlockEffect;

private:
    void OnStart() override;

    void OnBought();
    void SetLocked(bool locked);
    void ShowPress();

    bool isLocked_ = true;

    BOOST_DESCRIBE_CLASS(FreemodeItem, (Engine::Component),
                         (PromoId, ClickableLayer, Hover, StartSlotParent, UpStartSpin, DownStartSpin, BuySlotParent,
                          UpBuy, DownBuy, UnlockEffect),
                         (), ())
};

}  // namespace View
