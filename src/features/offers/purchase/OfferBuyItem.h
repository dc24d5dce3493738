#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/objects/Component.h"

namespace Core {
class PriceModel;
}
namespace Engine {
class Button;
class Text;
}  // namespace Engine
namespace View {
class DarkenButtonTextComponent;
}

namespace Features {

/// How the offers write the figures of a price, the same in every locale.
namespace OfferText {

/// "$5", "$0.5", "$19.99".
std::string Price(float dollars);
/// 0 is the empty text.
std::string Experience(int experience);
/// 0 is a lone "%".
std::string Percent(int percent);
/// "1,500,000"; nothing and 0 are the empty text.
std::string Amount(std::optional<int64_t> amount);
/// Without separators, for it is struck through beside the new one: "1000000". Nothing and 0 are the empty text.
std::string OldAmount(std::optional<int64_t> amount);
/// Into a text that the template may lack.
void Write(const Ref<Engine::Text>& text, const std::string& value);

}  // namespace OfferText

/// One price of an offer with several, and the button that buys it. The popup hands it its price.
class OfferBuyItem final : public Engine::Component {
public:
    /// Writes each text that it has; false without a price.
    bool InitOffer();
    void ProcessPayment();

    std::shared_ptr<Core::PriceModel> PriceVO;
    std::string PromoId;

    Ref<Engine::Button> BuyButton;
    // Each optional.
    Ref<Engine::Text> Price;
    Ref<Engine::Text> Experience;
    Ref<Engine::Text> BonusPercent;
    Ref<Engine::Text> CoinsAmount;
    Ref<Engine::Text> GemsAmount;
    Ref<Engine::Text> CoinsOldAmount;
    Ref<Engine::Text> GemsOldAmount;

private:
    void OnStart() override;

    Ref<View::DarkenButtonTextComponent> priceHolder_;

    BOOST_DESCRIBE_CLASS(OfferBuyItem, (Engine::Component),
                         (PromoId, BuyButton, Price, Experience, BonusPercent, CoinsAmount, GemsAmount, CoinsOldAmount,
                          GemsOldAmount, ProcessPayment),
                         (), ())
};

}  // namespace Features
