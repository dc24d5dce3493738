#pragma once

#include "engine/objects/Component.h"
#include "server/payments/VirtualPriceType.h"

namespace Engine {
class Button;
}

namespace View {

class BuyMenuController;

/// The bar over the lobby, free mode, the bonus room and the slots. Its `WalletView` shows the balances; it opens the
/// shop (also when coins or gems run short) and the settings, and leads to free mode or back to the map. The scene's
/// name decides which of its parts show.
class TopPanelController final : public Engine::Component {
public:
    void OpenSettings();
    void OpenFreemode();
    void ReturnToMap();

    /// Each call opens a window of its own.
    void OpenBuyMenu(Core::VirtualPriceType priceType);
    void OpenCoins() { OpenBuyMenu(Core::VirtualPriceType::Coins); }
    void OpenGems() { OpenBuyMenu(Core::VirtualPriceType::Gems); }

    static void ClickSound();

    Ref<Engine::Button> FreemodeBtn;   // in the lobby
    Ref<Engine::Button> MapReturnBtn;  // everywhere else
    Ref<Engine::Button> SettingsBtn;
    // Optional, but they work only as a pair.
    Ref<Engine::Button> BuyCoinsBtn;
    Ref<Engine::Button> BuyGemsBtn;
    Ref<BuyMenuController> BuyMenuTemplate;

    // One of these shows.
    Ref<SceneObject> FreemodePanel;
    Ref<SceneObject> BonusPanel;
    Ref<SceneObject> BuyPanel;

private:
    void OnStart() override;

    void OpenShopWhenShort();
    void ShowPartsOfScene();
    void BindButtons();

    BOOST_DESCRIBE_CLASS(TopPanelController, (Engine::Component),
                         (FreemodeBtn, MapReturnBtn, SettingsBtn, BuyCoinsBtn, BuyGemsBtn, BuyMenuTemplate,
                          FreemodePanel, BonusPanel, BuyPanel),
                         (), ())
};

}  // namespace View
