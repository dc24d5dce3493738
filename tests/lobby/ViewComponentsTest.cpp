/*
 * Checks the lobby's layout, effect and input components one at a time in a small hand-built
 * scene. Each test changes the window, an input or a field, lets frames pass and compares
 * positions, scales, texts or draw orders with expected numbers. Those numbers rest on a view of
 * 1920 by 1080 centred on kMiddle, which puts its lower left corner at the world's origin. A
 * relatively wider window extends the view equally to both sides, a relatively taller one equally
 * up and down.
 */
#include <limits>

#include "app/ComponentClasses.h"
#include "engine/content/Resources.h"
#include "engine/device/Accelerometer.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Mask.h"
#include "engine/draw/Screen.h"
#include "engine/draw/ScreenFill.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/reflect/ClassTable.h"
#include "engine/text/Text.h"
#include "engine/widgets/AnchoredRect.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollArea.h"
#include "lobby/effects/CounterTextComponent.h"
#include "lobby/effects/ProgressbarComponent.h"
#include "lobby/layout/AutoCameraScale.h"
#include "lobby/layout/CameraAnchor.h"
#include "lobby/layout/GridSystem.h"
#include "lobby/layout/Parallax.h"
#include "lobby/layout/ParallaxLayer.h"
#include "lobby/layout/ResizerSystem.h"
#include "lobby/tools/SortingOrderUtil.h"
#include "lobby/widgets/DarkenButtonTextComponent.h"
#include "lobby/widgets/SimpleScrollWithShadows.h"
#include "lobby/widgets/SpriteCursorManager.h"
#include "lobby/widgets/SpriteRectTransform.h"
#include "lobby/widgets/SwipeController.h"
#include "lobby/widgets/UISwipe.h"
#include "support/engine/EngineFixture.h"

namespace View {
namespace {

using namespace Engine;
using GridItem = GridSystem::GridItem;

constexpr Vec2 kMiddle{960, 540};

// Compares in the plane only, as a Vec3 position is narrowed to Vec2, and allows 0.05 units for
// rounding. A NaN coordinate fails too, because its comparison is false.
testing::AssertionResult IsAt(Vec2 actual, Vec2 expected) {
    if (glm::distance(actual, expected) < 0.05f) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "it is at " << actual.x << ", " << actual.y;
}

class ViewComponents : public Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Comes before any component is made, so that the classes are known to the table, for
        // instance when a test sets a field by its name.
        AddComponentClasses(Service<ClassTable>());
        camera = Make<Camera>("Camera");
        camera->Object().SetPosition(kMiddle);
    }

    /// On a new object; `prepare` sets its fields before its first hook.
    template <class T>
    static Ref<T> Make(std::string name, const std::function<void(T&)>& prepare = {}) {
        const auto object = SceneObject::CreateDetached(std::move(name));
        const Ref<T> component = object->Add<T>();
        if (prepare) prepare(*component);
        // Joining the scene root is what starts the hooks, so this has to stay after prepare;
        // otherwise a component would begin with default fields.
        object->SetParent(nullptr);
        return component;
    }

    // Tests address it by the name "Pad". It spans 400 units each way from the middle, more than
    // the longest drag of 200.
    static Ref<Button> MakePad() {
        const auto pad = Make<Button>("Pad", [](Button& button) { button.Size = Vec2(800); });
        pad->Object().SetPosition(kMiddle);
        return pad;
    }

    Ref<Camera> camera;
};

TEST_F(ViewComponents, TheGridKeepsOneItemAPointAndMovesItWithTheWindow) {
    // A different item type, used to show that an occupied point refuses it, whereas asking again
    // with the same type hands back the item already there.
    struct OtherItem : GridItem {};
    const auto source = SceneObject::CreateDetached("Offer")->Add<GridItem>();
    const auto grid = Make<GridSystem>("Grid");
    EXPECT_FALSE(grid->AddItem({1, 1}, source)) << "there is no lattice yet";
    Step();

    // The item is a copy of source, which is why source can be used again after the item is
    // destroyed. Point {1, 1} lies one thirty-first of the view in from the left and bottom edges,
    // about (61.9, 34.8).
    const auto item = grid->AddItem({1, 1}, source);
    ASSERT_TRUE(item);
    EXPECT_TRUE(IsAt(item->Object().Position(), Vec2(1920, 1080) / 31.f));
    EXPECT_EQ(grid->AddItem({1, 1}, source), item);
    EXPECT_FALSE(grid->AddItem({1, 1}, SceneObject::CreateDetached("Other")->Add<OtherItem>()));
    EXPECT_EQ(grid->Item(1, 31), grid->Item(2, 1));
    // Coordinates start at 1: a 0, a negative number or a 31 on either axis is refused with a null
    // result.
    for (const Core::Position32 outside : {Core::Position32{}, {30, 31}, {0, 5}, {-3, 1}}) {
        EXPECT_FALSE(grid->AddItem(outside, source)) << outside.ToString();
    }

    // 2520 is 600 wider than 1920, so the left edge moves to -300 and the item to -300 + 81.3. The
    // run of 1.1 gives the grid time to notice the new size instead of demanding it in the next
    // frame.
    Screen::SetPixelSize({2520, 1080});
    RunFor(1.1);
    EXPECT_TRUE(IsAt(item->Object().Position(), {-300 + 2520 / 31.f, 1080 / 31.f}));
    EXPECT_EQ(item->Object().Position().z, GridSystem::ZOrder);

    // Destroying an item from outside must free its point, or the successor below could not be
    // placed.
    item->Object().DestroyNow();
    EXPECT_FALSE(grid->HasItem({1, 1}));
    const auto successor = grid->AddItem({1, 1}, source);
    ASSERT_TRUE(successor);
    // The grid owns its items: once it is destroyed, the Ref to the successor reads as null.
    grid->Object().DestroyNow();
    EXPECT_FALSE(successor);
}

TEST_F(ViewComponents, APinnedObjectGrowsWithItsOffsetOnATallScreen) {
    const auto pin = Make<AutoCameraScale>("Pin", [&](AutoCameraScale& it) {
        it.AnchorCamera = camera;
        it.AnchorOffsetPixels = {100, 50};
        it.Scale.ScaleFactor = 1.2f;
        SetField(it, "Anchor", 6);  // the older numbering's lower left
    });
    Step();
    EXPECT_TRUE(IsAt(pin->Object().Position(), {100, 50}));
    EXPECT_EQ(pin->Object().LocalScale(), Vec3(1));

    // At 4:3 the view keeps its width of 1920 and becomes 1440 high, so its bottom lies at 540 -
    // 720 = -180. The offset grows by the factor 1.2, from {100, 50} to {120, 60}, and so does the
    // object.
    Screen::SetPixelSize({2048, 1536});
    Step();
    EXPECT_TRUE(IsAt(pin->Object().Position(), {120, -180 + 60}));
    EXPECT_EQ(pin->Object().LocalScale(), Vec3(1.2f, 1.2f, 1));

    // Now the pin is measured from the 1920 by 1080 area, whose corner is the origin, and the
    // offset is no longer enlarged.
    pin->AnchorToNativeBounds = true;
    Step();
    EXPECT_TRUE(IsAt(pin->Object().Position(), {100, 50}));
}

TEST_F(ViewComponents, AResizerCoversTheViewOrItsParentsRectangle) {
    const auto backdrop = Make<ResizerSystem>("Backdrop");
    const auto frame = Make<AnchoredRect>("Frame", [](AnchoredRect& rect) { rect.SizeDelta = {960, 1100}; });
    frame->Object().SetPosition(Vec2(300, 200));
    const auto inner = SceneObject::Create("Inner", &frame->Object())->Add<ResizerSystem>();
    // The anchor {0, 1} is the upper left corner of the parent's rectangle: 300 - 960 / 2 = -180
    // and 200 + 1100 / 2 = 750. The backdrop has no such parent and is scaled to the view, 2400 /
    // 1920 = 1.25.
    inner->Anchor = {0, 1};
    Screen::SetPixelSize({2400, 1080});
    Step();
    EXPECT_TRUE(IsAt(backdrop->Object().Position(), kMiddle));
    EXPECT_FLOAT_EQ(backdrop->Object().LocalScale().x, 1.25f);
    EXPECT_TRUE(IsAt(inner->Object().Position(), {-180, 750}));
    EXPECT_FLOAT_EQ(inner->Object().LocalScale().x, 1);

    // The custom scale replaces the computed 1.25. Halving the frame's height to 550 meanwhile
    // halves the inner scale, which shows that the parent is watched after the first layout too.
    backdrop->CustomScale = 2;
    backdrop->IsModified = true;
    frame->SizeDelta = {960, 550};
    RunFor(1.1);
    EXPECT_EQ(backdrop->Object().LocalScale(), Vec3(2, 2, 1));
    EXPECT_FLOAT_EQ(inner->Object().LocalScale().x, 0.5f);
}

TEST_F(ViewComponents, AKeptAnchorTakesTheNextScenesCamera) {
    const auto anchor = Make<CameraAnchor>("Anchor");
    anchor->Object().KeepAcrossScenes();
    EXPECT_EQ(anchor->AnchorCamera, camera);
    LoadScene("Freemode");
    // Asserted first, since two null cameras would also compare equal in the next line.
    ASSERT_TRUE(anchor->AnchorCamera);
    EXPECT_EQ(anchor->AnchorCamera, Camera::Main());
}

TEST_F(ViewComponents, ParallaxFollowsTheTiltAndLayersFollowTheirObject) {
    const auto tilted = Make<Parallax>("Tilted", [](Parallax& it) {
        it.MaxBound = {40, 20};
        it.Speed = 8;
    });
    const auto content = SceneObject::Create("Content");
    const auto layer = Make<ParallaxLayer>("Layer", [&](ParallaxLayer& it) {
        it.MovableObject = content;
        it.SpeedX = 0.5f;
        it.MoveInOppositeDirection = true;
    });
    Step();

    // The target is the tilt times MaxBound for each axis: -0.5 * 40 = -20 and 1 * 20 = 20. After
    // one step x must not yet have come halfway.
    Service<Accelerometer>().Acceleration = {-0.5f, 1, 0};
    content->SetPosition(Vec3(10, 10, 10));
    Step();
    EXPECT_GT(tilted->Object().LocalPosition().x, -10) << "the tilt is smoothed";
    RunFor(2);
    EXPECT_TRUE(IsAt(tilted->Object().LocalPosition(), {-20, 20}));
    // Half of the content's 10 units, in the opposite direction, gives -5. The layer takes nothing
    // from the movement in y and z.
    EXPECT_EQ(layer->Object().Position(), Vec3(-5, 0, 0));
}

TEST_F(ViewComponents, AnEdgeHasAShadowWhileContentLiesBeyondIt) {
    const auto scroll = Make<ScrollArea>("Scroll", [](ScrollArea& area) {
        area.Content = SceneObject::Create("Content", &area.Object());
        area.Size = {1000, 300};
        area.ContentLength = 3000;
    });
    const auto shadows = scroll->Object().Add<SimpleScrollWithShadows>();
    shadows->LeftShadow = SceneObject::Create("Left");
    shadows->RightShadow = SceneObject::Create("Right");

    // The content can travel 3000 - 1000 = 2000 units. At 0.95, 1900 lie beyond the left edge and
    // 100 beyond the right; a shadow grows with that distance, reaches full size at 175 and stays
    // there, hence 1 and 100 / 175.
    for (const auto& [value, left, right] : {std::array{0.f, 0.f, 1.f}, {0.95f, 1, 100 / 175.f}, {1, 1, 0}}) {
        scroll->SetValue(value);
        Step();
        EXPECT_NEAR(shadows->LeftShadow->LocalScale().x, left, 0.001) << value;
        EXPECT_NEAR(shadows->RightShadow->LocalScale().x, right, 0.001) << value;
    }
}

TEST_F(ViewComponents, OnlyALongEnoughDragAlongTheAxisIsASwipe) {
    int onButton = 0;
    int anywhere = 0;
    const auto swipe = Make<UISwipe>("Swipe", [](UISwipe& it) { it.SwipeHolder = MakePad(); });
    // Directions are added up, so a swipe reported twice would show as 2 and not pass for one.
    swipe->OnSwipe.Add(Bind(swipe, [&](int direction) { onButton += direction; }));
    const auto screen = Make<SwipeController>("Screen", [](SwipeController& it) { it.Horizontal = true; });
    screen->OnSwipe = Bind(screen, [&](int direction) { anywhere += direction; });
    Step();

    // The pad's swipe takes 60 units but not 50, and ignores a vertical drag however long. The
    // screen's swipe wants more: 60 is too short, and of the long drags it accepts a rise of 60
    // over 150 but not 80 over 150.
    const struct {
        Vec2 By;
        int OnButton, Anywhere;
    } cases[]{{{60, 0}, 1, 0},  {{-60, 0}, -1, 0},    {{50, 0}, 0, 0},
              {{0, 200}, 0, 0}, {{-150, 60}, -1, -1}, {{150, 80}, 1, 0}};
    for (const auto& drag : cases) {
        onButton = anywhere = 0;
        Drag("Pad", drag.By);
        EXPECT_EQ(onButton, drag.OnButton) << drag.By.x << ", " << drag.By.y;
        EXPECT_EQ(anywhere, drag.Anywhere) << drag.By.x << ", " << drag.By.y;
    }
}

TEST_F(ViewComponents, TheCursorIsAPointerOverAButtonOnly) {
    using enum SpriteCursorManager::CursorType;
    const auto& cursor = Service<SpriteCursorManager>();
    Make<Blocker>("Blocker");
    MakePad();
    Hover("Pad");
    EXPECT_EQ(cursor.CurrentCursor(), Pointer);
    // The pad covers 560 to 1360 across and 140 to 940 up, so this point lies well outside it.
    Send(PointerMoved{{10, 10}});
    EXPECT_EQ(cursor.CurrentCursor(), Default);
}

TEST_F(ViewComponents, ASpriteFillsItsRectangleAlsoAfterAChangeOfPicture) {
    const auto rect = Make<AnchoredRect>("Rect", [](AnchoredRect& it) { it.SizeDelta = {400, 200}; });
    const auto sprite = rect->Object().Add<SpriteRenderer>();
    // The rectangle is four times the sprite in both directions, hence the scale of 4. The pivot
    // is off centre, so the bounds match the rectangle only if the shift it causes is made up for.
    sprite->Sprite = {"off-centre", std::make_shared<Sprite>(Sprite{.Size = {100, 50}, .Pivot = {0.4f, 0.5f}})};
    const auto fit = rect->Object().Add<SpriteRectTransform>();
    RunFor(1.1);
    EXPECT_EQ(fit->GetSpriteScale(*sprite), Vec3(4, 4, 1));
    EXPECT_EQ(sprite->LocalBounds(), rect->Area());

    // No frame passes before the next check: the new picture has to fill the rectangle at once,
    // whatever its own size.
    sprite->SetSprite(Resources::Load<Sprite>("icons/coin"));
    EXPECT_EQ(sprite->DrawnSize(), Vec2(400, 200));
}

TEST_F(ViewComponents, AProgressBarSlidesItsMaskAndIgnoresStepsItDoesNotHave) {
    const auto mask = Make<Mask>("Mask", [](Mask& it) { it.Size = {50, 400}; });
    mask->Object().SetLocalPosition(Vec2(7, 30));
    const auto bar = Make<ProgressbarComponent>("Bar", [&](ProgressbarComponent& it) {
        it.ProgressMask = mask;
        it.MaxSteps = 80;
    });
    // Runs long enough for the slide to end, so the returned place is the final one.
    const auto slideTo = [&](int step) {
        bar->SetProgress(step);
        RunFor(1);
        return Vec2(mask->Object().LocalPosition());
    };

    // Step 20 of 80 moves the mask by a quarter of its height of 400, so y goes from 30 to 130
    // while x stays 7. Steps 81 and -1 leave the mask there, yet Step() reports them clamped to 80
    // and 0.
    EXPECT_TRUE(IsAt(slideTo(20), {7, 130}));
    EXPECT_TRUE(IsAt(slideTo(81), {7, 130}));
    EXPECT_EQ(bar->Step(), 80);
    EXPECT_TRUE(IsAt(slideTo(-1), {7, 130}));
    EXPECT_EQ(bar->Step(), 0);

    // With item sizes the slide is their sum up to the step, here downwards: step 2 gives 30 - (10
    // + 20) = 0. Step 5 exceeds the three items, so all are summed: 30 - 60 = -30.
    bar->ItemsSize = {10, 20, 30};
    bar->IsPositiveDirection = false;
    EXPECT_TRUE(IsAt(slideTo(2), {7, 0}));
    // Interrupts a slide midway. The next target must still be measured from the mask's resting
    // place, or y would not end at -30.
    bar->SetProgress(1);
    Step(5);
    EXPECT_TRUE(IsAt(slideTo(5), {7, -30}));
}

TEST_F(ViewComponents, AnInterruptedCountGoesOnFromTheValueShownAndCompletesOnce) {
    const auto label = Make<Text>("Label");
    const auto counter = label->Object().Add<CounterTextComponent>();
    int completions = 0;
    counter->OnComplete.Add(Bind(counter, [&] { ++completions; }));

    counter->SetText(1000, true);
    RunFor(2);
    // Taken while the first count is on display; the new count may not fall below it.
    const int64_t shown = counter->CurrentWin();
    counter->SetText(1500, false);
    Step();
    EXPECT_GE(counter->CurrentWin(), shown);
    RunFor(5);
    EXPECT_EQ(label->Content(), "1,500");
    // The count to 1000 was replaced before it finished and so raises nothing; only the one to
    // 1500 completes.
    EXPECT_EQ(completions, 1);

    // Zero clears the label instead of writing "0".
    counter->SetText(0, true);
    Step();
    EXPECT_EQ(label->Content(), "");
}

TEST_F(ViewComponents, APressedLabelGivesWayToOneDarkCopyWithTheSameText) {
    const auto button = SceneObject::Create("Buy");
    const auto label = SceneObject::Create("Price", button)->Add<Text>();
    const auto darken = label->Object().Add<DarkenButtonTextComponent>();
    // Before Init a text is dropped, so the label stays empty.
    darken->SetText("too early");
    EXPECT_EQ(label->Content(), "");

    darken->ColorResolver.ShiftFactor = DarkenButtonTextComponent::kPressedShift;
    darken->Init();
    // A second Init must not add another copy: the button keeps two children, the label and its
    // dark twin. The twin does not carry the component itself.
    darken->Init();
    darken->SetText("$4.99");
    ASSERT_EQ(button->ChildCount(), 2u);
    EXPECT_FALSE(button->Child(1).Find<DarkenButtonTextComponent>());

    darken->OnDown();
    // The search lists the texts being shown, so one result out of two children means that the
    // label and its copy have changed places.
    const auto shown = button->FindAllInChildren<Text>();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->Content(), "$4.99");
    EXPECT_NEAR(shown[0]->Color.R, 0.4f, 0.005f);
    darken->OnUp();
    EXPECT_EQ(button->FindAllInChildren<Text>(), std::vector{label});
}

TEST_F(ViewComponents, AHeldBuyButtonShowsItsPriceDarkUntilItIsLetGo) {
    const auto holder = SceneObject::Create("Buy");
    const auto button = holder->Add<Button>();
    const auto price = SceneObject::Create("Price", holder)->Add<Text>();
    price->SetText("$4.99");
    // Hooks the label to the button's events, so raising OnDown and OnRelease is enough here. The
    // price was set beforehand, and the copy has to take it over.
    DarkenButtonTextComponent::AttachTo(price, button);

    button->OnDown.Raise();
    const auto shown = holder->FindAllInChildren<Text>();
    ASSERT_EQ(shown.size(), 1u);
    // The text shown while the button is held is the copy, not the price label recoloured.
    EXPECT_NE(shown[0], price);
    EXPECT_EQ(shown[0]->Content(), "$4.99");
    EXPECT_NEAR(shown[0]->Color.R, 0.4f, 0.005f);
    button->OnRelease.Raise();
    EXPECT_EQ(holder->FindAllInChildren<Text>(), std::vector{price});
}

TEST_F(ViewComponents, SortingOrdersAreSetShiftedOrRebasedBelowASelection) {
    using namespace SortingOrderUtil;
    using enum SortingOrderModificationType;
    const std::array selection{SceneObject::Create("Top")};
    // The base is the lowest order found below the selection; with nothing to draw there yet, the
    // starting value of the minimum remains.
    EXPECT_EQ(GetBaseSortingOrder(selection), std::numeric_limits<int>::max());

    const auto sprite = SceneObject::Create("Sprite", selection[0])->Add<SpriteRenderer>();
    const auto text = SceneObject::Create("Text", selection[0])->Add<Text>();
    const auto fill = SceneObject::Create("Fill", selection[0])->Add<ScreenFill>();
    // An inactive object is still reached: its order and layer change along with the others.
    text->Object().SetActive(false);
    const auto after = [&](int order, SortingOrderModificationType type, Selection excluded = {}) {
        // Reset on each call, so the cases do not build on one another.
        sprite->Order = 5, text->Order = 8, fill->Order = 3;
        ModifySortingOrder(selection, order, type, excluded);
        return std::array{sprite->Order, text->Order, fill->Order};
    };
    // Setting the base keeps the distances: the lowest order, 3, becomes 10, so all move up by 7.
    // Increasing adds 2 to each, and Set gives both sprite and text 4 while the excluded fill
    // keeps its 3.
    EXPECT_EQ(after(10, SetBaseSortingOrder), (std::array{12, 15, 10}));
    EXPECT_EQ(after(2, IncreaseSortingOrder), (std::array{7, 10, 5}));
    EXPECT_EQ(after(4, Set, std::array{Ref(&fill->Object())}), (std::array{4, 4, 3}));

    SetSortingLayer(selection, static_cast<int>(SortingLayer::Popup));
    // 99 is no sorting layer and is ignored, so the Popup layer set just before remains.
    SetSortingLayer(selection, 99);
    EXPECT_EQ(text->Layer, SortingLayer::Popup);
}

}  // namespace
}  // namespace View
