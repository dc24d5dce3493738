/*
 * Registers the components that the engine itself supplies, one `Add` for each class, on the table
 * passed in. `Runtime` calls it while setting up its services, before it makes `Resources` and
 * `Scenes`.
 */
#include "engine/EngineClasses.h"

#include "engine/draw/Camera.h"
#include "engine/draw/Mask.h"
#include "engine/draw/ScreenFill.h"
#include "engine/draw/SortingGroup.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/motion/ClipPlayer.h"
#include "engine/motion/Particles.h"
#include "engine/physics/BoxCollider.h"
#include "engine/reflect/ClassTable.h"
#include "engine/text/Text.h"
#include "engine/widgets/AnchoredRect.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/RowLayout.h"
#include "engine/widgets/ScrollArea.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/TextInput.h"
#include "engine/widgets/Toggle.h"
#include "engine/widgets/ViewAnchor.h"

namespace Engine {

// The table is a service, which `Runtime` destroys with the others at its end, so every run fills
// a new one.
void AddEngineClasses(ClassTable& table) {
    // Drawing and text
    table.Add<Camera>();
    table.Add<Mask>();
    table.Add<ScreenFill>();
    table.Add<SortingGroup>();
    table.Add<SpriteRenderer>();
    table.Add<Text>();

    // Motion
    table.Add<ClipPlayer>();
    table.Add<Particles>();

    // Collision
    table.Add<BoxCollider>();

    // Widgets
    table.Add<AnchoredRect>();
    // No include above bears this name: the class comes in through one of the other headers.
    table.Add<Blocker>();
    table.Add<Button>();
    table.Add<ProgressBar>();
    table.Add<RowLayout>();
    table.Add<ScrollArea>();
    table.Add<Slider>();
    table.Add<TextInput>();
    table.Add<Toggle>();
    table.Add<ViewAnchor>();
}

}  // namespace Engine
