#pragma once

#include <memory>
#include <vector>

#include "engine/motion/Tween.h"
#include "engine/objects/Component.h"
#include "server/payments/VirtualPriceType.h"

namespace Core {
class PriceModel;
}
namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace View {

class DarkenButtonTextComponent;

/// One row of the shop. Until `Init` it shows what its template has, and buys nothing.
class BuyItem final : public Engine::Component {
public:
    static constexpr char FreeText[] = "FREE";

    /// `type` says which of the price's amounts the row sells.
    void Init(std::shared_ptr<Core::PriceModel> priceVO, Core::VirtualPriceType type);
    /// Shows that many marks. With all four the price reads "FREE" and the button shakes.
    void SetBullet(int progress);
    static void ClickSound();

    Core::VirtualPriceType PriceType() const { return priceType_; }
    // 0 when the price has none.
    int64_t GetAmount() const;
    int64_t GetOldAmount() const;

    Ref<Engine::Button> BuyBtn;
    Ref<Engine::Text> Price;
    Ref<Engine::Text> Amount;
    Ref<Engine::Text> OldAmount;
    Ref<Engine::Text> Experience;
    Ref<Engine::Text> BonusPercent;  // optional
    std::vector<Ref<SceneObject>> Bullets;

    Ref<SceneObject> ShakebleButton;
    float ShakeDuration = 1;  // seconds
    float ShakeStrength = 5;
    int ShakeVibration = 10;
    float ShakeRandomness = 30;  // degrees

private:
    void ShowFigures();
    void BindButton();
    void Shake();

    std::shared_ptr<Core::PriceModel> data_;
    Core::VirtualPriceType priceType_ = Core::VirtualPriceType::Coins;
    Ref<DarkenButtonTextComponent> priceHolder_;
    Engine::Tween shake_;

    BOOST_DESCRIBE_CLASS(BuyItem, (Engine::Component),
                         (BuyBtn, Price, Amount, OldAmount, Experience, BonusPercent, Bullets, ShakebleButton,
                          ShakeDuration, ShakeStrength, ShakeVibration, ShakeRandomness),
                         (), ())
};

}  // namespace View
