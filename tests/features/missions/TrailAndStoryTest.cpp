/*
 * Checks the missions popup with its trail of entries, the story told after a mission, and whole
 * stretches of the shipped journey. Trail turns what the popup shows into short strings and lists
 * that can be compared at a glance, Story drives the dialogue popup, and Journey builds on Trail
 * to play shipped missions from the map. The popups follow one another: after the reward come the
 * story, then the trail, a celebration or a flight to the next planet.
 */
#include "MissionFixture.h"
#include "engine/content/Resources.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Screen.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/text/Text.h"
#include "engine/widgets/AnchoredRect.h"
#include "engine/widgets/Button.h"
#include "features/missions/view/JourneyCompletePopup.h"
#include "features/missions/view/MissionsPopup.h"
#include "features/missions/view/StoryModePopup.h"
#include "lobby/widgets/WalletView.h"
#include "util/text/StringUtils.h"

namespace Testing {
namespace {

using Engine::Vec2;

// Apart from OpenTrail, these helpers read the MissionsPopup in the scene, so it has to be open
// when they are called.
class Trail : public MissionFixture {
protected:
    template <class T>
    static std::vector<Ref<T>> Shown() {
        return Engine::FindInScene<MissionsPopup>()->Object().FindAllInChildren<T>();
    }

    /// A letter for each entry: done, current or locked.
    static std::string States() {
        std::string states;
        for (const auto& entry : Shown<MissionItemView>()) {
            // The check mark is asked first, then the button, which runs only on the current
            // mission. With mission 3 of six current this gives DDCLLL.
            states += entry->DoneCheck->IsActive() ? 'D' : entry->Button->IsRunning() ? 'C' : 'L';
        }
        return states;
    }

    static std::vector<float> Heights() {
        std::vector<float> heights;
        for (const auto& entry : Shown<MissionItemView>()) heights.push_back(entry->Holder->Object().Position().y);
        return heights;
    }

    static std::string Ways() {
        std::string ways;
        // Ways lie between neighbouring entries, so six missions give five characters.
        for (const auto& trail : Shown<MissionTrail>()) ways += trail->IsLit() ? '*' : '.';
        return ways;
    }

    void OpenTrail() {
        // With true the entries are there at once; with false the planet grows first and they come
        // about a second later.
        MissionsManager::ShowMissionsPopup(true);
        RunFor(0.5);
    }
};

TEST_F(Trail, JoinsEveryMissionLitUpToTheCurrentOneAndAlwaysWindsTheSameWay) {
    // A way to a mission that is done or current is lit (*), one to a locked mission dim (.).
    const std::tuple<int, std::string, std::string> cases[] = {
        {1, "CLLLLL", "....."}, {3, "DDCLLL", "**..."}, {6, "DDDDDC", "*****"}, {7, "DDDDDD", "*****"}};
    OpenTrail();
    // Taken once and compared after every reopening, so a path drawn at random would show up.
    const std::vector<float> heights = Heights();
    for (const auto& [current, states, ways] : cases) {
        Tap("Close");
        User().SetCurrentMission(current);
        OpenTrail();
        EXPECT_EQ(States(), states);
        EXPECT_EQ(Ways(), ways);
        EXPECT_EQ(Heights(), heights);
        // With mission 7 current, all six on this planet are done and there is nothing to play.
        EXPECT_TRUE(current > 6 || CanTap("Movable/Play"));
    }

    const auto entries = Shown<MissionItemView>();
    const Vec2 from = entries[0]->Holder->Object().Position();
    const Vec2 to = entries[1]->Holder->Object().Position();
    const Engine::AnchoredRect& strip = *Shown<MissionTrail>().front()->RotatebleTrail;
    // The middle of the strip's upper edge, in world coordinates.
    const Vec2 end = strip.Object().ToWorld({0, strip.Size().y / 2, 0});
    EXPECT_LT(glm::distance(Vec2(strip.Object().Position()), (from + to) / 2.0f), 1);
    // The strip must end between 20 units inside the rim of the next medal and the rim itself: for
    // a holder 200 high, 80 to 100 from its centre.
    EXPECT_NEAR(glm::distance(end, to), entries[1]->GetHolder().Size().y / 2 - 10, 10);
}

TEST_F(Trail, ShowsTheWalletThatTheTopPanelCoversAndFollowsIt) {
    User().SetCoins(1'234'567);
    User().SetGems(89);
    OpenTrail();
    const auto wallet = Engine::FindInScene<MissionsPopup>()->Object().FindInChildren<View::WalletView>();
    ASSERT_TRUE(wallet);
    EXPECT_EQ(wallet->CoinsTxt->Content(), "1,234,567");
    EXPECT_EQ(wallet->GemsTxt->Content(), "89");
    EXPECT_TRUE(wallet->CoinsTxt->IsVisible());
    // Spent while the popup is open, to show that the wallet follows changes and does not just
    // copy the amounts on opening.
    User().SpendGems(9);
    EXPECT_EQ(wallet->GemsTxt->Content(), "80");
}

TEST_F(Trail, OpensWithNoMedalCutByTheEdgeOfAWindowOfAnyShape) {
    // The shapes are 16:9, 4:3 and a wide 21:9, all of the same height.
    const glm::ivec2 windows[] = {{1920, 1080}, {1440, 1080}, {2520, 1080}};
    for (const glm::ivec2 window : windows) {
        Engine::Screen::SetPixelSize(window);
        for (const int current : {1, 3, 4, 6}) {
            User().SetCurrentMission(current);
            OpenTrail();
            const Engine::Rect view = Engine::Camera::VisibleWorld();
            int whole = 0;
            for (const auto& entry : Shown<MissionItemView>()) {
                const Engine::Rect medal = entry->Holder->WorldBounds();
                const bool inside = view.Contains(medal.Min) && view.Contains(medal.Max);
                // Only the left and right edges count as out of view. A medal that sticks out at
                // the top or bottom is neither inside nor outside and fails the check.
                const bool outside = medal.Max.x < view.Min.x || medal.Min.x > view.Max.x;
                EXPECT_TRUE(inside || outside) << "mission " << entry->MissionName->Content() << " of " << current
                                               << " at " << window.x << " x " << window.y;
                whole += inside;
                if (entry->Button->IsRunning()) EXPECT_TRUE(inside) << "the current mission " << current;
            }
            // Guards against a view that passes by showing hardly any medals.
            EXPECT_GE(whole, 5);
            Tap("Close");
        }
    }
    // The size belongs to the screen, not to this fixture, so it is put back for whatever runs
    // next.
    Engine::Screen::SetPixelSize({1920, 1080});
}

TEST_F(Trail, CannotBeClosedWhileThePlanetGrows) {
    MissionsManager::ShowMissionsPopup(false);
    RunFor(0.7);
    // At 0.7 s the planet is still growing: Escape is ignored and no entries exist yet. At 1.0 s
    // they appear, and the same key closes the popup.
    PressKey(Engine::Key::Escape);
    EXPECT_EQ(States(), "");
    EXPECT_FALSE(Core::PopupManager::CurrentPopup()->IsFragile());
    RunFor(0.3);
    EXPECT_EQ(States(), "CLLLLL");
    PressKey(Engine::Key::Escape);
    EXPECT_FALSE(HasPopup<MissionsPopup>());
}

TEST_F(Trail, TakesNoSecondTapWhileItsMissionOpens) {
    OpenTrail();
    Tap("Play");
    EXPECT_FALSE(CanTap("Play"));
}

TEST_F(Trail, FollowsNewMissionsForAsLongAsItExists) {
    User().SetCurrentMission(3);
    OpenTrail();
    Offer(Mission("DoNSpins", 5));
    // Offer hands over the list before it sets the current number, so the event is raised once
    // more with both in place.
    Manager().MissionsLoaded.Raise();
    EXPECT_EQ(States(), "CLL");
    for (const auto& entry : Shown<MissionItemView>()) EXPECT_EQ(entry->Object().LocalPosition().y, 0);
    // An empty list has to clear the entries of the open popup.
    Manager().SetMissions({});
    EXPECT_EQ(States(), "");

    OpenSlot("1_Vivudar");
    // The popup went with its scene, and new missions arriving now must neither reach it nor bring
    // it back.
    Offer(Mission("DoNSpins", 5));
    EXPECT_FALSE(HasPopup<MissionsPopup>());
}

TEST_F(Trail, NamesFromTheServerCannotLeaveTheirFolders) {
    Manager().Planets.front().Name = "../icons/coin";
    // The type of a mission picks its picture just as the name of a planet does, so both get a
    // path that climbs out of its folder. The result must be no sprite at all.
    Offer(Mission("../icons/coin", 5));
    OpenTrail();
    EXPECT_FALSE(Engine::FindInScene<MissionsPopup>()->Planet->Sprite);
    EXPECT_FALSE(Shown<MissionItemView>().front()->IconImage->Sprite);
}

TEST_F(Trail, EveryShippedMissionHasItsPicturesAStoryAndARewardThatReadsTrue) {
    const auto exists = [](const std::string& name) { return bool(Engine::Resources::Find<Engine::Sprite>(name)); };
    for (const Core::PlanetConfig& planet : Manager().Planets) {
        EXPECT_TRUE(exists("Planets/" + planet.Name)) << planet.Name;
        // Moving to the planet's last mission opens the trail with every entry reached.
        User().SetCurrentMission(planet.Missions.back());
        OpenTrail();
        for (const auto& entry : Shown<MissionItemView>()) EXPECT_TRUE(entry->IconImage->Sprite);
        Tap("Close");

        for (const MissionConfig& mission : *Manager().Missions()) {
            SCOPED_TRACE(mission.Number);
            EXPECT_TRUE(exists(mission.Character1Id) && exists(mission.Character2Id));
            EXPECT_FALSE(mission.Character1Message.empty() || mission.Character2Message.empty());
            for (const int64_t amount : {mission.Coins, int64_t{mission.Gems}}) {
                using namespace Core::StringUtils;
                // The short text of a reward must read back as the same number: 2000 becomes 2k
                // and returns as 2000. An amount that lost digits on the way would promise the
                // player something else.
                EXPECT_EQ(AmountStringToLong(ToSmartNumber(static_cast<double>(amount), 0)), amount);
            }
        }
        // Moves the player on to the next planet, whose missions the next round of the loop reads.
        Manager().GetNewMissions();
        RunFor(1);
    }
}

class Story : public MissionFixture {
protected:
    // The returned Ref turns false once the popup is gone, which the tests use to see it close or
    // fail.
    static Ref<StoryModePopup> Tell(const char* id1, const char* line1, const char* id2, const char* line2) {
        const auto popup = Core::PopupManager::AddPopup<StoryModePopup>();
        popup->Show(id1, line1, id2, line2);
        return popup;
    }

    static constexpr char kNova[] = "characters/nova";
    static constexpr char kBolt[] = "characters/bolt";
};

TEST_F(Story, TakesTwoTapsAndIgnoresThoseDuringAnEntrance) {
    // A reference to the live counter, so it can be compared after each story without being
    // fetched again.
    const int& closed = Count(AppEvents::StoryModeClosed);
    // The lines on show before the first tap and before the second.
    const std::tuple<const char*, const char*, std::string, std::string> cases[] = {
        {kNova, "Two", "One|", "One|Two"}, {"", "Two", "|Two", "|Two"}, {kNova, "", "One|", "One|"}};
    for (int told = 0; const auto& [firstId, secondLine, first, second] : cases) {
        const auto popup = Tell(firstId, "One", kBolt, secondLine);
        // Comes during the entrance and must be ignored; if it counted, the second line would
        // already show at the first check.
        Tap("StoryModePopup");
        for (const std::string& lines : {first, second}) {
            RunFor(2);
            ASSERT_TRUE(popup);
            EXPECT_EQ(popup->Char1.Text->Content() + "|" + popup->Char2.Text->Content(), lines);
            Tap("StoryModePopup");
        }
        EXPECT_FALSE(popup);
        EXPECT_EQ(closed, ++told);
    }
}

TEST_F(Story, IsAnnouncedAsClosedOnceWhenItFailsOrGoesWithItsScene) {
    const int& closed = Count(AppEvents::StoryModeClosed);
    Log.ExpectError("no character");
    // The name starts with the right folder but climbs out of it, so no character is found and the
    // popup closes itself, still raising the event.
    EXPECT_FALSE(Tell(kNova, "One", "characters/../icons/coin", "Two"));
    EXPECT_EQ(closed, 1);

    Tell(kNova, "One", kBolt, "Two");
    // Here the scene takes the popup away without a tap, and the event must again come exactly
    // once.
    OpenSlot("1_Vivudar");
    EXPECT_EQ(closed, 2);
}

TEST_F(Story, WithOneCharacterMissingGoesStraightToTheTrail) {
    MissionConfig mission = Mission("DoNSpins", 1);
    // Only one of the two characters is set, which is not enough for a story.
    mission.Character1Id = kNova;
    mission.Character1Message = "Alone";
    Begin(mission);
    StartSpin({kLoss});
    Collect();
    EXPECT_FALSE(HasPopup<StoryModePopup>());
    EXPECT_TRUE(HasPopup<MissionsPopup>());
    EXPECT_FALSE(Manager().IsMission());
}

TEST_F(Story, OfTheJourneysLastMissionIsFollowedByItsCelebrationOnceAndThenTheTrail) {
    MissionConfig mission = Mission("DoNSpins", 1);
    mission.Character1Id = kNova;
    mission.Character1Message = "Home";
    mission.Character2Id = kBolt;
    mission.Character2Message = "At last";
    AddFixtureMachine(Json::object());
    const int first = Offer(mission);
    Core::PlanetConfig& last = Manager().Planets.back();
    last.Slot = "Fixture";
    // Offer has put these numbers on the first planet, so the last planet gets them too and is
    // made the current one.
    last.Missions = {first, first + 1, first + 2};
    User().SetCurrentPlanet(last.Id);
    // The middle mission of the three comes first, as proof that finishing any mission on the last
    // planet is not enough.
    for (const int number : {first + 1, first + 2}) {
        User().SetCurrentMission(number);
        // Begin would offer a fresh trail on the first planet; Reenter starts the mission already
        // set.
        Reenter();
        StartSpin({kLoss});
        Collect();
        for (int tap = 0; tap < 2; ++tap) {
            ASSERT_TRUE(WaitUntil([] { return HasPopup<StoryModePopup>(); }));
            RunFor(2);
            Tap("StoryModePopup");
        }
        RunFor(1);
        // Only the last mission of the last planet ends the journey.
        ASSERT_EQ(HasPopup<JourneyCompletePopup>(), number == first + 2);
    }
    // The trail waits until the celebration is dismissed with PlayOn.
    EXPECT_FALSE(HasPopup<MissionsPopup>());
    EXPECT_TRUE(Manager().IsJourneyComplete());
    const auto popup = Engine::FindInScene<JourneyCompletePopup>();
    ASSERT_TRUE(popup);
    EXPECT_TRUE(popup->Caption->Content().starts_with(fmt::format("{} worlds", Manager().Planets.size())));

    RunFor(2);
    Tap("PlayOn");
    ASSERT_TRUE(WaitUntil([] { return HasPopup<MissionsPopup>(); }));
    EXPECT_FALSE(HasPopup<JourneyCompletePopup>());

    // The journey stays complete after a restart, but that alone must not bring the celebration
    // back.
    RestartGame();
    RunFor(3);
    EXPECT_FALSE(HasPopup<JourneyCompletePopup>());
}

/// The shipped missions and machines, by taps alone.
class Journey : public Trail {
protected:
    void PlayFromTheMap() {
        Tap("Go");
        // The entries appear only after the planet has grown, about a second after Go.
        RunFor(1.5);
        Tap("Movable/Play");
        WaitForSlot("1_Vivudar");
    }

    void SpinUntilComplete() {
        // A failed check inside the loop ends it too, so a slot that gets stuck cannot keep it
        // spinning.
        while (!IsCelebrating() && !HasFailure()) {
            Tap("MainButton/Spin");
            // Right after the tap the machine may still be idle. These steps let it leave that
            // state, or the wait below would take the old rest for the new one.
            Step(5);
            const auto rests = [] {
                return Slot().StateMachine->IsState(SlotStates::IDLE) && !Data().FreespinModel().IsFreespins;
            };
            ASSERT_TRUE(WaitUntil([&] { return IsCelebrating() || rests(); }, 300));
            // Gives the popup a moment to open after the slot has come to rest; otherwise the loop
            // would tap for one more spin.
            Step(2);
        }
    }

    void HearTheStory() {
        for (int tap = 0; tap < 2; ++tap) {
            RunFor(2);
            Tap("StoryModePopup");
        }
    }
};

TEST_F(Journey, AMissionLeftHalfDoneIsFinishedAfterARestartPaidOnceAndToldOf) {
    // A copy, since the game is restarted before its values are used.
    const MissionConfig mission = Manager().Missions()->front();
    const int64_t gems = User().Gems();
    PlayFromTheMap();
    for (int spin = 0; spin < 5; ++spin) Spin({kLoss});
    RestartGame();
    PlayFromTheMap();
    EXPECT_EQ(Counted(), 5);

    ForceReels({kLoss});
    // Five spins were paid before the restart, so with a target of 20, say, 15 more bets are still
    // to come. All spins lose, and the reward is added once.
    const int64_t coins = Coins() - (mission.Value1 - 5) * ShownBet() + mission.Coins;
    SpinUntilComplete();
    Collect();
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(User().Gems(), gems + mission.Gems);

    HearTheStory();
    RunFor(0.5);
    // Finishing the story leads to the trail, now with mission 2 as the current one.
    EXPECT_EQ(States(), "DCLLLL");
}

TEST_F(Journey, QuittingUnderThePopupKeepsTheRewardAndTheAdvance) {
    const int64_t gems = User().Gems() + Manager().Missions()->front().Gems;
    PlayFromTheMap();
    SpinUntilComplete();
    RunFor(1);
    const int64_t coins = Coins();
    // Collect is not tapped: the restart comes while the popup is still open, with the reward
    // already counted in coins.
    RestartGame();
    EXPECT_EQ(User().CurrentMission(), 2);
    EXPECT_EQ(User().Gems(), gems);
    EXPECT_EQ(Coins(), coins);
}

TEST_F(Journey, AfterThePlanetsLastStoryTheShipFliesOn) {
    // The last of the six missions on the first planet; it is completed here by a free spin with
    // five 5s in a row.
    User().SetCurrentMission(6);
    PlayFromTheMap();
    StartSpin({kFreespins});
    ASSERT_TRUE(WaitForState(SlotStates::FINAL_STEP));
    AwaitSpin({Rows({{5, 5, 5, 5, 5}, {2, 1, 4, 6, 1}, {1, 6, 2, 4, 2}})});
    Collect();
    EXPECT_EQ(User().CurrentPlanet(), "2_Service");
    EXPECT_EQ(User().CurrentMission(), 7);

    HearTheStory();
    EXPECT_FALSE(HasPopup<MissionsPopup>());
    // Waits for the flight to appear before waiting for it to vanish, as the second condition
    // alone would be met before it had begun.
    ASSERT_TRUE(WaitUntil([] { return bool(Engine::FindObject("Flight")); }));
    ASSERT_TRUE(WaitUntil([] { return !Engine::FindObject("Flight"); }));
    EXPECT_FALSE(Manager().PlanetChanged);
    RunFor(2);
    Tap("Go");
    RunFor(1.5);
    EXPECT_EQ(Shown<MissionItemView>().front()->MissionName->Content(), "Mission 7");

    // From the last planet there is nowhere further to fly.
    const std::string last = Manager().Planets.back().Id;
    User().SetCurrentPlanet(last);
    // Clears the earlier traffic, so that any request found afterwards comes from the call below.
    Server.ForgetRequests();
    Manager().GetNewMissions();
    RunFor(1);
    EXPECT_EQ(User().CurrentPlanet(), last);
    EXPECT_TRUE(Server.Requests("api/missions").empty());
}

}  // namespace
}  // namespace Testing
