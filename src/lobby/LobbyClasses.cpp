#include "lobby/LobbyClasses.h"

#include "engine/reflect/ClassTable.h"
#include "engine/text/Text.h"
#include "engine/widgets/Button.h"
#include "lobby/TopPanelController.h"
#include "lobby/popups/DisconnectPopup.h"
#include "lobby/popups/ErrorPopup.h"

namespace View {

void AddLobbyClasses(Engine::ClassTable& table) {
    table.Add<TopPanelController>();

    // Popups
    table.Add<DisconnectPopup>();
    table.Add<ErrorPopup>();
}

}  // namespace View
