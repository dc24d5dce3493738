/*
 * Checks the optional mechanics that a machine's configuration stacks around its slot controller:
 * cascades, locked lines and reels, large wilds, strip lookup and a meter that awards free spins.
 * Each test opens a machine with a small JSON override, feeds it windows of icons, and compares
 * the credited win and the icons on the reels. A spin may take several windows, one for each step
 * a mechanic adds. The meter tests also rely on the stored record, which has to be prepared before
 * the slot is opened.
 */
#include "core/GameCore.h"
#include "server/account/UserController.h"
#include "slots/engine/mechanics/BlowIconsMechanic.h"
#include "slots/engine/mechanics/ReelMapUtil.h"
#include "slots/view/reels/SlotReelGroup.h"
#include "support/FixtureMachine.h"

namespace Testing {
namespace {

using namespace SlotsEngine;
using Engine::FindObject;

class Mechanics : public FixtureMachine {
protected:
    static int LitSteps() {
        const auto lamps = FindObject("Steps")->Children();
        return static_cast<int>(std::ranges::count_if(lamps, [](const auto& lamp) { return lamp->IsActive(); }));
    }

    static size_t LockedCells() {
        size_t cells = 0;
        for (const Ref<BaseReel>& reel : Slot().ReelGroup->Reels) cells += reel->LockedIcons().size();
        return cells;
    }

    /// For a spin whose win is not simply the sum of its windows.
    void ExpectWin(int64_t win) {
        ASSERT_TRUE(WaitForRest());
        // The amount returned is dropped on purpose: it would count each window, while Ledger must
        // grow by the win the caller names.
        TakeLandedWin();
        Ledger += win;
        EXPECT_EQ(Coins(), Ledger);
    }
};

TEST_F(Mechanics, TheLastOneListedIsTheOutermostLayer) {
    Open(R"({"AdditionalConfig": {"SpecialMechanics": ["LockReels", "BlowIcons", "Wild_3x3", "DisableUnlimFS"]}})");
    const Ref<ISlotController> top = Slot().SlotController;
    // Wild_3x3 and DisableUnlimFS come later in the list, yet the top is BlowIcons, so those two
    // add no layer of their own.
    EXPECT_TRUE(top.As<BlowIconsMechanic>());
    // A lookup on the scene object may find an inner layer, and Instance leads from there to the
    // outermost one.
    EXPECT_EQ(top->GetSceneObject().Find<ISlotController>()->Instance(), top);
    EXPECT_EQ(top->GetPromoId(), "Fixture");
}

TEST_F(Mechanics, ACascadeBlowsWinningLinesAndLetsTheRestFall) {
    Open(R"({"FreespinCount": [0], "AdditionalConfig": {"SpecialMechanics": ["BlowIcons"]}})");
    StartSpin({Rows({{2, 2, 2, 5, 3}, {1, 1, 1, 6, 1}, {3, 3, 4, 4, 2}}),  // two lines at once
               Rows({{4, 5, 6, 5, 3}, {1, 1, 1, 6, 1}, {3, 3, 4, 4, 2}}),  //
               Rows({{2, 4, 3, 5, 3}, {4, 5, 6, 6, 1}, {3, 3, 4, 4, 2}})});
    ASSERT_TRUE(WaitForState(SlotStates::PRE_WIN_ANIMATION));
    // The second wait is for the second step. There the top icon of the first reel sits above a
    // winning 1, so it is the one that will fall.
    ASSERT_TRUE(WaitForState(SlotStates::PRE_WIN_ANIMATION));
    const Ref<IReelIcon> faller = Slot().ReelGroup->GetIconAtIndex(0, 0);

    // The first step pays 4000 for the 2s and a line for the 1s; new 1s drop in and pay the second
    // line. The faller is the same object, now one cell lower.
    EXPECT_EQ(Settle(), 4000 + 2 * kLineWin);
    EXPECT_EQ(Slot().ReelGroup->GetIconAtIndex(0, 1), faller);
    IconsOnReels().ForEachCell([](SlotIconPosition cell, int) {
        const SlotReelGroup& reels = *Slot().ReelGroup;
        EXPECT_NEAR(reels.GetIconAtIndex(cell)->Object().Position().y,
                    reels.GetIconDefaultPosition(cell.ReelId, cell.Position).y, 0.01);
    });
    EXPECT_EQ(TimesEntered(SlotStates::SPINNING), 1);
    EXPECT_EQ(LitSteps(), 2);
    Play({kLoss});
    EXPECT_EQ(LitSteps(), 0);
}

// Each step's lines include those before it, so the win grows to them and is never the sum of the steps.
TEST_F(Mechanics, LockedWinLinesStayForTheRespinAndTheWinIsTheLastStepsLines) {
    Open(R"({"FreespinCount": [0], "AdditionalConfig": {"SpecialMechanics": ["LockWinLines"]}})");
    const ReelMatrix longer = Rows({{1, 1, 1, 1, 3}, {2, 5, 3, 6, 1}, {3, 6, 2, 4, 2}});
    StartSpin({kLine, longer, kLoss});
    // Three locked cells pay 3000. The next window adds a fourth 1 to the same line, which then
    // pays 30000 in place of the 3000.
    for (const auto [locked, win] : {std::pair<size_t, int64_t>{3, 3000}, {4, 30000}}) {
        ASSERT_TRUE(WaitForState(SlotStates::RESPIN));
        EXPECT_EQ(LockedCells(), locked);
        EXPECT_EQ(Data().Win(), win);
    }
    // Adding the windows up would give 33000.
    ExpectWin(30000);
    EXPECT_EQ(LockedCells(), 0u);
    EXPECT_EQ(LitSteps(), 2);
}

TEST_F(Mechanics, ALockedReelStandsStillUntilItsThresholdIsReached) {
    Core::Game().User->SetCurrentMission(4);
    Core::Game().User->MoneySpent = 600;
    Open(R"({"AdditionalConfig": {"SpecialMechanics": ["LockReels"],
             "LockReelsLogic": {"Level": 10, "Mission": 2, "MoneySpent": 500}}})");
    // Mission 4 of level 10 gives 0.4, and 600 spent of 500 is capped at 1, so the fourth reel is
    // locked and the fifth is open.
    EXPECT_EQ(Data().LockReelProgress, (std::vector<double>{0, 0, 0, 0.4, 1}));
    EXPECT_TRUE(FindObject("MissionLock"));
    EXPECT_FALSE(FindObject("MoneyLock"));

    const Ref<IReelIcon> standing = Slot().ReelGroup->GetIconAtIndex(3, 1);
    const Engine::Vec3 place = standing->Object().Position();
    StartSpin({});
    RunFor(0.6);
    EXPECT_EQ(standing->Object().Position(), place);
    ExpectWin(0);
    // The very same icon object is still there, so the reel was left out of the spin and not just
    // put back.
    EXPECT_EQ(Slot().ReelGroup->GetIconAtIndex(3, 1), standing);

    Core::Game().User->SetCurrentMission(10);
    Play({kLoss});
    EXPECT_FALSE(FindObject("MissionLock"));
    EXPECT_EQ(IconsOnReels(), kLoss);
}

TEST_F(Mechanics, AWildOfThreeByThreePaysOnEveryCellItCovers) {
    Open(R"({"AdditionalConfig": {"SpecialMechanics": ["Wild_3x3"],
             "SpecialIcons": {"Wild3x3Icons": [120], "WildIconsMap": {"120": [1, 2, 3]}}}})");
    // The wild covers reels two to four in all three rows, so the 1, 2 and 3 of the first reel
    // each make four in a row. Counted in its own cell alone, it would complete no line.
    StartSpin({Rows({{1, 4, 5, 6, 4}, {2, 5, 120, 4, 5}, {3, 6, 4, 5, 6}})});
    ExpectWin(30000 + 40000 + 20000);
}

TEST_F(Mechanics, ACombinationIsFoundOnItsStripFromTheBottomUp) {
    Open(R"({"ReelMap": [[1, 2, 3, 4], [5, 6, 5, 4], [1, 2, 3], [4, 5, 6], [1, 2, 3]]})");
    struct Case {
        int Reel;
        std::vector<int> Combination;
        int Position;
    };
    // The result is one past the first icon's index, and the following icons are read at falling
    // indexes. {3, 2} finds 3 at index 2 with 2 before it, giving 3. {1, 4} wraps round the
    // strip's start and gives 1. {2, 9} still gives 2 though 9 is not on the strip, while {9, 9}
    // and an unknown reel give 0.
    for (const auto& [reel, combination, position] :
         {Case{0, {3, 2}, 3}, {0, {1, 4}, 1}, {1, {404, 5}, 0}, {0, {2, 9}, 2}, {0, {9, 9}, 0}, {7, {1}, 0}}) {
        EXPECT_EQ(ReelMapUtil::GetCombinationPositionIn(reel, combination), position) << combination.front();
    }
}

class BlowAxis : public Mechanics {
protected:
    static constexpr char kMachine[] = R"({"AdditionalConfig": {"SpecialMechanics": ["BlowAxis"],
        "SpecialIcons": {"BlowAxis_Vert": [200], "BlowAxis_Horiz": [201]}}})";

    void OpenWithMeter(int points, int64_t worth) {
        AddFixtureMachine(Json::parse(kMachine));
        // The record has to be in place before the slot opens, as the meter's earlier points come
        // from it.
        PresetFreespins("Fixture", {{"CollectProgress", points}, {"CollectProgressBet", worth}});
        OpenSlot("Fixture");
    }

    // These blow five cells, and three.
    const Windows kBlowRow = {Rows({{1, 4, 2, 5, 3}, {2, 5, 201, 6, 1}, {3, 6, 1, 4, 2}}), kLoss};
    const Windows kBlowReel = {Rows({{1, 4, 2, 5, 3}, {2, 5, 200, 6, 1}, {3, 6, 1, 4, 2}}), kLoss};
};

TEST_F(BlowAxis, BlownCellsFillAMeterThatLastsFromVisitToVisit) {
    OpenWithMeter(0, 0);
    Play(kBlowRow);
    EXPECT_EQ(TextOf("Points"), "5/80");
    EXPECT_EQ(TextOf("Worth"), "3k");

    Tap("BetUp");
    Play(kBlowReel);
    LeaveSlot();
    OpenSlot("Fixture");
    EXPECT_EQ(TextOf("Points"), "8/80");
    EXPECT_EQ(Data().FreespinModel().CollectProgressBet(), 3000 * 3 / 8 + 15000 * 5 / 8);
}

TEST_F(BlowAxis, AFullMeterIsStoredReducedTogetherWithItsAward) {
    OpenWithMeter(78, 3000);
    const float barX = FindObject("Meter")->Position().x;
    StartSpin(kBlowRow);
    ASSERT_TRUE(WaitForState(SlotStates::FINAL_STEP));
    Step(3);
    // 78 points and five blown cells make 83, so the award takes 80 and leaves 3. Both numbers are
    // checked before the first free spin, since an award stored without the reduction could be
    // given twice.
    EXPECT_EQ(StoredFreespins("Fixture")["Freespins"], 3);
    EXPECT_EQ(StoredFreespins("Fixture")["CollectProgress"], 3);

    AwaitSpin({kLine});
    // The bar is shifted by 650 while the series runs and returns to its place when it ends.
    EXPECT_FLOAT_EQ(FindObject("Meter")->Position().x, barX + 650);
    EXPECT_EQ(Settle(), 3 * kLineWin);
    EXPECT_FLOAT_EQ(FindObject("Meter")->Position().x, barX);
    EXPECT_EQ(TextOf("Points"), "3/80");
}

TEST_F(BlowAxis, AMeterThatIsFullOnEnteringKeepsItsPointsUntilASpinAwardsThem) {
    OpenWithMeter(80, 3000);
    RunFor(3);
    EXPECT_EQ(Data().FreespinModel().CollectProgress(), 80);

    Play({kLoss});
    // One paid spin and the three it awards; entering with a full meter started none. Taking 80
    // from 80 also clears the worth.
    EXPECT_EQ(TimesEntered(SlotStates::PRE_START), 1 + 3);
    EXPECT_EQ(Data().FreespinModel().CollectProgress(), 0);
    EXPECT_EQ(Data().FreespinModel().CollectProgressBet(), 0);
}

TEST_F(BlowAxis, AMeterFilledInTheLastFreeSpinProlongsTheSeries) {
    AddFixtureMachine(Json::parse(kMachine));
    PresetFreespins("Fixture", {{"Freespins", 1}, {"CollectProgress", 79}});
    const int& finished = Count(Core::AppEvents::FreespinsFinished);
    OpenSlot("Fixture");
    // The stored free spin starts without a press. Its three blown cells lift the meter from 79 to
    // 82, and the three new spins join the running series, which therefore ends once.
    AwaitSpin(kBlowReel);
    AwaitSpin({kLine});
    EXPECT_EQ(Settle(), 3 * kLineWin);
    EXPECT_EQ(finished, 1);
}

TEST_F(BlowAxis, WithoutABarTheSlotStillSpins) {
    Log.ExpectError("Progress bar not set.");
    Open(kMachine, "Bare");
    Play(kBlowRow);
    // The cascade still takes its second step with no bar to show it on.
    EXPECT_EQ(Data().SpinResult.CurrentStep, 1);
}

}  // namespace
}  // namespace Testing
