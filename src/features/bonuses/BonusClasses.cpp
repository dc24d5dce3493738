/*
 * Fills the engine's class table with the component types of the bonus room and the hourly bonus,
 * one Add call per type, and keeps no state of its own.
 */
#include "features/bonuses/BonusClasses.h"

#include "engine/reflect/ClassTable.h"
#include "engine/text/Text.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollArea.h"
#include "features/bonuses/AdsBonusItem.h"
#include "features/bonuses/BonusItemController.h"
#include "features/bonuses/BonusRoomController.h"
#include "features/bonuses/BonusRoomTopPanelController.h"
#include "features/bonuses/FirstHourlySlotReelGroup.h"
#include "features/bonuses/HourlyBonusFirst.h"
#include "features/bonuses/HourlyIconFactory.h"
#include "features/bonuses/LightArrayComponent.h"
#include "features/offers/BaseBonusOfferPopup.h"
#include "lobby/popups/BaseBigWinController.h"
#include "slots/view/freespins/BaseFreespinController.h"
#include "slots/view/hud/AutospinController.h"
#include "slots/view/hud/SlotUIController.h"
#include "slots/view/sound/SlotSoundController.h"
#include "slots/view/wins/BaseSlotAnimator.h"

namespace Features {

// Add is instantiated with each type, so the type's header has to be included above; a new
// component needs both the include and its line here.
void AddBonusClasses(Engine::ClassTable& table) {
    // The base row has an entry of its own beside AdsBonusItem, which derives from it.
    table.Add<BonusItem>();
    table.Add<AdsBonusItem>();
    table.Add<BonusRoomController>();
    table.Add<BonusRoomTopPanelController>();
    table.Add<BonusItemController>();
    table.Add<LightArrayComponent>();
    table.Add<HourlyBonusFirst>();
    table.Add<FirstHourlySlotReelGroup>();
    table.Add<HourlyIconFactory>();
}

}  // namespace Features
