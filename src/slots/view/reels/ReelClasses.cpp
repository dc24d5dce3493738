/*
 * Enters the classes of the reel view in the engine's class table, one Add for each: the group and
 * its reels, the move controllers with their start, turn and stop phases, then the icons with
 * their factories and animators. ReelsConfigurator is not among them, since it is added to the
 * group's object from code.
 */
#include "slots/view/reels/ReelClasses.h"

#include "engine/draw/SpriteRenderer.h"
#include "engine/reflect/ClassTable.h"
#include "slots/view/icons/BaseDynamicReelIcon.h"
#include "slots/view/icons/DividedIcons.h"
#include "slots/view/icons/FigureAnimation.h"
#include "slots/view/icons/IconAnimator.h"
#include "slots/view/icons/IconWithSprite.h"
#include "slots/view/icons/IconWithText.h"
#include "slots/view/icons/SoundIcons.h"
#include "slots/view/icons/StackIconFactory.h"
#include "slots/view/reels/SetPositionOnReels.h"
#include "slots/view/reels/SlotCues.h"
#include "slots/view/reels/SlotReelGroup.h"
#include "slots/view/reels/StepLamps.h"
#include "slots/view/reels/motion/BufferedMoveController.h"
#include "slots/view/reels/motion/ReelRotators.h"
#include "slots/view/reels/motion/ReelStarters.h"
#include "slots/view/reels/motion/ReelStoppers.h"

namespace SlotsEngine {

// A base class and the classes derived from it are entered separately, as with BaseReel and
// Reel3D. Add takes the type itself, so a new entry also needs the header that declares it.
void AddReelClasses(Engine::ClassTable& table) {
    table.Add<SlotReelGroup>();
    table.Add<BaseReel>();
    table.Add<Reel3D>();
    table.Add<SetPositionOnReels>();
    table.Add<SlotCues>();
    table.Add<StepLamps>();

    table.Add<BaseMoveController>();
    table.Add<RealReelsMoveController>();
    table.Add<SimpleMoveController>();
    table.Add<ScatterSimpleMoveController>();
    table.Add<BufferedMoveController>();
    table.Add<MultiLineRealReelMoveController>();
    // AbstractReelStarter, AbstractReelRotator and AbstractReelStopper, the types by which the
    // group and the controllers look the phases up, have no entry of their own.
    table.Add<BaseReelStarter>();
    table.Add<SimpleReelStarter>();
    table.Add<BaseReelRotator>();
    table.Add<BaseReelStoper>();
    table.Add<ScatterBaseReelStopper>();
    table.Add<SimpleReelStopper>();

    table.Add<IconFactory>();
    table.Add<StackIconFactory>();
    table.Add<IconAnimator>();
    table.Add<FigureAnimation>();
    table.Add<BaseReelIcon>();
    table.Add<IconBonus>();
    table.Add<IconFreespin>();
    table.Add<IconWild>();
    table.Add<IconScatter>();
    table.Add<IconWithSprite>();
    table.Add<IconWithText>();
    table.Add<BaseDividedReelIcon>();
    table.Add<DividedMultiLineIcon>();
    table.Add<BaseDynamicReelIcon>();
}

}  // namespace SlotsEngine
