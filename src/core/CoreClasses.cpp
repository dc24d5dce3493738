/*
 * Fills the class table handed in by the caller, with one Add call for each component type.
 */
#include "core/CoreClasses.h"

#include "core/Initializer.h"
#include "core/animation/ClipAnimation.h"
#include "core/animation/SkeletalAnimation.h"
#include "core/pool/LocalObjectPool.h"
#include "core/popups/AbstractPopup.h"
#include "core/sound/PlaySfxComponent.h"
#include "core/sound/SoundsLoaderController.h"
#include "core/tools/ObjectUpdater.h"
#include "engine/reflect/ClassTable.h"
#include "engine/widgets/Button.h"
#include "util/scene/ObjectArray.h"

namespace Core {

// The type is the only thing passed on, so a new component needs its header included above and a
// line of its own in the fitting group. The table stays the caller's; nothing is kept here.
void AddCoreClasses(Engine::ClassTable& table) {
    table.Add<AbstractPopup>();
    table.Add<Initializer>();
    table.Add<LocalObjectPool>();
    table.Add<ObjectArray>();
    table.Add<ObjectUpdater>();

    // Animation
    table.Add<BaseAnimationComponent>();
    table.Add<ClipAnimation>();
    table.Add<ParticleAnimation>();
    table.Add<SkeletalAnimation>();
    table.Add<TimeAnimation>();

    // Sound
    table.Add<PlaySfxComponent>();
    table.Add<SoundsLoaderController>();
}

}  // namespace Core
