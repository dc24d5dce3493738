/*
 * Sizes the scroll area for a row of tiles, ties the scroll bar to the container's position, and
 * shows each usable tile as open or locked. Ownership is read once, at the start; a later purchase
 * is shown by the tile itself.
 */
#include "lobby/freemode/FreeModeController.h"

#include <algorithm>

#include "core/GameCore.h"
#include "engine/widgets/Slider.h"
#include "lobby/freemode/FreemodeItem.h"
#include "lobby/widgets/ScrollableAreaOverride.h"
#include "server/account/UserController.h"
#include "util/geometry/EngineExtensions.h"

namespace View {
namespace {

// Without an active game nothing counts as owned, and the tiles are then locked as far as
// LockButton allows.
bool IsOwned(const std::string& slot) {
    return Core::GameCore::Active() && Core::Game().User->OpenSlots().Contains(slot);
}

}  // namespace

void FreeModeController::OnScrollMove(float percent) {
    ItemsContainer->SetLocalPosition(
        Core::EngineExtensions::WithX(ItemsContainer->LocalPosition(), -scrollLength_ * percent));
}

void FreeModeController::OnStart() {
    const float allLength = ItemLength * static_cast<float>(SlotsList.size()) - AllLengthCut;
    const float visibleLength = ItemLength * static_cast<float>(ItemsOnScreen);
    // Ten tiles of 400 with a cut of 100 give 3900; three on screen take 1200, so the row can move
    // 2700. A row shorter than the view would give a negative way, hence the floor of 0, which
    // also hides the bar.
    scrollLength_ = std::max(allLength - visibleLength, 0.f);
    ScrollableArea->ContentLength = allLength;
    ScrollableArea->VisibleLength = visibleLength;
    ScrollBar->OnChanged.Add(Bind(this, &FreeModeController::OnScrollMove));
    ScrollBar->Object().SetActive(scrollLength_ > 0);

    for (const Ref<FreemodeItem>& tile : SlotsList) {
        if (!tile || !tile->ClickableLayer) continue;
        ScrollableArea->ScrollFrom(*tile->ClickableLayer);
        if (IsOwned(tile->PromoId)) {
            tile->OpenButton();
        } else {
            tile->LockButton();
        }
    }
}

}  // namespace View
