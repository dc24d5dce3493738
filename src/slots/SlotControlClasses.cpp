/*
 * Fills a class table with the slot's controllers, mechanics and console classes, one Add for each
 * type; it creates no objects and keeps no state of its own.
 */
#include "slots/SlotControlClasses.h"

#include "engine/reflect/ClassTable.h"
#include "engine/text/Text.h"
#include "engine/widgets/Button.h"
#include "features/missions/view/MissionView.h"
#include "lobby/popups/BaseBigWinController.h"
#include "slots/engine/control/AccelerateSlotController.h"
#include "slots/engine/mechanics/BlowAxisMechanic.h"
#include "slots/engine/mechanics/BlowIconsMechanic.h"
#include "slots/engine/mechanics/LockMechanics.h"
#include "slots/view/freespins/BaseFreespinController.h"
#include "slots/view/freespins/FreespinAnimator.h"
#include "slots/view/hud/AutospinController.h"
#include "slots/view/hud/SlotUIController.h"
#include "slots/view/paytable/BasePaytablePopup.h"
#include "slots/view/sound/SlotSoundController.h"
#include "slots/view/wins/BaseSlotAnimator.h"

namespace SlotsEngine {

void AddSlotControlClasses(Engine::ClassTable& table) {
    table.Add<AccelerateSlotController>();
    // The base class is added in its own right beside the controller derived from it. Its
    // definition arrives through AccelerateSlotController.h, so dropping that include would take
    // both away.
    table.Add<BaseSlotController>();

    // Mechanics
    table.Add<BlowAxisMechanic>();
    // The type is the template argument, so adding a mechanic takes its header above as well as a
    // line here.
    table.Add<BlowIconsMechanic>();
    table.Add<DisableUnlimFSMechanic>();
    table.Add<LockIconsMechanic>();
    table.Add<LockReelsMechanic>();
    table.Add<LockWinLinesMechanic>();
    table.Add<WildScalingIconsMechanic>();

    // The console
    table.Add<AutospinController>();
    table.Add<BaseFreespinController>();
    table.Add<SlotUIController>();
}

}  // namespace SlotsEngine
