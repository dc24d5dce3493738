/*
 * Plays missions on the fixture machine and checks three sides of them: what each type counts, how
 * a mission ends and pays, and what the console in the slot shows. Most tests begin a mission,
 * feed the reels chosen windows, let the slot come to rest and compare Counted with a number
 * worked out by hand. Tests that begin several missions leave the slot between them, either
 * directly or by collecting the reward. Two plain tests check MissionModel alone, without a game
 * around it.
 */
#include "MissionFixture.h"
#include "core/scenes/LoadScene.h"
#include "core/scenes/SceneController.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/widgets/ProgressBar.h"
#include "features/missions/view/MissionView.h"
#include "features/missions/view/StoryModePopup.h"
#include "lobby/popups/ErrorPopup.h"
#include "server/account/UserMissionData.h"
#include "slots/view/hud/AutospinController.h"
#include "slots/view/hud/SlotUIController.h"
#include "slots/view/icons/IReelIcon.h"

namespace Testing {
namespace {

constexpr int64_t kFar = 100'000'000;  // a target that is never reached

// The zeros keep a line from winning free spins, so that the extra steps come from the mechanic
// alone.
constexpr char kCascades[] = R"({"FreespinCount": [0, 0, 0], "AdditionalConfig": {"SpecialMechanics": ["BlowIcons"]}})";
constexpr char kLocks[] = R"({"AdditionalConfig": {"SpecialMechanics": ["LockWinLines"]}, "FreespinCount": [0, 0, 0]})";

const ReelMatrix kFive = Rows({{3, 3, 3, 3, 3}, {2, 5, 4, 6, 1}, {1, 6, 2, 4, 2}});

using MissionTypes = MissionFixture;

TEST_F(MissionTypes, EachCountsItsOwnShareOfTheSameSpins) {
    // The plays are a line, five in a row, and a line that wins two free spins, of which only the first pays.
    constexpr int64_t kFiveWin = 50'000;
    // The five terms of CollectNSymbolsOfM are the 1s in the five windows in order, free spins
    // included; kFive, for one, shows two. The run of wins reaches 4 because the losing free spin
    // at the end does not break it, while the run of fives falls back to 0 on the shorter lines
    // after kFive. Free spins do not count towards DoNSpins, so five windows make three spins.
    const std::pair<MissionConfig, int64_t> cases[] = {
        {Mission("DoNSpins", kFar), 3},
        {Mission("DoMaxBetNTimes", kFar), 3},
        {Mission("FreeMaxBetNTimes", kFar), 3},
        {Mission("CollectNSymbolsOfM", kFar, 1), 4 + 2 + 3 + 4 + 3},
        {Mission("CollectNSymbolsOfMInWinLines", kFar, 1), 3 + 0 + 3 + 3},
        {Mission("FiveInARowNTimes", kFar), 1},
        {Mission("FiveInARowNTimesInRow", kFar), 0},
        {Mission("WinCombinationNTimesInRow", kFar), 4},
        {Mission("WinNCoins", kFar), 3 * kLineWin + kFiveWin},
        {Mission("WinNCoinsOnFreeSpins", kFar), kLineWin},
        {Mission("WinNCoinsOnRespin", kFar), 0},
        {Mission("WinNCoinsInBonusGame", kFar), 0},
    };
    for (const auto& [mission, count] : cases) {
        SCOPED_TRACE(mission.Type);
        Begin(mission);
        Spin({kLine});
        Spin({kFive});
        // StartSpin, not Spin, since the free spins need their windows before the slot can come to
        // rest.
        StartSpin({kFreespins});
        ASSERT_TRUE(WaitForState(SlotStates::FINAL_STEP));
        AwaitSpin({kLine});
        AwaitSpin({kLoss});
        ASSERT_TRUE(WaitForRest());
        EXPECT_EQ(Counted(), count);
        LeaveSlot();
    }
}

TEST_F(MissionTypes, TheStepsOfOneSpinAreOneSpin) {
    // Two paying steps. The three 1s of the line are locked in both, and a fourth comes and goes.
    const ReelMatrix longer = Rows({{1, 1, 1, 1, 3}, {2, 5, 3, 6, 4}, {3, 6, 2, 4, 2}});
    // In the last case kLine shows four 1s, three of them locked. Its loose 1 goes and another
    // arrives in longer, so 1 + 4 = 5 symbols are collected, where counting each window afresh
    // would give 4 + 4 + 4 = 12.
    const std::tuple<MissionConfig, const char*, Windows, int64_t> cases[] = {
        {Mission("DoNSpins", kFar), kCascades, {kLine, kLine, kLoss}, 1},
        {Mission("DoMaxBetNTimes", kFar), kCascades, {kLine, kLine, kLoss}, 1},
        {Mission("WinNCoinsOnRespin", kFar), kCascades, {kLine, kLine, kLoss}, 2 * kLineWin},  // the running total
        {Mission("CollectNSymbolsOfM", kFar, 1), kLocks, {kLine, longer, longer}, 1 + 4},
    };
    for (const auto& [mission, machine, windows, count] : cases) {
        SCOPED_TRACE(mission.Type);
        Begin(mission, machine);
        Spin(windows);
        // Without this check a machine that stopped after one step would let the spin counts pass
        // for the wrong reason.
        ASSERT_GT(Data().SpinResult.NumSteps(), 2);
        EXPECT_EQ(Counted(), count);
        LeaveSlot();
    }
}

TEST_F(MissionTypes, ASeriesWhoseLastSpinPaysTwiceCountsOnce) {
    // The four paying steps of the first spin win one free spin, and their own coins do not count
    // here. The free spin then pays on two steps: the count must be 2 lines, not the 1 + 2 = 3
    // that adding up the running total after each step would give.
    Begin(Mission("WinNCoinsOnFreeSpins", kFar), R"({"FreespinCount": [0, 0, 0, 1],
        "AdditionalConfig": {"SpecialMechanics": ["BlowIcons"]}})");
    StartSpin({kLine, kLine, kLine, kLine, kLoss});
    ASSERT_TRUE(WaitForState(SlotStates::FINAL_STEP));
    AwaitSpin({kLine, kLine, kLoss});
    ASSERT_TRUE(WaitForRest());
    EXPECT_EQ(Counted(), 2 * kLineWin);
}

TEST_F(MissionTypes, ACellOnTwoWinningLinesIsCollectedOnce) {
    Begin(Mission("CollectNSymbolsOfMInWinLines", kFar, 1),
          R"({"PaylineMap": [[0, 0, 0, 0, 0], [0, 1, 1, 1, 1], [2, 2, 2, 2, 2]]})");
    // The 1s win on the top row and on the line that starts top left and goes on in the second
    // row. The two lines share the first cell, so they cover 3 + 3 - 1 = 5 cells. The 1 in the
    // bottom row lies on no winning line of 1s and is left out.
    Spin({Rows({{1, 1, 1, 5, 3}, {2, 1, 1, 6, 4}, {3, 3, 3, 1, 2}})});
    EXPECT_EQ(Counted(), 5);
}

TEST_F(MissionTypes, TheMissionSetsTheBetsAndGivesThemBack) {
    MissionConfig mission = Mission("DoMaxBetNTimes", 10);
    mission.MinRate = 1;
    mission.MaxRate = 2;
    Begin(mission);
    // The mission opens at its highest bet, id 2, which is 20 times the lowest.
    EXPECT_EQ(ShownBet(), 20 * kBet);
    Tap("BetDown");
    Tap("BetDown");
    // The second tap changes nothing, because MinRate 1 stops the bet at 5 times the lowest.
    EXPECT_EQ(ShownBet(), 5 * kBet);
    Spin({kLoss});
    // A spin below the highest bet does not count for this type.
    EXPECT_EQ(Counted(), 0);

    // Held in a variable of its own, so that it can still be read once the slot has been left.
    const auto record = Data().UserData;
    LeaveSlot();
    EXPECT_EQ(record->MinBetId(), 0);
    EXPECT_FALSE(Manager().IsMission());

    mission.Type = "FreeMaxBetNTimes";
    Begin(mission);
    const int64_t coins = Coins();
    Tap("BetDown");
    // A free mission fixes the bet, so the tap has no effect, and the spin costs nothing.
    EXPECT_EQ(ShownBet(), 20 * kBet);
    Spin({kLoss});
    EXPECT_EQ(Coins(), coins);

    LeaveSlot();
    // Entered without a mission, the same slot charges the lowest bet again and hides the mission
    // console.
    OpenSlot("Fixture");
    Spin({kLoss});
    EXPECT_EQ(Coins(), coins - kBet);
    EXPECT_FALSE(Hud().MissionView->Object().IsActive());
}

TEST_F(MissionTypes, TheClockStartsWithTheFirstSpinAndALaterSpinEndsIt) {
    Begin(Mission("FreeMaxBetNSec", 90));
    RunFor(5);
    // Five seconds in the slot have not touched the 90, since no spin has been made yet.
    EXPECT_EQ(Hud().MissionView->Time->Content(), "00:01:30");
    Spin({kLoss});
    RunFor(60);
    Spin({kLoss});
    // 90 less the 60 waited leaves 30, and the two spins take roughly 7 more; the wide margin
    // allows for their length.
    EXPECT_NEAR(Manager().Model()->GetTimeLeft(), 23, 5);
    RunFor(30);
    EXPECT_EQ(Hud().MissionView->Time->Content(), "00:00:00");
    // Time running out completes nothing by itself; the popup waits for the next spin.
    EXPECT_FALSE(IsCelebrating());
    StartSpin({kLoss});
    EXPECT_TRUE(WaitUntil(IsCelebrating));
}

TEST_F(MissionTypes, NoSpinIsChargedAtTheMissionsBetOnceThePlayerHasAskedToLeave) {
    Begin(Mission("FreeMaxBetNTimes", kFar));
    const int64_t coins = Coins();
    // The player asks for the map just before a spin ends, and autospin would start the next.
    Slot().StateMachine->Subscribe(SlotStates::LINES_REPRESENT_ANIMATION, Unowned([] { Core::LoadScene::Lobby(); }));
    // The subscription must stand before the spin starts, or the request to leave would come too
    // late for it.
    StartSpin({kLoss});
    Slot().SlotComponents->AutospinController->SetAutospins(true);
    RunToLobby();
    // Leaving ends the free mission, so a second spin begun on the way out would cost coins and
    // enter PRE_START twice.
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(TimesEntered(SlotStates::PRE_START), 1);
}

TEST_F(MissionTypes, ATimedMissionIsCompleteOnlyOnceMoreThanItsTimeLessHalfASecondHasPassed) {
    for (const int64_t seconds : {30, 45, 60, 90, 120, 300}) {
        SCOPED_TRACE(seconds);
        Begin(Mission("FreeMaxBetNSec", seconds));
        Spin({kLoss});
        const Ref<MissionModel> mission = Manager().Model();
        ASSERT_TRUE(WaitUntil([&] { return mission->GetTimeLeft() <= 0.5f; }, static_cast<double>(seconds)));
        // With a target of 30 this is the moment when 29.5 s have passed: the mission is still
        // open, and the next tick of half a second completes it.
        EXPECT_EQ(mission->GetTimeLeft(), 0.5f) << "the clock moves in half seconds";
        EXPECT_FALSE(mission->IsComplete());
        ASSERT_TRUE(WaitUntil([&] { return mission->GetTimeLeft() <= 0; }, 1));
        EXPECT_TRUE(mission->IsComplete());
        LeaveSlot();
    }
}

TEST_F(MissionTypes, ARunOfWinsSurvivesLeavingAndPausingButNotALoss) {
    for (const char* type : {"WinCombinationNTimesInRow", "FiveInARowNTimesInRow"}) {
        SCOPED_TRACE(type);
        // kFive is both a win and five in a row, so the same spins feed both types.
        Begin(Mission(type, 4));
        Spin({kFive});
        LeaveSlot();
        Reenter();
        EXPECT_EQ(Counted(), 1);

        StartSpin({kFive});
        // Waits for the moment when the win is known but not yet paid. The event broadcast then
        // must neither lose this win nor count it twice, so the run goes from 1 to exactly 2.
        ASSERT_TRUE(WaitUntil([] { return Data().UnpaidWin() > 0; }));
        Core::Events().Broadcast(AppEvents::GameTeardown);
        ASSERT_TRUE(WaitForRest());
        EXPECT_EQ(Counted(), 2);

        Spin({kLoss});
        EXPECT_EQ(Counted(), 0);
        LeaveSlot();
    }
}

TEST_F(MissionTypes, AfterABonusGameTheMissionCountsOnAndOnlyOnce) {
    // Two bonus spins and one plain spin make three spins, and a line pays in all three. The coins
    // of the bonus games, 4 bets apiece, count only for the type that asks for them.
    const std::pair<MissionConfig, int64_t> cases[] = {
        {Mission("DoNSpins", kFar), 3},
        {Mission("WinNCoins", kFar), 3 * kLineWin},
        {Mission("WinNCoinsInBonusGame", kFar), 2 * 4 * kBet},
    };
    for (const auto& [mission, count] : cases) {
        SCOPED_TRACE(mission.Type);
        Begin(mission);
        for (int game = 0; game < 2; ++game) {
            StartSpin({kBonus});
            PlayBonusGame();
            ASSERT_TRUE(WaitForRest());
        }
        Spin({kLine});
        EXPECT_EQ(Counted(), count);
        LeaveSlot();
    }
}

TEST_F(MissionTypes, StoredFreeSpinsKeepTheirBet) {
    MissionConfig mission = Mission("DoNSpins", 10);
    mission.MaxRate = 2;
    AddFixtureMachine();
    // Stored before the mission begins, so that the slot finds the free spin on entry.
    PresetFreespins("Fixture_Mission", {{"Freespins", 1}, {"BetId", 1}});
    Begin(mission);
    // Without the stored spin the mission would open at its MaxRate, 20 times the lowest bet; the
    // stored BetId 1 wins.
    EXPECT_EQ(ShownBet(), 5 * kBet);
    // No StartSpin comes first, because the slot plays the stored free spin by itself.
    AwaitSpin({kLine});
    EXPECT_EQ(Settle(), 5 * kLineWin);
}

TEST(MissionModel, TakesUpAStoredShareAsAWholeCount) {
    // The stored share times the target is rounded, halves going to the even number: 0.5 of 7 is
    // 3.5 and becomes 4, while 0.25 of 10 is 2.5 and becomes 2. Shares beyond 0 and 1 are cut to
    // that range.
    const std::tuple<double, int64_t, double> cases[] = {
        {0.5, 7, 4 / 7.0}, {0.25, 10, 0.2}, {0.333, 1000, 0.333}, {7, 10, 1}, {-1, 10, 0}};
    for (const auto& [stored, target, progress] : cases) {
        const auto record = std::make_shared<Core::UserMissionData>();
        record->SetProgress(stored);
        const auto model = MissionModel::Create({.Type = "WinNCoins", .Value1 = target}, record);
        EXPECT_DOUBLE_EQ(model->Progress(), progress);
        EXPECT_EQ(model->IsComplete(), progress == 1);
    }
}

TEST(MissionModel, FillsOnlyTheTwoFieldsOfItsText) {
    // The text looks like a format string but must not be treated as one: the huge width, the
    // unknown field 2 and the lone brace all come out as they went in.
    const MissionConfig mission{
        .Type = "WinNCoins", .TypeName = "Win {0} of {1}, {0:>999999999} {2} {", .Value1 = 1'500'000, .Value2 = 7};
    EXPECT_EQ(MissionModel::Create(mission, nullptr)->GetDescription(), "Win 1.5M of 7, {0:>999999999} {2} {");
}

using MissionEnd = MissionFixture;

TEST_F(MissionEnd, PaysWithTheAdvanceAndStartsNoSpinUnderThePopup) {
    const int number = Begin(Mission("DoNSpins", 2));
    const int64_t gems = User().Gems();
    ForceReels({kLine});
    Hold("MainButton/Spin", 2);  // autospin
    ASSERT_TRUE(WaitUntil(IsCelebrating));
    const auto popup = Engine::FindInScene<MissionCompletePopup>();
    EXPECT_EQ(popup->CoinsText->Content(), "2k");
    EXPECT_EQ(popup->GemsText->Content(), "15");
    // Neither the key nor the running autospin may start a third spin while the popup is up.
    PressKey(Engine::Key::Space);
    RunFor(10);

    // Two spins are paid for and won, and the reward is already in the balance before Collect is
    // tapped.
    const int64_t coins = Ledger + 2 * (kLineWin - kBet) + kReward;
    EXPECT_EQ(TimesEntered(SlotStates::STARTING), 2);
    EXPECT_EQ(Coins(), coins);
    // The server has the advance and the gems as well, so quitting at this point loses nothing.
    const Json stored = Server.Stored(UserId());
    EXPECT_EQ(stored.at("CurrentMission"), number + 1);
    EXPECT_EQ(stored.at("Gems"), gems + kRewardGems);

    Collect();
    // Collect only closes the popup; the balance does not grow a second time.
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(User().Gems(), gems + kRewardGems);
    EXPECT_FALSE(Manager().IsMission());
}

TEST_F(MissionEnd, WaitsForWhatItsSpinHasWonAndComesOnce) {
    const std::tuple<ReelMatrix, bool, bool> cases[] = {
        {kFreespins, false, true}, {kBonus, true, false}, {kBonusAndFreespins, true, true}};
    for (const auto& [window, hasBonus, hasFreespins] : cases) {
        const int number = Begin(Mission("DoNSpins", 1));
        const int64_t coins = Coins();
        StartSpin({window});
        ASSERT_TRUE(WaitForState(SlotStates::FINAL_STEP));
        // The target of one spin is reached, but the popup must wait for the bonus game and the
        // free spins.
        EXPECT_FALSE(IsCelebrating());
        if (hasBonus) PlayBonusGame();
        if (hasFreespins) {
            AwaitSpin({kLine});
            AwaitSpin({kLine});
            EXPECT_EQ(User().CurrentMission(), number);
        }
        Collect();
        EXPECT_EQ(User().CurrentMission(), number + 1);
        // The bools count as 0 or 1. With both prizes the gain is one line less the bet, 4 bets
        // from the bonus game, two lines from the free spins and the reward.
        EXPECT_EQ(Coins() - coins, kLineWin - kBet + hasBonus * 4 * kBet + hasFreespins * 2 * kLineWin + kReward);
    }
}

TEST_F(MissionEnd, ARunThatHasReachedItsTargetIsNotBrokenByLosingFreeSpins) {
    Begin(Mission("WinCombinationNTimesInRow", 1));
    // The line in this window already meets the target of one win, so the losing free spin that
    // follows must not reset the run.
    StartSpin({kFreespins});
    ASSERT_TRUE(WaitForState(SlotStates::FINAL_STEP));
    AwaitSpin({kLoss});
    EXPECT_TRUE(WaitUntil(IsCelebrating, 60));
}

TEST_F(MissionEnd, AnAbandonedMissionTellsNoStoryEvenAfterOneThatHadNone) {
    // This mission has no characters and completes without a story. The next one has a story but
    // is left unplayed, and must not tell it.
    Begin(Mission("DoNSpins", 1));
    StartSpin({kLoss});
    Collect();

    MissionConfig told = Mission("DoNSpins", 1);
    told.Character1Id = told.Character2Id = "characters/nova";
    told.Character1Message = "Well done";
    Begin(told);
    LeaveSlot();
    EXPECT_FALSE(HasPopup<StoryModePopup>());
    EXPECT_FALSE(Manager().IsMission());
}

TEST_F(MissionEnd, PlayTappedAgainWhileTheSlotLoadsStartsTheMissionOnce) {
    AddFixtureMachine(Json::parse("{}"));
    const int number = Offer(Mission("DoNSpins", 2));
    Manager().StartMission(number);
    // The user data appears as soon as the start is under way, before the scene has changed; the
    // second tap is placed in that gap.
    ASSERT_TRUE(WaitUntil([] { return bool(Manager().UserData()); }, 10));
    ASSERT_NE(Core::SceneController::CurrentSceneName(), "Slot_Fixture") << "the second tap must come during the load";
    Manager().StartMission(number);
    WaitForSlot("Fixture");
    Spin({kLoss});
    // Had the mission been started twice, one spin could have counted as two.
    EXPECT_EQ(Counted(), 1);
    StartSpin({kLoss});
    Collect();
    EXPECT_EQ(User().CurrentMission(), number + 1);
}

TEST_F(MissionEnd, AMissionThatCannotBePlayedIsRefused) {
    Log.ExpectError("cannot be started");
    const auto expectRefused = [&](int number) {
        Manager().StartMission(number);
        RunFor(3);
        EXPECT_FALSE(Manager().IsMission());
        EXPECT_EQ(Core::SceneController::CurrentSceneName(), "Lobby");
        ASSERT_TRUE(HasPopup<View::ErrorPopup>());
        Tap("Close");
    };
    // The three refusals have different causes: a type that does not exist, a target of 0, and a
    // number that no planet lists.
    expectRefused(Offer(Mission("DoNothing", 5)));
    expectRefused(Offer(Mission("DoNSpins", 0)));
    const int number = Offer(Mission("DoNSpins", 5));
    // On no planet's trail, whichever shipped planet has a mission of that number.
    for (auto& planet : Manager().Planets) std::erase(planet.Missions, number);
    expectRefused(number);
    // One expectation covers all three messages, so their number is checked separately.
    EXPECT_EQ(Log.Count("cannot be started"), 3);
}

using MissionConsole = MissionFixture;

TEST_F(MissionConsole, TheBarClimbsAtItsOwnPaceAndFallsAtOnce) {
    Begin(Mission("WinCombinationNTimesInRow", 3));
    const MissionView& view = *Hud().MissionView;
    EXPECT_FALSE(view.Time->Object().IsActive());
    Spin({kLine});
    // One win of three is shown as text at once, while the bar is only about halfway to 0.333
    // after half a second.
    EXPECT_EQ(view.PointerText->Content(), "33.3%");
    RunFor(0.5);
    EXPECT_NEAR(view.ProgressBar->Value(), 0.18, 0.03);
    RunFor(1);
    EXPECT_FLOAT_EQ(view.Pointer->LocalPosition().x, view.ProgressBar->Bar->DrawnSize().x / 3);
    Spin({kLoss});
    // Checked without any further waiting, since a broken run empties the bar in one go.
    EXPECT_EQ(view.ProgressBar->Value(), 0);
}

TEST_F(MissionConsole, ShowsTheIconToCollectInPlaceOfAPicture) {
    Begin(Mission("CollectNSymbolsOfM", 30, 5));
    Spin({kLoss});
    const MissionView& view = *Hud().MissionView;
    EXPECT_EQ(view.IconParent->FindInChildren<SlotsEngine::IReelIcon>()->IconId(), 5);
    EXPECT_FALSE(view.MissionTypeSprite->Object().IsActive());
}

}  // namespace
}  // namespace Testing
