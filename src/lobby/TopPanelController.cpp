/*
 * Sets up the top bar for the scene it finds itself in and turns its buttons into scene changes,
 * popups and shop windows. On start it first subscribes to the user's low-balance events, then
 * shows the parts that suit the scene, then binds the buttons. The buy buttons and the low-balance
 * events meet in `OpenBuyMenu`, which picks the page by price type.
 */
#include "lobby/TopPanelController.h"

#include "core/GameCore.h"
#include "core/popups/PopupManager.h"
#include "core/scenes/GameScenes.h"
#include "core/scenes/LoadScene.h"
#include "core/scenes/SceneController.h"
#include "engine/reflect/Instantiate.h"
#include "engine/widgets/Button.h"
#include "lobby/ClickSound.h"
#include "lobby/popups/SettingsController.h"
#include "lobby/shop/BuyMenuController.h"
#include "server/account/UserController.h"

namespace View {

using namespace Core;

void TopPanelController::OpenSettings() {
    PopupManager::AddPopup<SettingsController>("SettingsPopup");
}

void TopPanelController::OpenFreemode() {
    LoadScene::Freemode();
}

void TopPanelController::ReturnToMap() {
    LoadScene::Lobby();
}

void TopPanelController::OpenBuyMenu(VirtualPriceType priceType) {
    // With no template set, a request for the shop is quietly dropped.
    if (BuyMenuTemplate) Engine::Instantiate(BuyMenuTemplate)->OpenPage(priceType);
}

void TopPanelController::ClickSound() {
    PlayClickSound();
}

void TopPanelController::OnStart() {
    // Without a game or a user the bar still shows its parts and binds its buttons.
    if (GameCore::Active() && Game().User) OpenShopWhenShort();
    ShowPartsOfScene();
    BindButtons();
}

void TopPanelController::OpenShopWhenShort() {
    UserController& user = *Game().User;
    user.LowOnCoinsDefault.Add(Bind(this, &TopPanelController::OpenCoins));
    user.LowOnGemsDefault.Add(Bind(this, &TopPanelController::OpenGems));
}

void TopPanelController::ShowPartsOfScene() {
    const std::string& scene = SceneController::CurrentSceneName();
    FreemodeBtn->Object().SetActive(scene == GameScenes::Lobby);
    MapReturnBtn->Object().SetActive(scene != GameScenes::Lobby);
    FreemodePanel->SetActive(scene == GameScenes::Freemode);
    BonusPanel->SetActive(scene == GameScenes::BonusRoom);
    // The panel for all remaining scenes, so a new scene gets it by default. In the lobby this
    // leaves `FreemodeBtn` and `BuyPanel` on; in free mode, `MapReturnBtn` and `FreemodePanel`.
    BuyPanel->SetActive(scene != GameScenes::Freemode && scene != GameScenes::BonusRoom);
}

void TopPanelController::BindButtons() {
    const auto bind = [this](Engine::Button& button, void (TopPanelController::*action)()) {
        button.OnDown.Add(&ClickSound);
        button.OnClick.Add(Bind(this, action));
    };
    // These three are used without a test, here and in `ShowPartsOfScene` for the first two, so
    // the scene has to set them.
    bind(*FreemodeBtn, &TopPanelController::OpenFreemode);
    bind(*MapReturnBtn, &TopPanelController::ReturnToMap);
    bind(*SettingsBtn, &TopPanelController::OpenSettings);

    // The shop's pages have sounds of their own.
    if (!BuyCoinsBtn || !BuyGemsBtn) return;
    BuyCoinsBtn->OnClick.Add(Bind(this, &TopPanelController::OpenCoins));
    BuyGemsBtn->OnClick.Add(Bind(this, &TopPanelController::OpenGems));
}

}  // namespace View
