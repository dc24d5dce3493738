/*
 * Tests slot spins from the configured balance to the steps, locks, payouts and awards that come
 * back. Tests on the `Spin` fixture edit `balance` first and then spin: the controller is built
 * from a copy on first use and kept for the whole test, so its random stream runs on from one spin
 * to the next. Expected windows follow either from the known first fractions of that stream or
 * from windows that the test forces. The later tests call the reel generators, the line and reward
 * calculators and the result models directly, without a controller.
 */
#include <gmock/gmock.h>

#include "engine/reflect/JsonMapping.h"
#include "slots/engine/SlotConstants.h"
#include "slots/engine/data/BaseSlotBalance.h"
#include "slots/engine/spin/SpinController.h"
#include "support/engine/LogWatch.h"
#include "util/random/XorshiftRandomGenerators.h"

namespace SlotsEngine {
namespace {

using testing::ElementsAre;
using enum SlotMechanicsEnum;
using Cells = std::vector<SlotIconPosition>;

constexpr int64_t kBet = 100;

/// Three reels of three rows with one line, the middle row. Only icon 1 pays, and no strip shows it.
class Spin : public testing::Test {
protected:
    Spin() {
        // Free spins start out with the shape, line and strips of the base game; a test that needs
        // them to differ replaces one side.
        balance.Reels = balance.ReelsFreespins = {3, 3, 3};
        balance.PaylineMap = balance.PaylineMapFreespins = {{1, 1, 1}};
        balance.ReelMap = balance.ReelMapFreespins = {{10, 11, 12, 13, 14}, {20, 21, 22, 23, 24}, {30, 31, 32, 33, 34}};
        // Line pays are listed from the longest run down: on these three reels, three 1s pay 7
        // times the bet and two pay 2 times.
        balance.Paytable[1] = {7, 2};
        balance.FreespinsCount = {0};
    }

    /// From the state 1 the stream's first fractions are 0.00006, 0.016, 0.616, 0.072, 0.558 and 0.174, so strips of
    /// five stop at 0, 0, 3 and then at 0, 2, 0.
    SpinController& Controller() {
        // The copy is taken here, so a change to `balance` after the first call no longer reaches
        // the spins.
        if (!controller_) {
            controller_.emplace(std::make_shared<BaseSlotBalance>(balance), SeedGenerator::InMemory({{kBet, "1"}}));
            controller_->AddRewardCalculator(ScatterIconsRewardCalculator::kName);
        }
        return *controller_;
    }

    // `forced` holds one window for each step, first step first. A forced window takes no draw,
    // and steps beyond the list are read from the strips.
    BaseSpinResult Play(std::vector<ReelMatrix> forced = {}, SpinMode mode = {}) {
        return Controller().Compute({.Bet = kBet, .Mode = mode, .CheatReels = forced});
    }

    BaseSlotBalance balance;
    // Both references point into `balance`, so writing through them changes the configuration that
    // the controller will copy.
    BaseAdditionalConfig& config = balance.AdditionalConfig;
    BaseSpecialIcons& special = config.SpecialIcons;

private:
    std::optional<SpinController> controller_;
};

TEST_F(Spin, APlainSpinReadsEachStripUpwardsFromItsStop) {
    const BaseSpinResult result = Play();

    ASSERT_EQ(result.NumSteps(), 1);
    // The stop is the bottom row, and the strip is read on from there upwards, wrapping at its
    // end. Stop 3 on the last strip gives 33 at the bottom, then 34, then 30 on top.
    EXPECT_EQ(result.Steps[0].Reels, (ReelMatrix{{12, 11, 10}, {22, 21, 20}, {30, 34, 33}}));
    EXPECT_FALSE(result.Steps[0].LockedIcons);
    // The state after three draws from 1, one for each reel.
    EXPECT_EQ(Controller().Streams().Hex(), "9dcca8c5");
}

TEST_F(Spin, ALockedReelIsEmptyAndLeavesItsDrawToTheNext) {
    const std::vector locked{1, 0, 0};
    const BaseSpinResult result = Play({}, {.LockedReels = locked});

    // With the first reel locked, the draws that give stops 0 and 0 go to the second and third
    // reels. Had the locked reel used one up, the third would have stopped at 3 and shown 30, 34,
    // 33.
    EXPECT_EQ(result.Steps[0].Reels, (ReelMatrix{{-1, -1, -1}, {22, 21, 20}, {32, 31, 30}}));
    EXPECT_THAT(result.Steps[0].LockedReels, ElementsAre(1, 0, 0));
}

TEST_F(Spin, AForcedWindowIsEmptyOnALockedReelToo) {
    const std::vector locked{0, 0, 1};
    const BaseSpinResult result = Play({ReelMatrix{{1, 1, 1}, {1, 1, 1}, {1, 1, 1}}}, {.LockedReels = locked});
    EXPECT_EQ(result.Steps[0].Reels, (ReelMatrix{{1, 1, 1}, {1, 1, 1}, {-1, -1, -1}}));
}

TEST_F(Spin, TheRespinFlagLeavesTheBetsOwnStreamAlone) {
    // This spin must take its draws from another stream: the state checked below is the one three
    // draws after 1, which leaves room for `Play` alone.
    Controller().Compute({.Bet = kBet, .IsCurrentRespin = true});
    Play();
    EXPECT_EQ(Controller().Streams().Hex(), "9dcca8c5");
}

TEST_F(Spin, FreeSpinsOfAnotherShapeUseTheirOwnWindow) {
    balance.ReelsFreespins = {4, 2, 3};
    balance.Paytable[13] = {5};
    special.ScatterIcons = {13};

    Play();
    // The first spin used up three draws, so this one stops at 0, 2, 0. Reels of 4, 2 and 3 rows
    // then read 10 to 13, 22 to 23 and 30 to 32 from the bottom up.
    const SpinStepModel free = Play({}, {.IsFreespin = true}).Steps[0];
    EXPECT_EQ(free.Reels, (ReelMatrix{{13, 12, 11, 10}, {23, 22}, {32, 31, 30}}));
    // One scatter is in view, and a pay list with a single entry pays it for one.
    EXPECT_EQ(free.Rewards.TotalPayout(), 5 * kBet);
    // The next ordinary spin is back to the base shape, and its win mask is that of a window
    // without a win, as no strip shows icon 1.
    EXPECT_EQ(Play().Steps[0].WinMatrix, balance.ReelsMask());
}

TEST_F(Spin, KeyIconsLockWithTheirCompanionsForOneRespinAndPayAgain) {
    // 7 is the key icon and 1 its companion. Two keys in view start the respin.
    config.RespinLogic[7] = {1};
    config.RespinIconsNumber = 2;
    special.ScatterIcons = {7};
    balance.Paytable[7] = {3, 0};

    const BaseSpinResult result = Play({{{7, 1, 2}, {3, 1, 7}, {4, 5, 6}}});

    ASSERT_EQ(result.NumSteps(), 2);
    // The two 7s are locked and so are the two 1s; the other cells are open.
    EXPECT_EQ(result.Steps[0].LockedIcons, (ReelMatrix{{1, 1, 0}, {0, 1, 1}, {0, 0, 0}}));
    // The open cells come from the stops 0, 0, 3, the stream's first three, and each takes the
    // icon its row would have had in a full window: 10 in the bottom row of the first reel, 22 in
    // the top row of the second.
    EXPECT_EQ(result.Steps[1].Reels, (ReelMatrix{{7, 1, 10}, {22, 1, 7}, {30, 34, 33}}));
    EXPECT_EQ(result.Steps[1].Payout, 2 * kBet);
    // Each of the two steps pays 2 for the pair of 1s and 3 for the two scatters. The 7s are still
    // there after the respin, yet no third step follows.
    EXPECT_EQ(result.GetTotalPayout(), 2 * (2 + 3) * kBet);
    // A single key is below the number needed, so the first step is also the last.
    EXPECT_EQ(Play({{{7, 1, 2}, {3, 1, 2}, {4, 5, 6}}}).NumSteps(), 1);
}

TEST_F(Spin, AGrowingRespinEndsWhenItStopsGrowingOrTheSetIsComplete) {
    config.SpecialMechanics = {DisableUnlimFS};
    config.RespinLogic[115] = {};
    config.RespinIconsNumber = 1;
    config.AddIconsOnRespin = true;
    special.FreespinIcons.List = {110, 111};
    // Both free spin icons count as 115 as well, which is the key icon of the respin, so either of
    // them starts it and makes it grow.
    special.SameIcons = {{110, 115}, {111, 115}};
    const ReelMatrix first{{110, 2, 2}, {3, 3, 3}, {4, 4, 4}};

    // The first 110 stays locked while the second window adds another, so a third step is played.
    // That one is read from the strips, which hold neither icon, and the respin ends. 111 is still
    // missing, so nothing is awarded.
    const BaseSpinResult stalled = Play({first, {{2, 2, 2}, {110, 3, 3}, {4, 4, 4}}});
    EXPECT_EQ(stalled.NumSteps(), 3);
    EXPECT_FALSE(stalled.GameState.IsFreespins);

    const BaseSpinResult complete = Play({first, {{2, 2, 2}, {111, 3, 3}, {4, 4, 4}}});
    EXPECT_EQ(complete.NumSteps(), 2);
    EXPECT_TRUE(complete.GameState.IsFreespins);
    EXPECT_EQ(complete.GameState.Freespins, kUnlimitedFreespins);

    // The set is complete from the first step and stays locked through the second, and the award
    // must still be `kUnlimitedFreespins`, not a sum of two.
    const BaseSpinResult awardedTwice = Play({{{110, 2, 2}, {111, 3, 3}, {4, 4, 4}}});
    EXPECT_EQ(awardedTwice.NumSteps(), 2);
    EXPECT_EQ(awardedTwice.GameState.Freespins, kUnlimitedFreespins);
}

TEST_F(Spin, ACascadeDropsTheSurvivorsAndContinuesTheStrips) {
    config.SpecialMechanics = {BlowIcons};
    // Puts icon 1 where stop 0 shows it in the middle row of the first two reels, which makes a
    // winning pair: 1, 1, 34.
    balance.ReelMap[0][1] = balance.ReelMap[1][1] = 1;
    balance.FreespinsCount = {0, 4, 9};

    const BaseSpinResult result = Play();

    ASSERT_EQ(result.NumSteps(), 2);
    // The mask describes the window after the fall. The winning middle cell is gone, the 12 above
    // it has dropped into its place, and the top cell is left to be filled.
    EXPECT_EQ(result.Steps[0].LockedIcons, (ReelMatrix{{0, 1, 1}, {0, 1, 1}, {1, 1, 1}}));
    // The new icons are the next on the strips after the three already shown, 13 and 23. The third
    // reel lost nothing and stays as it was.
    EXPECT_EQ(result.Steps[1].Reels, (ReelMatrix{{13, 12, 10}, {23, 22, 20}, {30, 34, 33}}));
    EXPECT_FALSE(result.Steps[1].LockedIcons);
    // The award is picked from the list by how far the cascade went, and one refill reaches the
    // second entry.
    EXPECT_EQ(result.GameState.Freespins, 4);
}

TEST_F(Spin, AnEndlessCascadeStopsAtFiftyStepsWithTheLastAward) {
    config.SpecialMechanics = {BlowIcons};
    // With strips of one icon every window is full of 1s and wins, so only the limit on steps can
    // end this spin.
    balance.ReelMap = {{1}, {1}, {1}};
    balance.FreespinsCount = {0, 4, 9};

    const BaseSpinResult result = Play();

    EXPECT_EQ(result.NumSteps(), 50);
    // The cascade runs far past the end of the list, where the last entry holds. The entries do
    // not add up, which would have given 13.
    EXPECT_EQ(result.GameState.Freespins, 9);
}

TEST_F(Spin, WinLinesStayLockedWhileTheirRunsGrow) {
    config.SpecialMechanics = {LockWinLines};
    const ReelMatrix pair{{2, 1, 2}, {3, 1, 3}, {4, 4, 4}};

    // The pair is locked for one more step. The strips bring no 1, the run does not grow, and the
    // spin ends.
    EXPECT_EQ(Play({pair}).NumSteps(), 2);

    // The second window forces a 1 onto the third reel only. The locked pair keeps the first two,
    // so the run grows to three and earns a third step, in which it cannot grow any further.
    const BaseSpinResult grown = Play({pair, {{2, 2, 2}, {3, 3, 3}, {4, 1, 4}}});
    ASSERT_EQ(grown.NumSteps(), 3);
    EXPECT_EQ(grown.Steps[0].LockedIcons, (ReelMatrix{{0, 1, 0}, {0, 1, 0}, {0, 0, 0}}));
    EXPECT_EQ(grown.Steps[2].Payout, 7 * kBet);
}

TEST_F(Spin, AnAxisIconBlowsItsReelOrRowAndKeptCellsUseUpTheStrip) {
    config.SpecialMechanics = {BlowAxis};
    // The first window shows 10 at the bottom of the first reel, which clears that reel, and 34 in
    // the middle of the third, which clears the middle row across the window.
    special.BlowAxis_Vert = {10};
    special.BlowAxis_Horiz = {34};
    // The sixth icon ends the cascade. The refill takes 13, 14 and 15; a strip of five would have
    // wrapped round to 10 and blown the reel again.
    balance.ReelMap[0] = {10, 11, 12, 13, 14, 15};

    const BaseSpinResult result = Play();

    ASSERT_EQ(result.NumSteps(), 2);
    // Here the mask describes the window before the fall, unlike that of a win cascade: the middle
    // cells are open, not the top ones.
    EXPECT_EQ(result.Steps[0].LockedIcons, (ReelMatrix{{0, 0, 0}, {1, 0, 1}, {1, 0, 1}}));
    // On the second reel 22 falls to the middle and 20 stays below it. The strip stands at 23; the
    // two kept cells use up 23 and 24, so the top cell gets 20. On the third reel they use up 31
    // and 32, and the top cell gets 33.
    EXPECT_EQ(result.Steps[1].Reels, (ReelMatrix{{15, 14, 13}, {20, 22, 20}, {33, 30, 33}}));
}

TEST_F(Spin, ABigWildSpreadsOnlyFromTheMiddleRowAndOnlyForTheLines) {
    config.SpecialMechanics = {Wild_3x3};
    special.Wild3x3Icons = {0};
    balance.PaylineMap = {{0, 0, 0}};
    // The line is the top row, which reads 2, 3, 1. It pays as three 1s only if the 0 in the
    // middle of the first reel also covers the top cells of the first and second reels.
    const ReelMatrix window{{2, 0, 2}, {3, 3, 3}, {1, 4, 4}};

    const SpinStepModel step = Play({window}).Steps[0];
    EXPECT_EQ(step.Payout, 7 * kBet);
    // The spread must not be written into the window that is returned.
    EXPECT_EQ(step.Reels, window);
    // In the top row the 0 covers nothing beyond its own cell, so the 3 beside it ends the run.
    EXPECT_EQ(Play({{{0, 2, 2}, {3, 3, 3}, {1, 4, 4}}}).Steps[0].Payout, 0);
}

TEST_F(Spin, ThreeFeatureIconsStartTheBonusOrTwoToElevenFreeSpins) {
    special.BonusIcons = {101, 102};
    special.FreespinIcons = {.List = {110}, .Count = 3};

    // Three bonus icons are in view, but of two kinds, and the kinds are not added together. The
    // free spin icon is there only twice.
    const SlotGameStateModel tooFew = Play({{{101, 110, 2}, {101, 110, 3}, {102, 4, 4}}}).GameState;
    EXPECT_FALSE(tooFew.HasBonus || tooFew.IsFreespins);

    std::set<int> awards;
    // Spins go on along one fixed stream, so the collected awards are the same in every run of the
    // test; 500 of them are enough to meet all ten values.
    for (int spin = 0; spin < 500; ++spin) {
        const SlotGameStateModel state = Play({{{101, 110, 2}, {101, 110, 3}, {101, 110, 4}}}).GameState;
        ASSERT_TRUE(state.HasBonus && state.IsFreespins);
        awards.insert(state.Freespins);
    }
    EXPECT_THAT(awards, ElementsAre(2, 3, 4, 5, 6, 7, 8, 9, 10, 11));
}

TEST_F(Spin, AReelAwardNeedsExactlyItsCountOnOneReel) {
    special.FreespinIcons = {.List = {200}, .Count = 2, .OnOneReel = true};
    balance.FreespinsCount = {5, 8};

    // An award on one reel takes the second entry of the list.
    EXPECT_EQ(Play({{{200, 200, 2}, {3, 3, 3}, {4, 4, 4}}}).GameState.Freespins, 8);
    // Three on one reel is not two, and single icons on different reels do not add up to it.
    EXPECT_EQ(Play({{{200, 200, 200}, {200, 3, 3}, {200, 4, 4}}}).GameState.Freespins, 0);
}

TEST_F(Spin, AConfigurationThatDoesNotFitIsAnErrorThatNamesTheFault) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"Reels":[]})", "Reels lists no reel"},
        {R"({"Reels":[3,-1,3]})", "negative number of rows"},
        {R"({"ReelMap":[[1],[],[1]]})", "ReelMap has no icons for reel 1"},
        {R"({"ReelMap":[[1],[1]]})", "ReelMap has no icons for reel 2"},
        {R"({"PaylineMap":[[1,1,-1]]})", "Payline 0 has no row on reel 2"},
        {R"({"PaylineMap":[[1,1,1],[1,1]]})", "Payline 1 has no row on reel 2"},
        {R"({"AdditionalConfig":{"SpecialIcons":{"ScatterIcons":[10]}}})", "no pays for the scatter 10"},
        {R"({"FreespinCount":[],"AdditionalConfig":{"SpecialMechanics":["BlowIcons"]}})", "FreespinCount is empty"},
        {R"({"AdditionalConfig":{"SpecialIcons":{"FreespinIcons":{"List":[10],"Count":1,"OnOneReel":true}}}})",
         "FreespinCount has no second entry"},
    };
    for (const auto& [change, message] : cases) {
        // A new copy for each case, so that one fault is not carried into the next.
        const auto broken = std::make_shared<BaseSlotBalance>(balance);
        // Keys missing from the change keep the fixture's values, while a list that is given
        // replaces the whole list. A `ReelMap` of two strips therefore leaves reel 2 without one.
        Engine::FromJson(Engine::Json::parse(change), *broken);
        SpinController controller(broken, SeedGenerator::InMemory({{1, "1"}}));
        controller.AddRewardCalculator(ScatterIconsRewardCalculator::kName);

        // The fault must come out of `Compute`. An exception from the constructor or from
        // `AddRewardCalculator` above would not be caught here and would fail the test.
        EXPECT_THAT([&] { controller.Compute({}); },
                    testing::ThrowsMessage<std::exception>(testing::HasSubstr(message)));
    }
}

TEST_F(Spin, ACalculatorNamedTwiceRunsOnceAndAnUnknownOneIsRefused) {
    special.ScatterIcons = {10};
    balance.Paytable[10] = {4};
    Testing::LogWatch log;
    // The expectation has to be set before the call that logs the error.
    log.ExpectError("from: JackpotCalculator");

    EXPECT_TRUE(Controller().AddRewardCalculator(ScatterIconsRewardCalculator::kName));
    EXPECT_FALSE(Controller().AddRewardCalculator("JackpotCalculator"));
    // 10 shows once, at the bottom of the first reel, and pays 4. A calculator that ran twice
    // would make it 8.
    EXPECT_EQ(Play().GetTotalPayout(), 4 * kBet);
}

TEST(ReelGenerator, ContinuesItsStripWithOrWithoutSkippingForKeptCells) {
    const BaseSlotBalance balance{.Reels = {3}, .ReelMap = {{5, 6, 7, 8}}};
    // Takes either generator through the base type, so the call to `Generate` shows how the two
    // kinds differ.
    const auto refill = [](BaseReelGenerator&& generator) {
        ReelMatrix reels;
        ReelMatrix locks;
        generator.SetReelsPositions(std::vector{3}, true);
        generator.Generate(reels, locks, {});
        // From position 3 the strip gives 8, wraps to 5 and goes on to 6, which leaves it at
        // position 2, icon 7.
        EXPECT_EQ(reels, (ReelMatrix{{6, 5, 8}}));
        EXPECT_THAT(generator.ReelMapPos(), ElementsAre(2));

        // `locks` was empty before the first `Generate`, which must have given it the shape of the
        // window, since `At` throws outside the grid.
        locks.At(0, 2) = 1;
        generator.Generate(reels, locks, {});
        return reels;
    };

    // The first generator leaves the strip alone for the kept 8, so 7 and 8 follow. The second
    // lets the kept cell use up 7, so 8 and 5 follow.
    EXPECT_EQ(refill(BlowIconsReelGenerator(balance)), (ReelMatrix{{8, 7, 8}}));
    EXPECT_EQ(refill(BaseReelGenerator(balance)), (ReelMatrix{{5, 8, 8}}));
}

/// Five reels of one row. 7 is a wild for 1 only, and 8 a wild for 2 and 7; 9 is a scatter.
BaseSlotBalance OneRowMachine() {
    // A line pay is found by reels minus count: for icon 1, five in a row pay 500 and two pay 5,
    // and a single one lies beyond the list.
    return {.Reels = {1, 1, 1, 1, 1},
            .Paytable =
                {{0, {900, 90, 9}}, {1, {500, 250, 50, 5}}, {2, {40, 20, 10}}, {8, {80, 8, 3}}, {9, {50, 10, 2, 0, 0}}},
            .PaylineMap = {{0, 0, 0, 0, 0}},
            .AdditionalConfig = {.SpecialIcons = {.WildIconsMap = {{7, {1}}, {8, {2, 7}}},
                                                  .ScatterIcons = {9},
                                                  .BonusIcons = {101},
                                                  .FreespinIcons = {.List = {110}}}}};
}

TEST(Paylines, ARunIsReadFromTheLeftThroughItsWilds) {
    const BaseSlotBalance balance = OneRowMachine();
    const BaseLinesCalculator calculator(balance, {kUniversalWildIcon});
    // 0 stands in for ordinary icons but not for 101, where the run ends. Leading wilds take on
    // the icon that follows, even when they would pay more alone: 0, 0, 0, 0, 2 is five 2s for 40,
    // not four 0s for 90.
    const std::pair<std::array<int, 5>, const char*> cases[] = {
        {{7, 7, 1, 1, 2}, "icon:1 count:4 win:250"}, {{1, 1, 2, 1, 1}, "icon:1 count:2 win:5"},
        {{1, 8, 1, 1, 1}, "icon:1 count:1 win:0"},   {{2, 0, 8, 2, 1}, "icon:2 count:4 win:20"},
        {{0, 0, 0, 0, 0}, "icon:0 count:5 win:900"}, {{0, 0, 0, 0, 2}, "icon:2 count:5 win:40"},
        {{0, 7, 8, 1, 1}, "icon:8 count:3 win:3"},   {{8, 7, 2, 2, 2}, "icon:8 count:1 win:0"},
        {{0, 0, 0, 101, 0}, "icon:0 count:3 win:9"}, {{110, 1, 1, 1, 1}, "icon:-1 count:0 win:0"},
    };
    for (const auto& [row, run] : cases) {
        const ReelMatrix window{{row[0]}, {row[1]}, {row[2]}, {row[3]}, {row[4]}};
        // `CalculateLine` also returns runs that pay nothing, so the losing rows can be checked as
        // well.
        EXPECT_EQ(calculator.CalculateLine(window, 0, {}).ToString(), std::string("0 [0,0,0,0,0] ") + run);
    }
}

TEST(Paylines, APayArrayRunsFromTheLongestRunDown) {
    const BaseSlotBalance balance = OneRowMachine();
    const BaseLinesCalculator calculator(balance, {});

    std::vector<int64_t> pays;
    for (int count = 5; count >= 1; --count) pays.push_back(calculator.GetPayout(1, count, false));

    EXPECT_THAT(pays, ElementsAre(500, 250, 50, 5, 0));
}

TEST(Paylines, ALockedReelIsSkippedButTheWinMatrixIgnoresThat) {
    const BaseSlotBalance balance = OneRowMachine();
    const std::vector locked{0, 1, 0, 0, 0};

    // The run passes over the locked second reel and counts three 1s on reels 0, 2 and 3, for 50.
    // The win matrix marks as many reels from the left, 0 to 2, and so includes the locked one.
    const auto result = BaseLinesCalculator(balance, {}).Calculate({{1}, {-1}, {1}, {1}, {2}}, {.LockedReels = locked});

    EXPECT_EQ(result.TotalWin, 50);
    EXPECT_EQ(result.WinMatrix, (ReelMatrix{{1}, {1}, {1}, {0}, {0}}));
}

TEST(Paylines, NothingWinsForScattersOrOutsideTheWindow) {
    BaseSlotBalance balance = OneRowMachine();
    const BaseLinesCalculator calculator(balance, {});

    // Icon 9 has pays, but they belong to the scatter count and not to a line.
    EXPECT_THAT(calculator.Calculate({{9}, {9}, {9}, {9}, {9}}, {}).Lines, testing::IsEmpty());
    EXPECT_THAT(calculator.Calculate({{8}, {7}, {2}, {2}, {2}}, {}).Lines, testing::IsEmpty());
    // A line of five rows is not read in a window of three reels, although three 1s would pay 50.
    EXPECT_THAT(calculator.Calculate({{1}, {1}, {1}}, {}).Lines, testing::IsEmpty());
    // Row 1 does not exist on the fourth reel. The whole line is dropped, including the three 1s
    // before that point.
    balance.PaylineMap = {{0, 0, 0, 1, 0}};
    EXPECT_THAT(BaseLinesCalculator(balance, {}).Calculate({{1}, {1}, {1}, {1}, {1}}, {}).Lines, testing::IsEmpty());
}

/// The lines of a window share the runs over the cells where they begin; each line must still read as it does alone,
/// through wilds, feature icons, locked reels, rows beyond the window and lines that repeat another. A machine with
/// very many lines reads them one by one, and must agree as well.
TEST(Paylines, LinesThatBeginOnTheSameCellsReadAsEachDoesAlone) {
    BaseSlotBalance machine = OneRowMachine();
    machine.Reels = {3, 3, 3, 3, 3};
    machine.PaylineMap = {{0, 0, 0, 0, 0}, {0, 0, 1, 1, 1}, {0, 0, 0, 1, 2}, {1, 0, 0, 0, 0}, {1, 0, 2, 2, 2},
                          {2, 2, 2, 2, 2}, {2, 2, 1, 0, 0}, {0, 3, 0, 0, 0}, {1, 1, 1, 1, 1}, {1, 1, 0, 0, 0},
                          {0, 0, 0, 0, 0}, {3, 0, 0, 0, 0}, {0, 0, 0, 0, 1}};
    BaseSlotBalance manyLines = machine;
    // The 13 lines and 50 more copies of them make 663.
    for (int copy = 0; copy < 50; ++copy) {
        manyLines.PaylineMap.insert(manyLines.PaylineMap.end(), machine.PaylineMap.begin(), machine.PaylineMap.end());
    }
    // 0 and 1 are listed twice and so are drawn twice as often, which makes runs through wilds
    // more frequent.
    const int icons[] = {0, 0, 1, 1, 2, 7, 8, 9, 101, 110, kUniversalWildIcon};
    // A fixed seed, so that a failing window comes up again on the next run.
    Core::Xorshift32RandomGenerator stream(0x5eed);

    for (const BaseSlotBalance* balance : {&machine, &manyLines}) {
        const BaseLinesCalculator calculator(*balance, {kUniversalWildIcon});
        for (const std::vector<int>& locked : {std::vector<int>{}, {1, 0, 0, 0, 0}, {0, 1, 0, 1, 0}, {0, 0, 0, 0, 1}}) {
            const SpinMode mode{.LockedReels = locked};
            for (int window = 0; window < 300; ++window) {
                ReelMatrix reels;
                for (int reel = 0; reel < 5; ++reel) {
                    std::array<int, 3> cells{};
                    for (int& cell : cells) cell = icons[stream.Range(0, std::ssize(icons))];
                    reels.AddReel(cells);
                }

                std::vector<std::string> alone;
                ReelMatrix marked;
                marked.Create(reels, 0);
                for (int line = 0; line < std::ssize(balance->PaylineMap); ++line) {
                    const SlotPayline payline = calculator.CalculateLine(reels, line, mode);
                    // `CalculateLine` can report a win for a scatter, which `Calculate` leaves
                    // out, so the comparison has to drop it too.
                    if (payline.IconWin == 0 || calculator.IsScatterIcon(payline.Icon)) continue;
                    alone.push_back(payline.ToString());
                    marked.ApplyPos(1, payline.WinningRows());
                }
                const PaylinesResultModel result = calculator.Calculate(reels, mode);
                std::vector<std::string> together;
                for (const SlotPayline& payline : result.Lines) together.push_back(payline.ToString());
                // Compared as lists: the lines must also come in the order of the payline map.
                ASSERT_EQ(together, alone) << reels.ToString();
                ASSERT_EQ(result.WinMatrix, marked) << reels.ToString();
            }
        }
    }
}

TEST(Rewards, ScattersPayByTheirNumberAnywhere) {
    const BaseSlotBalance balance = OneRowMachine();
    const ScatterIconsRewardCalculator calculator(balance);

    EXPECT_EQ(calculator.Calculate({{9}, {1}, {9}, {1}, {9}}, false, kBet).TotalWin, 200);
    // Seven scatters are more than the list has entries, and the first entry, 50, is paid.
    EXPECT_EQ(calculator.Calculate({{9, 9}, {9, 9}, {9}, {9}, {9}}, false, kBet).TotalWin, 5000);

    // A lone scatter wins nothing, yet it is still reported with its cell, reel 3 and row 1.
    const BaseSlotReward lone = calculator.Calculate({{1}, {1}, {1}, {1, 9}, {1}}, false, kBet);
    EXPECT_EQ(lone.TotalWin, 0);
    ASSERT_EQ(lone.Icons.size(), 1);
    EXPECT_THAT(lone.Icons[0].Positions, testing::ElementsAreArray(Cells{{3, 1}}));
}

TEST(Rewards, TwoScattersAreListedInTheOrderInWhichTheyAreMet) {
    BaseSlotBalance balance = OneRowMachine();
    // 9 is configured first, but 2 is met first in the window and heads the result.
    balance.AdditionalConfig.SpecialIcons.ScatterIcons = {9, 2};

    const BaseSlotReward reward =
        ScatterIconsRewardCalculator(balance).Calculate({{1}, {2}, {9}, {2}, {9}}, false, kBet);

    ASSERT_EQ(reward.Icons.size(), 2);
    EXPECT_EQ(reward.Icons[0].IconId, 2);
    // Scatter pays are counted from the end of the icon's own list, not by the number of reels.
    // Two 2s reach 20 in {40, 20, 10}; two 9s reach a 0 in {50, 10, 2, 0, 0}.
    EXPECT_EQ(reward.Icons[0].Win, 20 * kBet);
    EXPECT_THAT(reward.Icons[1].Positions, testing::ElementsAreArray(Cells{{2, 0}, {4, 0}}));
    EXPECT_EQ(reward.TotalWin, 20 * kBet);
}

TEST(Rewards, ThePrizeMachinePaysItsMiddleRowAndCountsOnlyCoins) {
    const auto balance = Engine::FromJson<BaseSlotBalance>(Engine::Json::parse(R"({"Reels":[3,3,3],"AdditionalConfig":
        {"Rewards":{"MiniSlotRewardCalculator":{"1100":{"Type":"Coins","Win":"100K"},"25":{"Type":"Gems","Win":"5"}}}}})"));

    // The middle row reads 25, 1100, 1100; the 1100s above and below it do not count.
    const BaseSlotReward reward =
        MiniSlotRewardCalculator(balance).Calculate({{1100, 25, 1100}, {25, 1100, 3}, {3, 1100, 3}}, false, kBet);

    // Two prizes of 100K, not multiplied by the bet. The 5 gems are listed among the icons but
    // left out of the total.
    EXPECT_EQ(reward.TotalWin, 200'000);
    ASSERT_EQ(reward.Icons.size(), 2);
    EXPECT_EQ(reward.Icons[0].RewardType, Core::RewardType::Gems);
    EXPECT_EQ(reward.Icons[0].Win, 5);

    const BaseSlotBalance withoutPrizes = OneRowMachine();
    const ReelMatrix window{{1, 1, 1}, {2, 2, 2}, {9, 9, 9}, {0, 0, 0}, {8, 8, 8}};
    EXPECT_THAT(MiniSlotRewardCalculator(withoutPrizes).Calculate(window, false, kBet).Icons, testing::IsEmpty());
}

TEST(SpinResults, RewardsAreKeptOnceForEachCalculator) {
    SpinStepModel step{.Payout = 100};
    EXPECT_EQ(step.Rewards.ToString(), "{}");
    step.Rewards.Add<ScatterIconsRewardCalculator>({20});
    step.Rewards.Add<MiniSlotRewardCalculator>({5});

    EXPECT_EQ(step.GetTotalPayout(), 125);
    // A second reward of the same calculator is refused, not added to the first.
    EXPECT_THROW(step.Rewards.Add<MiniSlotRewardCalculator>({}), std::invalid_argument);
    EXPECT_TRUE(step.Rewards.Remove<ScatterIconsRewardCalculator>());
    EXPECT_EQ(step.Rewards.GetReward<ScatterIconsRewardCalculator>(), nullptr);
    EXPECT_EQ(step.Rewards.ToString(), R"({"MiniSlotRewardCalculator": {"TotalWin":5,"Icons":[]}})");
}

TEST(SpinResults, TheIconMapListsCellsInTheOrderOfFirstSight) {
    // The second argument makes 5 count as 7 too, so the 5 at reel 1, row 0 is found among the 7s.
    const IconsMapModel map({{3, 7}, {5, 3}}, {{5, 7}});

    // The 3s come first because 3 is seen first, whatever the order of the icons asked for.
    EXPECT_EQ(map.Cells(std::vector{7, 3}), (Cells{{0, 0}, {1, 1}, {0, 1}, {1, 0}}));
    // With no icons asked for, "all" holds and "any" does not.
    EXPECT_TRUE(map.ContainsAllKeys({}));
    EXPECT_FALSE(map.ContainsAnyKey({}));
}

TEST(SpinResults, TheIconMapTellsApartIconsThatAreSixtyFourApart) {
    // 101 and 37, 110 and 46: the feature icons beside the ordinary ones that a quick test of a window might confuse.
    IconsMapModel map({{101, 37}, {37, 0}}, {{37, 165}});
    // An icon added by hand, below zero and on a cell that already holds 0.
    map.Add(-1, {1, 1});

    for (const auto& [icon, count] : std::vector<std::pair<int, int>>{
             {101, 1}, {37, 2}, {165, 2}, {0, 1}, {-1, 1}, {63, 0}, {110, 0}, {46, 0}, {229, 0}, {-65, 0}}) {
        EXPECT_EQ(map.Count(icon), count) << icon;
        EXPECT_EQ(map.ContainsKey(icon), count > 0) << icon;
        EXPECT_EQ(std::ssize(map.Cells(icon)), count) << icon;
    }
    map.Reset(ReelMatrix{{46}});
    EXPECT_FALSE(map.ContainsKey(101));
    // 110 is 64 above the 46 now in the map, and -1 was added before the reset; neither may be
    // found.
    EXPECT_FALSE(map.ContainsAnyKey(std::vector{110, -1}));
    EXPECT_TRUE(map.ContainsAllKeys(std::vector{46}));
}

TEST(SpinResults, AGridTakesTheShapeAndCellsOfWhatItIsGiven) {
    const ReelMatrix small{{1, 2}, {3}};
    const ReelMatrix wide{{4, 5, 6}, {7, 8}, {9}};
    const std::vector<int> many(40, 5);
    // 41 cells in two reels.
    ReelMatrix built;  // beyond the cells kept in place
    built.AddReel(many);
    built.AddReel(std::vector{6});
    const ReelMatrix& large = built;

    // Every pair is tried, a grid onto its own shape included, so that assignment has to change
    // between small and large storage in both directions.
    for (const ReelMatrix* from : {&small, &wide, &large}) {
        for (const ReelMatrix* to : {&small, &wide, &large}) {
            ReelMatrix copied = *to;
            copied = *from;
            EXPECT_EQ(copied, *from);
            ReelMatrix moved = *to;
            ReelMatrix source = *from;
            moved = std::move(source);
            EXPECT_EQ(moved, *from);
            // What the target held before `Create` must not show in the result.
            EXPECT_EQ(ReelMatrix(*to).Create(*from, 1), ReelMatrix(*from).Create(*from, 1));
            EXPECT_EQ(ReelMatrix(*to).Create(std::vector{2, 1}, 0).ToString(), "{00}\n{0}");
            EXPECT_EQ(copied.HasShape(std::vector{2, 1}), from == &small);
        }
    }
    EXPECT_FALSE(small.HasShape(std::vector{2, -1}));
    // A grid without reels is not the same as one reel without rows.
    EXPECT_FALSE(ReelMatrix{}.HasShape(std::vector{0}));
    EXPECT_TRUE(ReelMatrix().Create(std::vector{0, 2}, 0).HasShape(std::vector{0, 2}));
}

TEST(SpinResults, AGridIgnoresMarksOutsideItButRefusesReads) {
    ReelMatrix grid{{0, 0, 0}, {0}};

    // The first call marks rows 0, 3 and -1 of reel 0, of which only row 0 exists. The second
    // takes one row for each reel: row 1 fits reel 0, is outside reel 1, and there is no reel 2.
    grid.ApplyPos(1, 0, std::vector{0, 3, -1}).ApplyPos(2, std::vector{1, 1, 0});

    // A reel is printed from its last row to its first, so the marks 1, 2, 0 read 021.
    EXPECT_EQ(grid.ToString(), "{021}\n{0}");
    EXPECT_THROW(grid.At(0, 3), std::out_of_range);
    EXPECT_THROW(grid[2], std::out_of_range);
}

}  // namespace
}  // namespace SlotsEngine
