/*
 * Exercises the helpers around the engine's scene: cell arithmetic, colours, bounds, screen
 * scaling, and the search, copying, wrapping and reuse of objects. The first tests are plain
 * calculations. The others run on an engine fixture that puts a Root object in the scene and hangs
 * Tile components below it. Tile exists for these tests and exposes just enough for calls by name
 * and for copying to be observed.
 */
#include <gmock/gmock.h>

#include "engine/draw/Screen.h"
#include "support/engine/EngineFixture.h"
#include "util/geometry/CameraExtentions.h"
#include "util/geometry/EngineExtensions.h"
#include "util/geometry/HSVA.h"
#include "util/geometry/Position32.h"
#include "util/geometry/ScreenHelper.h"
#include "util/scene/LayersUtil.h"
#include "util/scene/ReusableList.h"
#include "util/scene/RuntimeUtils.h"
#include "util/scene/SceneObjectSearchUtil.h"
#include "util/scene/SceneObjectUtils.h"

namespace Core {
namespace {

using Engine::Color;
using Engine::Rect;
using Engine::Vec2;
using Engine::Vec3;
using testing::ElementsAre;

TEST(GridCell, CutsFractionsTowardsZero) {
    // The factor itself is cut to 2 before multiplying; otherwise 3 * 2.9 would give 8.
    EXPECT_EQ((Position32{3, 4} * 2.9f), (Position32{6, 8, 0}));
    EXPECT_EQ((Position32{7, -7, 1} / 2), (Position32{3, -3, 0}));
    // The divisor 0.5 is cut to 0 as well, which makes this a division by zero.
    EXPECT_THROW(Position32::zero / 0.5, std::domain_error);
    EXPECT_EQ((Position32{1, 2, 3}.ToString()), "(1.0, 2.0, 3.0)");
}

TEST(ColourShift, KeepsWhatIsNotShiftedAndClampsTheRest) {
    // Both colours go through HSVA, so they are compared by hue, saturation, value and alpha.
    const auto expectNear = [](Color a, Color b) { EXPECT_EQ(HSVA(a.R, a.G, a.B, a.A), HSVA(b.R, b.G, b.B, b.A)); };
    for (const Color color :
         {Color{0.9f, 0.2f, 0.5f, 0.5f}, Color{0.1f, 0.8f, 0.3f}, Color{0.4f, 0.2f, 1}, Color{0, 0, 0}}) {
        expectNear(ColorExtensions::ChangeHSV(color), color);
    }
    expectNear(ColorExtensions::ChangeHSV(Color{1, 0, 0}, 0, 0, -0.6f, 1), {0.4f, 0, 0, 1});
    // A third of the colour circle leads from red to green.
    expectNear(ColorExtensions::ChangeHSV(Color{1, 0, 0}, 1.0f / 3), {0, 1, 0, 1});
    // 0.9 + 0.3 is 1.2, which is clamped to 1 and not wrapped round to 0.2.
    EXPECT_EQ(ColorExtensions::ChangeHSV(HSVA(0.9f, 0.5f, 0.5f), 0.3f).ToString(), "RGBA(1.000, 0.500, 0.500, 1.000)");
}

TEST(Bounds, ReducingTakesTheCornerNearerTheOriginAsTheMinimum) {
    const Rect target{{-5, -3}, {5, 3}};
    EXPECT_EQ(BoundsExtentions::Reduce(target, {{-4, -2}, {6, 2}}), (Rect{{-4, -2}, {5, 2}}));
    // The overlap has the corners (-4, -3), at distance 5 from the origin, and (4, 2), at about
    // 4.47. The nearer one becomes the minimum, so the minimum may exceed the maximum.
    EXPECT_EQ(BoundsExtentions::Reduce(target, {{-4, -3}, {4, 2}}), (Rect{{4, 2}, {-4, -3}}));
}

class Tile final : public Engine::Component {
public:
    void Grow(int by) { Size += by; }
    void Break() { throw std::runtime_error("the tile broke"); }

    int Size = 0;
    // Keeps the Size that OnCreate found, which tells whether fields were filled in before or
    // after it ran.
    int SizeAtCreation = 0;

private:
    void OnCreate() override { SizeAtCreation = Size; }

    // Lists the members that can be found by name; SizeAtCreation stays out.
    BOOST_DESCRIBE_CLASS(Tile, (Engine::Component), (Size, Grow, Break), (), ())
};

class SceneHelpers : public Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The class table has to know Tile before the tests use it.
        Engine::Service<Engine::ClassTable>().Add<Tile>();
        Root = SceneObject::Create("Root");
    }

    Ref<Tile> AddTile(const char* name, Vec2 position = {}) {
        const auto object = SceneObject::Create(name, Root);
        object->SetLocalPosition(position);
        return object->Add<Tile>();
    }

    Ref<SceneObject> Root;
};

TEST_F(SceneHelpers, TheDesignIsFittedInsideAWiderScreen) {
    Engine::Screen::SetPixelSize({2400, 1080});
    EXPECT_EQ(ScreenHelper::Scale(), 1);
    ScreenHelper::SetResolution(960, 540);
    // The smaller ratio decides: 2400 / 960 is 2.5 and 1080 / 540 is 2. The relative scale is each
    // ratio divided by that, 1.25 and 1.
    EXPECT_EQ(ScreenHelper::Scale(), 2);
    EXPECT_EQ(ScreenHelper::RelativeScale(), Vec2(1.25f, 1));

    Root->SetPosition(Vec2(960, 540));
    // The area is the whole screen round the camera: 960 - 1200 is -240 and 960 + 1200 is 2160.
    EXPECT_EQ(CameraExtentions::safeArea(*Root->Add<Engine::Camera>()), (Rect{{-240, 0}, {2160, 1080}}));
}

TEST_F(SceneHelpers, ScrollingBringsTheTargetToTheMiddle) {
    const auto viewport = Root->Add<Engine::AnchoredRect>();
    viewport->SizeDelta = {400, 200};
    const auto pane = SceneObject::Create("Pane", Root)->Add<Engine::AnchoredRect>();
    pane->AnchorMin = pane->AnchorMax = Vec2(0);
    const auto target = SceneObject::Create("Target", &pane->Object());
    // Far outside the 400 by 200 viewport, and off its middle on both axes.
    target->SetLocalPosition(Vec2(900, 30));

    EngineExtensions::ScrollTo(*Root, *viewport, *pane, *target);
    EXPECT_EQ(target->Position(), Root->Position());
}

TEST_F(SceneHelpers, ChildrenAreListedByPlaceOrByNumber) {
    const auto ten = AddTile("Item_10", {5, 0}), two = AddTile("Item_2", {9, 1});
    const auto unnumbered = AddTile("Item", {1, 0}), seven = AddTile("Big_Item_7", {5, 0});
    SceneObject::Create("No_Tile", Root);
    // Higher places come first, then those further left. Seven and ten share a place, and seven
    // leads although ten was added earlier.
    EXPECT_THAT(SceneObjectUtils::GetChildsOfType<Tile>(*Root), ElementsAre(two, unnumbered, seven, ten));
    // The number after the last underscore counts, compared as a number, so 10 follows 7. Objects
    // without one are left out.
    EXPECT_THAT(SceneObjectUtils::GetChildsOfTypeById<Tile>(*Root), ElementsAre(two, seven, ten));

    SceneObjectUtils::RemoveAllChildren(*Root);
    EXPECT_EQ(Root->ChildCount(), 0u);
    // The children are gone at once, without a step, and a reference to a destroyed one gives
    // nothing.
    EXPECT_FALSE(SceneObjectUtils::SafeGetSceneObject(ten));
}

TEST_F(SceneHelpers, ACopiedComponentStartsWithTheOriginalsFields) {
    const auto original = AddTile("Tile");
    original->Size = 3;
    // Size must be copied before OnCreate runs, or this would be 0.
    EXPECT_EQ(SceneObjectUtils::CopyComponent(original, *Root)->SizeAtCreation, 3);
    EXPECT_THROW(SceneObjectUtils::CopyComponent(Ref<Tile>(), *Root), std::invalid_argument);
}

TEST_F(SceneHelpers, AWrapperMovesItsContentOnlyByItsOwnOffset) {
    SceneObject& object = AddTile("Tile", {10, 0})->Object();
    const auto wrapper = SceneObjectUtils::IncapsulateSceneObject(object, {0, 5, 0}, {1, 0, 0});
    // The wrapper's own offset of 5 is balanced out for the content, so just the 1 is seen.
    // Unwrapping then lets the 5 through.
    EXPECT_EQ(object.Position(), Vec3(11, 0, 0));

    SceneObjectUtils::DecapsulateSceneObject(*wrapper);
    Step();
    EXPECT_THAT(Root->Children(), ElementsAre(&object));
    EXPECT_EQ(object.Position(), Vec3(11, 5, 0));
}

TEST_F(SceneHelpers, ASearchFiltersByNameAndComponents) {
    using namespace SceneObjectSearchUtil;
    const Ref<SceneObject> reel = &AddTile("Reel 1")->Object(), twin = &AddTile("Reel 1")->Object();
    const auto bare = SceneObject::Create("Reel 1", Root);
    twin->SetActive(false);

    // With -1 both name and components must match, which rules out bare. Inactive objects are
    // included unless GetAllObjects gets false.
    EXPECT_THAT(Search(GetAllObjects(), reel, -1), ElementsAre(reel, twin));
    EXPECT_THAT(Search(GetAllObjects(false), nullptr, SceneObjectSearchType::Name, NameSearchType::Contain, "EEL"),
                ElementsAre(reel, bare));
    // The pattern ignores case and its own blanks, so a real blank has to be written as [ ].
    EXPECT_TRUE(MatchName("Reel 1", R"(^ reel [ ] \d $)", NameSearchType::Regex));
    // "x*" matches the empty string anywhere, and such a match does not count.
    EXPECT_FALSE(MatchName("Reel 1", "x*", NameSearchType::Regex));
    EXPECT_EQ(LayersUtil::GetSortingLayersNames().at("Popup"), static_cast<int>(Engine::SortingLayer::Popup));
}

TEST_F(SceneHelpers, AReusableListHidesElementsAndHandsThemOutAgain) {
    const auto shelf = SceneObject::Create("Shelf");
    ReusableList<Tile> list(AddTile("Template"), shelf);
    const auto first = list.Add(Root), second = list.Add(Root), lost = list.Add(Root);
    lost->Object().DestroyNow();
    // A negative size counts as zero. The two living elements go to the shelf, and the destroyed
    // one is forgotten.
    list.Trim(-1);
    EXPECT_EQ(shelf->ChildCount(), 2u);
    EXPECT_FALSE(first->Object().IsActive());

    // Already on the shelf: removing it again must not shelve it twice, or Trim would hand out the
    // same element as first and third.
    list.Remove(first);
    list.Trim(3);
    EXPECT_THAT(list.List(), ElementsAre(first, second, testing::Ne(first)));
    EXPECT_TRUE(first->IsRunning());
}

TEST_F(SceneHelpers, CallsAndClassesByNameLogTheirFailures) {
    const auto tile = AddTile("Tile");
    RuntimeUtils::CallMethod(*tile, "Grow", 2);
    EXPECT_EQ(tile->Size, 2);

    Log.ExpectError("the tile broke");
    // The exception ends in the log and does not reach the caller.
    RuntimeUtils::CallMethod(*tile, "Break");
    Log.ExpectError("RuntimeUtils.CallMethod: Method not found: Core");
    RuntimeUtils::CallMethod(*tile, "Shrink");
    Log.ExpectError("Could not create instance in assembly: Game from: View.Missing");
    EXPECT_EQ(RuntimeUtils::CreateInstance<Tile>("Missing", "View", "Game"), nullptr);
}

}  // namespace
}  // namespace Core
