#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/objects/Component.h"
#include "server/payments/VirtualPriceType.h"

namespace Core {
class PriceModel;
}
namespace Engine {
class Button;
}

namespace View {

class BuyItem;

/// The shop window, with a page of coins and a page of gems. It is no popup: it lies below them and the loader.
class BuyMenuController final : public Engine::Component {
public:
    static constexpr char ThanksPopup[] = "CompletePaymentPopUp";

    void OpenPage(Core::VirtualPriceType page);
    void ClosePopUp() { Object().Destroy(); }
    static void ClickSound();

    Ref<SceneObject> CoinsBuyMenu, GemsBuyMenu;
    /// The promo ids whose prices fill the pages.
    std::string CoinsPromoType, GemsPromoType;
    /// The rows, in the order of the prices.
    std::vector<Ref<BuyItem>> Coins, Gems;
    Ref<Engine::Button> CoinsTab, GemsTab;
    Ref<Engine::Button> CloseBtn;

private:
    using Price = std::shared_ptr<Core::PriceModel>;

    void OnStart() override;

    void Fill(const std::vector<Ref<BuyItem>>& rows, const std::string& promoType, Core::VirtualPriceType type);
    void OnPaySuccess(const Price& price);
    void OnPayError(const Price& price);

    std::map<Price, Ref<BuyItem>> itemsMap_;

    BOOST_DESCRIBE_CLASS(BuyMenuController, (Engine::Component),
                         (CoinsBuyMenu, GemsBuyMenu, CoinsPromoType, GemsPromoType, Coins, Gems, CoinsTab, GemsTab,
                          CloseBtn),
                         (), ())
};

}  // namespace View
