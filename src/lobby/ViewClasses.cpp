/*
 * Registers the shared view components with the class table it is given: layout, widgets, effects
 * and layout aids. None of them is also added by `AddLobbyClasses`, so the two lists can fill the
 * same table.
 */
#include "lobby/ViewClasses.h"

#include "engine/draw/Camera.h"
#include "engine/draw/Mask.h"
#include "engine/draw/Sprite.h"
#include "engine/reflect/ClassTable.h"
#include "engine/text/Text.h"
#include "engine/widgets/Slider.h"
#include "lobby/effects/CounterTextComponent.h"
#include "lobby/effects/FireworksSpawnComponent.h"
#include "lobby/effects/ProgressbarComponent.h"
#include "lobby/effects/ScaleOnEnableComponent.h"
#include "lobby/effects/ShaderMultiplyConfigComponent.h"
#include "lobby/effects/ShaderOverlayConfigComponent.h"
#include "lobby/layout/AutoCameraScale.h"
#include "lobby/layout/CameraAnchor.h"
#include "lobby/layout/GridSystem.h"
#include "lobby/layout/Parallax.h"
#include "lobby/layout/ParallaxLayer.h"
#include "lobby/layout/ResizerSystem.h"
#include "lobby/tools/TestObjectSize.h"
#include "lobby/tools/TestPoint.h"
#include "lobby/tools/TestSortingOrder.h"
#include "lobby/widgets/DarkenButtonTextComponent.h"
#include "lobby/widgets/LerpSprite.h"
#include "lobby/widgets/ScrollableAreaOverride.h"
#include "lobby/widgets/SimpleScrollWithShadows.h"
#include "lobby/widgets/SpriteRectTransform.h"
#include "lobby/widgets/SwipeController.h"
#include "lobby/widgets/UISwipe.h"
#include "lobby/widgets/WalletView.h"

namespace View {

void AddViewClasses(Engine::ClassTable& table) {
    // Layout
    table.Add<AutoCameraScale>();
    table.Add<CameraAnchor>();
    table.Add<GridSystem>();
    // A nested class is a type of its own to the table and needs its own entry.
    table.Add<GridSystem::GridItem>();
    table.Add<Parallax>();
    table.Add<ParallaxLayer>();
    table.Add<ResizerSystem>();

    // Widgets
    table.Add<DarkenButtonTextComponent>();
    table.Add<LerpSprite>();
    // The top panel's balances rely on this entry, although the panel itself is added by
    // `AddLobbyClasses`.
    table.Add<WalletView>();
    // It has no header of its own above; its definition comes in with one of the others, so take
    // care when removing an include.
    table.Add<LerpClippedSprite>();
    // `LobbyClasses.cpp` includes this header too, but the class is added here.
    table.Add<ScrollableAreaOverride>();
    table.Add<SimpleScrollWithShadows>();
    table.Add<SpriteRectTransform>();
    table.Add<SwipeController>();
    table.Add<UISwipe>();

    // Effects
    table.Add<CounterTextComponent>();
    // Its base, `BaseEffects`, is not added: the table gets the finished effects.
    table.Add<FireworksSpawnComponent>();
    table.Add<ProgressbarComponent>();
    table.Add<ScaleOnEnableComponent>();
    table.Add<ShaderMultiplyConfigComponent>();
    table.Add<ShaderOverlayConfigComponent>();

    // Layout aids
    table.Add<TestObjectSize>();
    table.Add<TestPoint>();
    table.Add<TestSortingOrder>();
    // Like `LerpClippedSprite`, it is defined in a header named after another class.
    table.Add<SortingLayersController>();
}

}  // namespace View
