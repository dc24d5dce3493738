/*
 * Closing shows the preloader and reloads the lobby, while the OK button only opens the support
 * desk.
 */
#include "lobby/popups/DisconnectPopup.h"

#include "core/GameCore.h"
#include "core/scenes/LoadScene.h"
#include "engine/widgets/Button.h"
#include "server/integrations/HelpshiftManager.h"

namespace View {

void DisconnectPopup::OnCreate() {
    AbstractPopup::OnCreate();
    if (OkButton) OkButton->OnClick.Add(Core::HelpshiftManager::StartService);
    if (ReloadButton) ReloadButton->OnClick.Add(Bind(this, &DisconnectPopup::OnCloseButton));
}

void DisconnectPopup::ClosePopup(bool withSound) {
    Core::Game().SceneController->ShowPreloader();
    // The exchange returns the old flag: the first call gets false and goes on, and later ones
    // stop here, so the reload is asked for once.
    if (std::exchange(isReloadRequested_, true)) return;
    AbstractPopup::ClosePopup(withSound);
    Core::LoadScene::ReloadLobby();
}

}  // namespace View
