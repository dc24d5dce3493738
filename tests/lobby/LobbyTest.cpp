/*
 * Plays the lobby through a test game: the planet map and its flights, the consent and gift
 * popups, the wallet panel and the free-mode row of slots. The tests change the player, the planet
 * list or the server's data, let game time pass with Step(), RunFor() or WaitUntil(), then check
 * views, scenes and balances. Map and FreeMode add helpers to the lobby fixture, and the Map tests
 * share a list of five planets written straight into the MissionsManager. RestartGame() is used
 * where something has to survive into a new session or be read afresh.
 */
#include <fmt/format.h>

#include "core/events/AppEvents.h"
#include "core/events/EventManager.h"
#include "core/popups/PopupManager.h"
#include "core/scenes/LoadScene.h"
#include "core/sound/SoundManager.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Screen.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/motion/Particles.h"
#include "engine/text/Text.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Slider.h"
#include "features/missions/MissionsManager.h"
#include "features/missions/view/MissionsPopup.h"
#include "lobby/LobbyController.h"
#include "lobby/effects/FireworksSpawnComponent.h"
#include "lobby/freemode/FreeModeController.h"
#include "lobby/freemode/FreemodeItem.h"
#include "lobby/map/MapAnchorController.h"
#include "lobby/map/PathController.h"
#include "lobby/map/PlanetView.h"
#include "lobby/popups/GdprPopup.h"
#include "lobby/popups/GiftPopup.h"
#include "lobby/shop/BuyMenuController.h"
#include "lobby/widgets/WalletView.h"
#include "server/account/UserController.h"
#include "support/GameFixture.h"
#include "util/text/StringUtils.h"

namespace View {
namespace {

using namespace Engine;
using Core::AppEvents;
using Core::Game;
using Core::PopupManager::CurrentPopup;
using Json = Testing::TestServer::Json;
using SlotsEngine::Missions::MissionsPopup;

constexpr int64_t kTrillion = 1'000'000'000'000;
// The height stays at 1080, so that the shape alone differs: 16:9, 4:3 and 21:9.
constexpr std::array kWindows{glm::ivec2{1920, 1080}, glm::ivec2{1440, 1080}, glm::ivec2{2520, 1080}};

Core::UserController& User() {
    return *Game().User;
}

// Searches inactive objects as well, since a planet that has left the list is hidden and not
// destroyed.
Ref<PlanetView> Planet(std::string_view name) {
    return FindObject(name, Search::IncludeInactive)->Find<PlanetView>();
}

/// What a player sees of a planet, such as "Bubble locked".
std::string LookOf(std::string_view name) {
    const Ref<PlanetView> view = Planet(name);
    if (!view->Object().IsActive()) return "hidden";
    // Each state that is on adds its word, so that one comparison also rules out the others:
    // "Planets/Moon playable" is neither locked nor done.
    return fmt::format("{}{}{}{}", view->Planet->Sprite.Name(), view->LockPanel->IsActive() ? " locked" : "",
                       view->Button->Object().IsActive() ? " playable" : "",
                       view->DonePanel->IsActive() ? " done" : "");
}

// Tests the object's position and not its extent: in a view from -960 to 960 the x has to lie
// between -860 and 860.
bool IsWellInView(const SceneObject& object) {
    constexpr float kMargin = 100;
    const Rect view = Camera::VisibleWorld();
    return Rect{view.Min + kMargin, view.Max - kMargin}.Contains(object.Position());
}

/// The lobby with the whole journey on its map, however many planets the server lists.
class Map : public Testing::LobbyFixture {
protected:
    void SetUp() override {
        LobbyFixture::SetUp();
        // The fixture's own planets give way to these five. The priority is taken from the size
        // before the planet is added, so the first gets 1 and the id "1_Vivudar".
        Planets().clear();
        for (const std::string& name : kNames) {
            const int priority = static_cast<int>(Planets().size()) + 1;
            Planets().push_back({.Id = fmt::format("{}_{}", priority, name),
                                 .Priority = priority,
                                 .Icon = "Planets/" + name,
                                 .Name = name,
                                 .Height = 100,
                                 .Width = 100});
        }
        TravelTo("1_Vivudar");
    }

    // Puts the player on the planet without the ship's flight, which the tests start themselves by
    // broadcasting PlanetChanged. The step gives the refreshed map a frame before it is examined.
    void TravelTo(const std::string& planetId) {
        User().SetCurrentPlanet(planetId);
        FindInScene<LobbyController>()->UpdateView(true);
        Step();
    }

    // A reference to the manager's own list, so that an edit here is what the next UpdateView()
    // works from.
    static std::vector<Core::PlanetConfig>& Planets() { return Game().MissionsManager->Planets; }

    // The order is the order of the journey: priorities come from it and the flight test goes
    // through it by index. Planet() also looks the objects up by these names.
    const std::array<std::string, 5> kNames{"Vivudar", "Service", "Moon", "Mars", "Meteor"};
};

TEST_F(Map, PlanetsBeforeTheCurrentOneAreDoneAndThoseAfterItAreLocked) {
    TravelTo("3_Moon");
    EXPECT_EQ(LookOf("Vivudar"), "Planets/Vivudar done");
    EXPECT_EQ(LookOf("Service"), "Planets/Service done");
    EXPECT_EQ(LookOf("Moon"), "Planets/Moon playable");
    EXPECT_EQ(LookOf("Mars"), "Bubble locked");
    EXPECT_EQ(LookOf("Meteor"), "Bubble locked");
    EXPECT_EQ(Planet("Service")->Object().LocalPosition() + Planet("Service")->ParentPosition, Vec3(1200, 900, 0));

    // An id that is not in the list makes no planet the current one, so none is done or playable.
    TravelTo("Nowhere");
    for (const std::string& name : kNames) EXPECT_EQ(LookOf(name), "Bubble locked");
}

TEST_F(Map, APlanetThatLeavesTheListIsHiddenAndComesBackAsTheSameView) {
    const Ref<PlanetView> meteor = Planet("Meteor");
    // A copy, because pop_back() destroys the element that back() refers to.
    Core::PlanetConfig last = Planets().back();
    Planets().pop_back();
    TravelTo("1_Vivudar");
    EXPECT_EQ(LookOf("Meteor"), "hidden");

    last.Height = 150;
    Planets().push_back(last);
    TravelTo("5_Meteor");
    EXPECT_EQ(LookOf("Meteor"), "Planets/Meteor playable");
    // meteor was found before the planet left, so reading the new scale through it shows that the
    // old view was reused; 150 becomes 1.5 and the width of 100 becomes 1.
    EXPECT_EQ(Vec2(meteor->Planet->Object().LocalScale()), Vec2(1.5f, 1)) << "the height scales x";
    EXPECT_EQ(FindAllInScene<PlanetView>(Search::IncludeInactive).size(), kNames.size());
}

TEST_F(Map, EveryActivePlanetOpensInViewInEveryWindow) {
    for (const glm::ivec2 window : kWindows) {
        Screen::SetPixelSize(window);
        for (const Core::PlanetConfig& planet : Planets()) {
            TravelTo(planet.Id);
            EXPECT_TRUE(IsWellInView(Planet(planet.Name)->Object())) << planet.Id << " at " << window.x;
            EXPECT_TRUE(CanTap(Planet(planet.Name)->Button));
        }
    }
}

TEST_F(Map, DraggingReachesBothEndsAndOpensNothing) {
    // Starting on a planet's button shows that a drag does not count as a tap. The drags add up to
    // 3400 to the left and later 3500 back, enough to pass from one end to the other.
    Drag(Planet("Vivudar")->Button, {-600, 0});
    for (int i = 0; i < 4; ++i) Drag("Map", {-700, 0});
    RunFor(2);
    EXPECT_TRUE(IsWellInView(Planet("Meteor")->Object()));

    for (int i = 0; i < 5; ++i) Drag("Map", {700, 0});
    RunFor(2);
    EXPECT_TRUE(IsWellInView(Planet("Vivudar")->Object()));
    EXPECT_FALSE(CurrentPopup());
}

TEST_F(Map, TheActivePlanetAndTheGoButtonOpenTheMissions) {
    EXPECT_FALSE(CanTap(Planet("Service")->Button));
    EXPECT_TRUE(CanTap("Bonus"));
    // The popup has to be closed and a step taken before the second way is tried, or the popup of
    // the first would still be open.
    for (const Testing::WidgetQuery& way : {Testing::WidgetQuery(Planet("Vivudar")->Button), {"Go"}}) {
        Tap(way);
        ASSERT_TRUE(CurrentPopup().As<MissionsPopup>());
        CurrentPopup()->ClosePopup();
        Step();
    }
}

TEST_F(Map, TheShipFliesInViewToEachNextPlanetWhichOpensWhenItArrives) {
    // The controller is inactive while no flight is under way, hence the wider search.
    const Ref<PathController> flight = FindInScene<PathController>(Search::IncludeInactive);
    for (size_t next = 1; next < kNames.size(); ++next) {
        SCOPED_TRACE(kNames[next]);
        TravelTo(Planets()[next].Id);
        Game().MissionsManager->PlanetChanged = true;
        Core::Events().Broadcast(AppEvents::PlanetChanged);
        EXPECT_FALSE(Game().MissionsManager->PlanetChanged);

        ASSERT_TRUE(WaitUntil([&] { return flight->IsRunning(); }));
        // While the ship is under way the planet left behind is already done, but the next keeps
        // its bubble until the arrival.
        EXPECT_EQ(LookOf(kNames[next - 1]), Planets()[next - 1].Icon + " done");
        EXPECT_EQ(LookOf(kNames[next]), "Bubble locked");
        EXPECT_EQ(flight->Target->Position(), Planet(kNames[next - 1])->Object().Position());
        EXPECT_FALSE(CanTap("Map")) << "the map must hold still under the ship";

        // Ends at the landing or as soon as the ship leaves the view, so the distance check below
        // also catches a ship that strayed out of sight on its way.
        ASSERT_TRUE(WaitUntil([&] { return !flight->IsRunning() || !IsWellInView(*flight->Target); }));
        EXPECT_LT(glm::distance(flight->Target->Position(), Planet(kNames[next])->Object().Position()), 1);
        RunFor(1.5);
        EXPECT_EQ(LookOf(kNames[next]), Planets()[next].Icon + " playable");
        EXPECT_TRUE(CanTap(Planet(kNames[next])->Button));
    }
}

TEST_F(Map, ThereIsNoFlightToTheFirstPlanet) {
    Game().MissionsManager->PlanetChanged = true;
    Core::Events().Broadcast(AppEvents::PlanetChanged);
    RunFor(2);
    // With no planet before the first there is nowhere to fly from, yet the flag still has to be
    // used up.
    EXPECT_FALSE(Game().MissionsManager->PlanetChanged);
    EXPECT_FALSE(FindInScene<PathController>());
    EXPECT_EQ(LookOf("Vivudar"), "Planets/Vivudar playable");
}

TEST_F(Map, TheSkyKeepsOneMeteorAndOneSpellOfStars) {
    const Ref<SceneObject> sky = FindInScene<MapAnchorController>()->BackHolder;
    const auto first = sky->FindAllInChildren<Particles>();
    RunFor(30);
    const auto later = sky->FindAllInChildren<Particles>();
    EXPECT_EQ(later.size(), 2u);
    // A Ref to something destroyed reads as false: the first effects are gone and two others are
    // in their place, so they neither pile up nor run out.
    for (const Ref<Particles>& effect : first) EXPECT_FALSE(effect);
}

// For the eye: run it with --gtest_also_run_disabled_tests and look in screenshots/.
TEST_F(Map, DISABLED_Pictures) {
    const auto shoot = [&](const std::string& name) {
        for (const glm::ivec2 window : kWindows) {
            Screen::SetPixelSize(window);
            RunFor(1.5);
            Screenshot(fmt::format("{}-{}", name, window.x));
        }
        Screen::SetPixelSize(kWindows[0]);
    };
    User().SetCoins(0);
    User().SetGems(0);
    shoot("lobby-poor");
    User().SetCoins(kTrillion);
    User().SetGems(kTrillion);
    TravelTo("4_Mars");
    shoot("lobby-rich");
    for (const char* id : {"2_Service", "3_Moon", "5_Meteor"}) {
        TravelTo(id);
        RunFor(1);
        Screenshot(std::string("lobby-") + id);
    }
    TravelTo("2_Service");
    Core::Events().Broadcast(AppEvents::PlanetChanged);
    for (int i = 0; i < 12; ++i) {
        RunFor(0.65);
        Screenshot(fmt::format("flight-{:02}", i));
    }
    Tap("FreeMode");
    ASSERT_TRUE(WaitForScene("Freemode"));
    shoot("freemode-rich");
    Tap("Service");
    RunFor(0.3);
    Screenshot("freemode-unlock");
    User().SetCoins(0);
    User().SetGems(0);
    shoot("freemode-poor");
}

using FirstVisit = Testing::NewPlayerFixture;

TEST_F(FirstVisit, ConsentIsAskedForAtEveryVisitUntilItIsGiven) {
    ASSERT_TRUE(CurrentPopup().As<GdprPopup>());
    EXPECT_TRUE(User().GDPR()) << "the server's flag does not wait for the answer";
    EXPECT_FALSE(CanTap("Go"));
    RunFor(1);
    // Escape is no consent, so the restarted game has to ask again; the OK button is what ends the
    // asking.
    PressKey(Key::Escape);

    RestartGame();
    ASSERT_TRUE(CurrentPopup().As<GdprPopup>());
    RunFor(1);
    Tap(CurrentPopup()->OkButton);

    RestartGame();
    EXPECT_FALSE(Core::PopupManager::HasPopup<GdprPopup>());
}

using Lobby = Testing::LobbyFixture;

TEST_F(Lobby, EachVisitOffersOneGiftTheEarliestFirst) {
    // The late gift is listed first, so that the order can only come from ShowTime.
    Server.EditData("gifts.json", [](Json& gifts) {
        gifts = Json::parse(R"([{"Id": "late", "Message": "Late", "Coins": 20, "ShowTime": 2},
                                {"Id": "early", "Message": "Early", "Coins": 1, "ShowTime": 1}])");
    });
    RestartGame();
    for (const int64_t gift : {1, 20}) {
        const int64_t before = User().Coins();
        RunFor(1);
        ASSERT_TRUE(CurrentPopup().As<GiftPopup>());
        Tap(CurrentPopup()->OkButton);
        RunFor(2);
        EXPECT_EQ(User().Coins(), before + gift);

        // Leaving for free mode and coming back counts as the next visit, and the second gift
        // waits for it.
        Tap("FreeMode");
        ASSERT_TRUE(WaitForScene("Freemode"));
        Tap("ToMap");
        ASSERT_TRUE(WaitForScene("Lobby"));
    }
    EXPECT_FALSE(CurrentPopup());
}

TEST_F(Lobby, FeaturesMayShowThemselvesUnlessAStoryIsDue) {
    // The count outlives this body: a story popup that the teardown destroys still broadcasts.
    const auto counted = std::make_shared<int>(0);
    const int& invitations = *counted;
    Core::Events().AddListener(AppEvents::FeatureFirstShowAvailable, Bind(&Game(), [counted] { ++*counted; }));
    const auto revisit = [&](const std::function<void()>& meanwhile) {
        Core::LoadScene::Freemode();
        ASSERT_TRUE(WaitForScene("Freemode"));
        meanwhile();
        Core::LoadScene::Lobby();
        ASSERT_TRUE(WaitForScene("Lobby"));
    };
    revisit([] {});
    EXPECT_EQ(invitations, 1);

    revisit([] {
        // A mission that has just ended makes a story due: its popup opens and the count stays at
        // 1.
        Game().MissionsManager->SetConfig(*Game().MissionsManager->GetConfigById(1));
        Game().MissionsManager->MissionEnded = true;
    });
    EXPECT_TRUE(CurrentPopup());
    EXPECT_EQ(invitations, 1);
}

TEST_F(Lobby, TheTopPanelFollowsTheWalletAndOpensTheShopWhenItRunsShort) {
    const auto wallet = FindInScene<WalletView>();
    User().SetCoins(0);
    User().SetGems(kTrillion);
    Step();
    EXPECT_EQ(wallet->CoinsTxt->Content(), "0");
    EXPECT_EQ(wallet->GemsTxt->Content(), "1,000,000,000,000");
    EXPECT_FALSE(CanTap("ToMap"));

    User().SpendCoins(1);
    const auto shop = FindInScene<BuyMenuController>();
    ASSERT_TRUE(shop);
    EXPECT_TRUE(shop->CoinsBuyMenu->IsActive());
}

TEST_F(Lobby, AFireworkSoundsAtItsShareOfTheEffectsVolume) {
    Core::SoundManager& sound = Core::Sound();
    const auto fireworks = SceneObject::Create("Fireworks")->Add<FireworksSpawnComponent>();
    fireworks->Fireworks = {SceneObject::Create("First"), SceneObject::Create("Second")};
    // Equal components leave one value to choose from, so the result is exact: 0.5 of the effects
    // volume of 0.5 gives 0.25.
    fireworks->Volume = Vec2(0.5f);
    fireworks->FireworksDelay = Vec2(10);
    fireworks->SetDefaultSound();
    const auto volume = [&] {
        const auto voice = sound.GetPlayingSfxSource(sound.GetSfxByName("fireworks"));
        // No voice counts as 0, so the last check accepts a silent voice as well as none.
        return voice ? voice->Volume() : 0;
    };

    sound.SfxVolume = 0.5f;
    Step();
    EXPECT_FLOAT_EQ(volume(), 0.25f);
    EXPECT_FALSE(fireworks->Fireworks[1]->IsActive());

    // Set before the second firework is due, so that it starts with the effects muted.
    sound.SfxVolume = 0;
    ASSERT_TRUE(WaitUntil([&] { return fireworks->Fireworks[1]->IsActive(); }));
    EXPECT_EQ(volume(), 0);
}

class FreeMode : public Testing::LobbyFixture {
protected:
    void Enter() {
        Tap("FreeMode");
        ASSERT_TRUE(WaitForScene("Freemode"));
    }

    static Ref<FreemodeItem> Tile(std::string_view name) { return FindObject(name)->Find<FreemodeItem>(); }
};

TEST_F(FreeMode, ASlotBoughtForGemsOpensAtOnceAndStaysOpen) {
    // One gem more than the price of 3000, so exactly 1 is left over.
    User().SetGems(3001);
    Enter();
    EXPECT_EQ(Tile("Service")->UpBuy->FindInChildren<Text>()->Content(),
              "<sprite name=\"gem\"> " + Core::StringUtils::NumberToString(FreemodeItem::kPriceInGems));
    Tap("Service");
    EXPECT_EQ(FindInScene<WalletView>()->GemsTxt->Content(), "1");
    EXPECT_TRUE(Tile("Service")->UpStartSpin->IsActiveInScene());
    EXPECT_FALSE(Tile("Service")->BuySlotParent->IsActive());

    // The restart shows that the open slot and the payment were stored, and that nothing is
    // charged again.
    RestartGame();
    Enter();
    EXPECT_FALSE(Tile("Service")->IsLocked());
    EXPECT_EQ(User().Gems(), 1);
}

TEST_F(FreeMode, TooFewGemsOpenTheShopsGemPageAndLeaveTheSlotLocked) {
    User().SetGems(2999);
    Enter();
    Tap("Service");
    EXPECT_TRUE(Tile("Service")->IsLocked());
    EXPECT_EQ(User().Gems(), 2999);
    const auto shop = FindInScene<BuyMenuController>();
    ASSERT_TRUE(shop);
    EXPECT_TRUE(shop->GemsBuyMenu->IsActive());
}

TEST_F(FreeMode, TheFirstSlotStartsEvenForAPlayerWhoOwnsNone) {
    User().SetOpenSlots({});
    Enter();
    Tap("Vivudar");
    EXPECT_TRUE(WaitForScene("Slot_1_Vivudar"));
}

TEST_F(FreeMode, ADragFromATileScrollsALongRowAndBuysNothing) {
    User().SetGems(kTrillion);
    LoadScene("FixtureLongRow");
    const auto row = FindInScene<FreeModeController>();
    Drag("Second", {-200, 0});
    // The wallet could pay for the slot, so unchanged gems prove that the drag was not taken for a
    // tap. The limit of -150 leaves some slack on the 200 dragged.
    EXPECT_LT(row->ItemsContainer->LocalPosition().x, -150);
    EXPECT_EQ(User().Gems(), kTrillion);

    row->ScrollBar->SetValue(0.5f);
    Step();
    // Two tiles do not fit, so the bar's full range is two item lengths and 0.5 moves the row by
    // one.
    EXPECT_NEAR(row->ItemsContainer->LocalPosition().x, -row->ItemLength, 0.1) << "half of two hidden tiles";
    Screenshot("freemode-long");
    Tap("Third");
    EXPECT_FALSE(Tile("Third")->IsLocked());
}

}  // namespace
}  // namespace View
