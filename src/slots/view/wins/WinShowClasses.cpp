/*
 * Enters the components for wins, sound, paytable and bonus games in the class table that the
 * caller passes in. Each class is named as a template argument, so the header that declares it has
 * to be included above.
 */
#include "slots/view/wins/WinShowClasses.h"

#include "engine/reflect/ClassTable.h"
#include "engine/text/Text.h"
#include "engine/widgets/Button.h"
#include "lobby/popups/BaseBigWinController.h"
#include "lobby/widgets/UISwipe.h"
#include "slots/view/bonus/BaseWheelController.h"
#include "slots/view/bonus/CardBonusGameController.h"
#include "slots/view/bonus/IntriguedWheelRotator.h"
#include "slots/view/bonus/WheelBonusGameController.h"
#include "slots/view/bonus/WheelPegs.h"
#include "slots/view/freespins/FreespinAnimator.h"
#include "slots/view/paytable/BasePaytablePopup.h"
#include "slots/view/paytable/PayTableLinesComponent.h"
#include "slots/view/sound/SlotSoundController.h"
#include "slots/view/wins/BaseLinesAnimator.h"
#include "slots/view/wins/FeatureAnimators.h"
#include "slots/view/wins/PaylineTrails.h"

namespace SlotsEngine {

void AddWinShowClasses(Engine::ClassTable& table) {
    // This class has no pure virtual methods, so it is usable by itself as well as through
    // TracedLinesAnimator, and both are entered.
    table.Add<BaseLinesAnimator>();
    table.Add<TracedLinesAnimator>();
    table.Add<PaylineTrails>();
    // The four concrete feature animators are entered, but not FeatureAnimator or
    // BaseSlotAnimator: these have pure virtual methods, so no object can be made of them alone.
    table.Add<BlowAxisAnimator>();
    table.Add<DisableUnlimFSAnimator>();
    table.Add<ScatterIconsAnimator>();
    table.Add<WildScalingIconsAnimator>();
    table.Add<FreespinAnimator>();
    table.Add<SlotSoundController>();
    table.Add<BaseBigWinController>();
    table.Add<View::BaseClickableCountPopup>();

    // Paytable
    table.Add<BasePaytablePopup>();
    table.Add<PayLineComponent>();
    table.Add<PaytableDotItem>();
    table.Add<PayTableLinesComponent>();

    // Bonus games
    table.Add<BaseWheelController>();
    table.Add<CardBonusGameController>();
    table.Add<IntriguedWheelRotator>();
    table.Add<SimpleWheelRotator>();
    table.Add<WheelBonusGameController>();
    table.Add<WheelPegs>();
}

}  // namespace SlotsEngine
