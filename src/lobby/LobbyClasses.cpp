/*
 * Registers the component classes of the lobby screen, its map, free mode, popups and shop with
 * the class table it is given.
 */
#include "lobby/LobbyClasses.h"

#include "engine/draw/SpriteRenderer.h"
#include "engine/motion/Particles.h"
#include "engine/reflect/ClassTable.h"
#include "engine/text/Text.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Slider.h"
#include "lobby/LobbyController.h"
#include "lobby/TopPanelController.h"
#include "lobby/freemode/FreeModeController.h"
#include "lobby/freemode/FreemodeItem.h"
#include "lobby/map/MapAnchorController.h"
#include "lobby/map/PathController.h"
#include "lobby/map/PlanetView.h"
#include "lobby/popups/ChooseUserAccountPopup.h"
#include "lobby/popups/DisconnectPopup.h"
#include "lobby/popups/ErrorPopup.h"
#include "lobby/popups/GdprPopup.h"
#include "lobby/popups/GiftPopup.h"
#include "lobby/popups/LinkPopup.h"
#include "lobby/popups/SettingsController.h"
#include "lobby/shop/BuyItem.h"
#include "lobby/shop/BuyMenuController.h"
#include "lobby/shop/PaymentPopUpController.h"
#include "lobby/widgets/ScrollableAreaOverride.h"

namespace View {

// `Add` gets nothing but the type, so a class added here needs its header included above; a
// forward declaration would not describe its members.
void AddLobbyClasses(Engine::ClassTable& table) {
    table.Add<LobbyController>();
    table.Add<TopPanelController>();

    // Map
    table.Add<MapAnchorController>();
    table.Add<PathController>();
    table.Add<PlanetView>();

    // Free mode
    table.Add<FreeModeController>();
    table.Add<FreemodeItem>();

    // Popups
    table.Add<ChooseUserAccountPopup>();
    table.Add<DisconnectPopup>();
    table.Add<ErrorPopup>();
    table.Add<GdprPopup>();
    table.Add<LinkPopup>();
    table.Add<GiftPopup>();
    // It belongs with the popups, since `TopPanelController` opens it through `PopupManager`.
    table.Add<SettingsController>();

    // Shop
    table.Add<BuyItem>();
    // The top panel makes this one from a template of its own, without `PopupManager`.
    table.Add<BuyMenuController>();
    table.Add<PaymentPopUpController>();
}

}  // namespace View
