/*
 * Checks the slot simulator against answers found by other means: full enumeration of a small
 * machine, strips with a single outcome, and fixed bounds for the shipped machines. Small machines
 * are written as JSON laid over a common default, then handed to the reports on return, prizes and
 * journeys or to the trace of single spins. Where a figure draws from the engine's global random
 * stream, that stream is seeded first to make it repeatable; the threaded measurements take a run
 * number instead. Machines that cannot be simulated must end in an exception rather than a figure.
 */
#include <sstream>

#include <gmock/gmock.h>

#include "engine/base/Random.h"
#include "engine/content/Resources.h"
#include "engine/reflect/JsonMapping.h"
#include "slot-sim/JourneyReport.h"
#include "slot-sim/PrizeReport.h"
#include "slot-sim/ReturnReport.h"
#include "slot-sim/Trace.h"
#include "slots/engine/data/SlotConfigError.h"

namespace SlotSim {
namespace {

using SlotsEngine::BaseSlotBalance;

/// Three reels of one row and one line, changed by `changes`; free spins use the same strips unless they have their
/// own.
Balance Machine(const char* changes) {
    auto balance = std::make_shared<BaseSlotBalance>(BaseSlotBalance{.Reels = {1, 1, 1},
                                                                     .ReelsFreespins = {1, 1, 1},
                                                                     .PaylineMap = {{0, 0, 0}},
                                                                     .PaylineMapFreespins = {{0, 0, 0}}});
    // Reading over the filled balance keeps whatever the JSON leaves out. PrizeMachine relies on
    // this as well: it replaces Reels and PaylineMap and nothing else of the defaults above.
    Engine::FromJson(Engine::Json::parse(changes), *balance);
    // Must follow the reading of the JSON, when the paid strips are known. Paid strips that award
    // free spins then award them during free spins too, which the enumerated return below counts
    // on.
    if (balance->ReelMapFreespins.empty()) balance->ReelMapFreespins = balance->ReelMap;
    return balance;
}

// Seeds the global stream first, so that a figure depends on the machine and the number of spins,
// not on what was drawn before.
ReturnReport Measure(const Balance& machine, int spins) {
    Engine::Random::Seed(1);
    return {machine, BonusGameOf(*machine), spins};
}

TEST(SlotSim, AgreesWithTheEnumeratedReturnOfASmallMachine) {
    const Balance machine = Machine(R"({"SlotId":"1_Vivudar","Paytable":{"1":[8,1],"9":[20,2,0]},
        "ReelMap":[[1,1,9,101,110],[1,0,9,101,110],[1,2,9,101,110]],
        "AdditionalConfig":{"Bonus":{"Mult":[2,2,8,8],"EndCondition":[1,0,1,0]},"SpecialIcons":
            {"ScatterIcons":[9],"BonusIcons":[101],"FreespinIcons":{"List":[110],"Count":3}}}})");

    double coins = 0;
    double features = 0;  // the chance of the bonus, and that of free spins
    // Five stops on each of three reels make 125 equally likely spins.
    const double chance = 1.0 / (5 * 5 * 5);
    for (const int a : machine->ReelMap[0]) {
        for (const int b : machine->ReelMap[1]) {
            for (const int c : machine->ReelMap[2]) {
                const bool pair = a == 1 && (b == 1 || b == 0);
                const int scatters = (a == 9) + (b == 9) + (c == 9);
                // Icon 0 stands in for icon 1 on the second reel: 1,0,1 pays 8 as three alike, and
                // 1,0,9 pays 1 as two. The array is indexed by the number of scatters, so it runs
                // opposite to the paytable's [20,2,0]. Over all stops the line gives 48/125 and
                // the scatters 44/125, together 0.736.
                coins += chance * ((pair ? (c == 1 ? 8 : 1) : 0) + std::array{0, 0, 2, 20}[scatters]);
                // Three 110s come up on one spin in 125. So do three 101s, and the one figure of
                // 0.008 serves for both features.
                features += chance * (a == 110 && b == 110 && c == 110);
            }
        }
    }
    // The wheel draws 2, 2 or 8 until the one entry in three that ends it. An award is 6.5 spins on average, which may
    // win more, and the series' coins are multiplied by 3.5.
    const double wheel = features * (2 + 2 + 8);
    // A free spin can award more free spins with the same chance, so their number is a geometric
    // series: 0.008 * 6.5 = 0.052 from the paid spin, and 0.052 / 0.948, about 0.055, with all
    // that follow.
    const double freeSpins = features * 6.5 / (1 - features * 6.5);
    // The multiplier applies to a free spin's coins but not to its wheel. The sum is 0.736 + 0.096
    // + 0.055 * 2.672, about 0.979.
    const double exact = coins + wheel + freeSpins * (3.5 * coins + wheel);

    const ReturnReport report = Measure(machine, 250'000);

    EXPECT_NEAR(report.Return(), exact, 2 * report.Margin());
    // Keeps the check above meaningful, as a wide margin would let a wrong return pass.
    EXPECT_LT(report.Margin(), 0.02 * exact);
}

TEST(SlotSim, PaysEachMechanicAsTheGameDoes) {
    // Each strip has a single stop, so every spin comes out the same and the expected coins are
    // exact, not an average with a margin.
    const std::tuple<const char*, const char*, double> cases[] = {
        {"locked win lines pay their last step only",
         R"({"Paytable":{"1":[6]},"ReelMap":[[1],[1],[1]],"FreespinCount":[0],
             "AdditionalConfig":{"SpecialMechanics":["LockWinLines"]}})",
         6},
        {"unlimited free spins end with the spin that shows the icon",
         R"({"Paytable":{"1":[0,4]},"ReelMap":[[110],[2],[3]],"ReelMapFreespins":[[1],[1],[109]],"AdditionalConfig":
             {"SpecialMechanics":["DisableUnlimFS"],"SpecialIcons":{"FreespinIcons":{"List":[110],"DisableIcons":[109]}}}})",
         4},
        // Each paid spin blows 49 cells, so 80 spins fill the meter 49 times, for two free spins of 40 coins each.
        {"the meter carries its points over",
         R"({"Paytable":{"1":[40]},"ReelMap":[[112],[2],[3]],"ReelMapFreespins":[[1],[1],[1]],"FreespinCount":[2],
             "AdditionalConfig":{"SpecialMechanics":["BlowAxis"],"SpecialIcons":{"BlowAxis_Vert":[112]}}})",
         49},
    };
    // The number of spins matters to the meter's case: 49 fills of two free spins at 40 coins are
    // 3920 coins, which is 49 a spin over just these 80. Another count could leave the meter
    // partly filled and change the figure.
    for (const auto& [behaviour, changes, coinsASpin] : cases) {
        EXPECT_DOUBLE_EQ(Measure(Machine(changes), 80).Return(), coinsASpin) << behaviour;
    }
}

TEST(SlotSim, ReportsFreeSpinsThatNeverEnd) {
    // One icon is enough for an award, and Machine copies these strips to the free spins, so each
    // free spin awards another. The simulator has to give up with an error instead of looping.
    const Balance machine = Machine(R"({"ReelMap":[[110],[2],[3]],
        "AdditionalConfig":{"SpecialIcons":{"FreespinIcons":{"List":[110],"Count":1}}}})");
    EXPECT_THROW(Measure(machine, 1), SlotsEngine::SlotConfigError);
}

TEST(SlotSim, TracesSpinsFromASeedThatCanBeRepeated) {
    const Balance machine = Machine(R"({"Paytable":{"1":[0,3],"9":[2]},"ReelMap":[[1],[1],[4,9]],
        "AdditionalConfig":{"SpecialIcons":{"ScatterIcons":[9]},"Rewards":{"ScatterIconsRewardCalculator":{}}}})");
    std::ostringstream out;

    Trace(machine, {.Seed = "1", .Bet = 10}, out);

    // Two 1s pay 3 times the bet of 10, and the single scatter adds 2 times the bet as a reward
    // apart from the payout. The seed in the line differs from the one passed in, as it is the
    // stream's state with the spin.
    EXPECT_EQ(out.str(), R"({"Steps":[{"Reels":[[1],[1],[9]],"Payout":30,"Paylines":[[0,1,2,3]],"LockedIcons":null,)"
                         R"("Reward":20}],"HasBonus":false,"Freespins":0,"Seed":"9dcca8c5"})"
                         "\n");
    // Refused are zero, text that is not hexadecimal, and nine digits where a state has eight.
    for (const char* seed : {"0", "xyz", "123456789"}) {
        EXPECT_THROW(Trace(machine, {.Seed = seed}, out), std::invalid_argument) << seed;
    }
}

TEST(SlotSim, TracesFreeSpinsOnLockedReelsAndRefusesWhatDoesNotFit) {
    const Balance machine = Machine(R"({"ReelMap":[[1],[1],[1]],"ReelMapFreespins":[[2],[2],[2]]})");
    std::ostringstream out;

    // The list has a flag for each reel. The third is locked and shows -1 in place of an icon,
    // while the 2s prove that the free spins' strips were used.
    Trace(machine, {.Seed = "1", .IsFreespin = true, .LockedReels = {0, 0, 1}}, out);

    EXPECT_THAT(out.str(), testing::StartsWith(R"({"Steps":[{"Reels":[[2],[2],[-1]],)"));
    // A list shorter or longer than the machine's three reels is refused, not padded or cut.
    for (const std::vector<int>& locked : {std::vector{0, 1}, std::vector{0, 0, 0, 1}}) {
        EXPECT_THROW(Trace(machine, {.Seed = "1", .LockedReels = locked}, out), std::invalid_argument);
    }
    const Balance jackpot = Machine(R"({"ReelMap":[[1],[1],[1]],"AdditionalConfig":{"Rewards":{"Jackpot":{}}}})");
    EXPECT_THROW(Trace(jackpot, {.Seed = "1"}, out), SlotsEngine::SlotConfigError);
}

/// Three reels of three rows whose middle row pays the prizes of `strips`.
Balance PrizeMachine(const std::string& strips) {
    const std::string prizes = R"({"120":{"Type":"Coins","Win":"20K"},"1100":{"Type":"Coins","Win":"100K"},
        "25":{"Type":"Gems","Win":"5"},"210":{"Type":"Gems","Win":"10"},"31":{"Type":"Respin","Win":"1"},
        "42":{"Type":"Multiply","Win":"2"},"43":{"Type":"Multiply","Win":"3"}})";
    // The text is a temporary that lives until the end of this statement, which is long enough
    // because Machine parses it before returning.
    return Machine(("{\"Reels\":[3,3,3],\"PaylineMap\":[[1,1,1]],\"ReelMap\":" + strips +
                    ",\"AdditionalConfig\":{\"Rewards\":{\"MiniSlotRewardCalculator\":" + prizes + "}}}")
                       .c_str());
}

TEST(SlotSim, PaysAPrizeMachinesMiddleRowWithItsMultipliersAddedUp) {
    struct Case {
        const char* Strips;
        double Coins, Gems;
    };
    // Multipliers add up before they apply: 100K * (2 + 3) is 500K, where multiplying them in turn
    // would give 600K. In the second case (5 + 10) * 3 is 45 gems. Icon 7 has no prize, and
    // without a multiplier the prizes stand as they are.
    for (const auto& [strips, coins, gems] : {Case{"[[1100,1100,1100],[42,42,42],[43,43,43]]", 500'000, 0},
                                              {"[[25,25,25],[210,210,210],[43,43,43]]", 0, 45},
                                              {"[[1100,1100,1100],[25,25,25],[7,7,7]]", 100'000, 5}}) {
        Engine::Random::Seed(1);
        const PrizeReport report(PrizeMachine(strips), 50, {});
        EXPECT_EQ(report.CoinsPerPlay(), coins) << strips;
        EXPECT_EQ(report.GemsPerPlay(), gems) << strips;
        EXPECT_EQ(report.SpinsPerPlay(), 1) << strips;
    }
}

TEST(SlotSim, ChainsAPrizeMachinesRespinsIntoOnePlayOnOpenReelsOnly) {
    Engine::Random::Seed(1);
    // A respin on one stop of three: 1.5 spins a play, each paying 20K on the other reels and on the first reel when it
    // shows no respin.
    const PrizeReport respins(PrizeMachine("[[31,120,120],[120,120,120],[120,120,120]]"), 200'000, {});
    // With one chance in three of another spin, a play lasts 1 / (1 - 1/3) spins. The coins below
    // come to 1.5 * 53,333, or 80,000.
    EXPECT_NEAR(respins.SpinsPerPlay(), 1.5, 0.01);
    EXPECT_NEAR(respins.CoinsPerPlay(), 1.5 * (40'000 + 20'000 * 2.0 / 3), 1'500);
    // Locking the last two reels takes their 20K each out of the play.
    const PrizeReport locked(PrizeMachine("[[1100,1100,1100],[120,120,120],[120,120,120]]"), 10, {0, 1, 1});
    EXPECT_EQ(locked.CoinsPerPlay(), 100'000);

    // In turn: respins that never end, a lock list too short for the reels, and a machine with no
    // prize table.
    EXPECT_THROW(PrizeReport(PrizeMachine("[[31,31,31],[1,1,1],[1,1,1]]"), 1, {}), SlotsEngine::SlotConfigError);
    EXPECT_THROW(PrizeReport(PrizeMachine("[[1,1,1],[1,1,1],[1,1,1]]"), 1, {0, 1}), std::invalid_argument);
    EXPECT_THROW(PrizeReport(Machine(R"({"ReelMap":[[1],[1],[1]]})"), 1, {}), SlotsEngine::SlotConfigError);
}

TEST(SlotSim, GivesTheSameFiguresOnAnyNumberOfThreadsAndOthersForAnotherRun) {
    const Balance machine = ReadBalance(Engine::BuiltContentDir() / "server/slots/1_Vivudar.json");
    // Two full chunks and a part, so that the threads finish out of order.
    const int64_t spins = 2 * ReturnReport::kChunkSpins + 7'000;
    const auto measure = [&](uint64_t run, int threads, uint64_t engineSeed) {
        Engine::Random::Seed(engineSeed);  // which the chunks do not draw from
        return ReturnReport::Measure(machine, BonusGameOf(*machine), spins, run, threads);
    };

    // The two runs differ in threads and in the engine's seed, so equal results show that neither
    // has an influence.
    const ReturnReport alone = measure(3, 1, 1);
    const ReturnReport shared = measure(3, 4, 2);

    EXPECT_EQ(shared.ToString(), alone.ToString());
    // Compared for exact equality, so the chunks' sums must be joined in a way that does not
    // depend on which thread finishes first.
    EXPECT_EQ(shared.Return(), alone.Return());
    EXPECT_EQ(shared.Deviation(), alone.Deviation());
    EXPECT_THAT(alone.ToString(), testing::StartsWith("paid spins: 47000\n"));
    EXPECT_NE(measure(4, 4, 1).Return(), alone.Return());
}

TEST(SlotSim, PlaysAJourneyUntilItsCoinsNoLongerPayASpinAndPaysEachMissionsReward) {
    // A free-bet mission of three spins, then ten paid ones at one coin, on a machine that never wins.
    const auto plan = [](int64_t coins, int64_t reward) {
        JourneyPlan plan{.StartCoins = coins, .Machines = {{"Loss", Machine(R"({"ReelMap":[[1],[2],[3]]})")}}};
        plan.Missions.push_back({.Config = {.Type = "FreeMaxBetNTimes", .Number = 1, .Value1 = 3, .Coins = reward},
                                 .SlotId = "Loss",
                                 .Bet = 1});
        plan.Missions.push_back(
            {.Config = {.Type = "DoNSpins", .Number = 2, .Value1 = 10}, .SlotId = "Loss", .Bet = 1});
        return plan;
    };
    // The free mission costs nothing, so ten coins just cover the ten paid spins and nine fall one
    // short. A reward of one coin from the first mission makes up for it, provided it is paid
    // before the second begins.
    const std::tuple<int64_t, int64_t, double> cases[] = {{10, 0, 1}, {9, 0, 0}, {9, 1, 1}};
    for (const auto& [coins, reward, finished] : cases) {
        const JourneyPlan journey = plan(coins, reward);
        EXPECT_EQ(JourneyReport::Measure(journey, 3, 1, 1).Finished(), finished) << coins << " coins, " << reward;
    }
}

TEST(SlotSim, RepeatsTheShippedJourneyOnAnyNumberOfThreadsAndMostPlayersFinishIt) {
    const JourneyPlan plan = JourneyPlan::Read(Engine::BuiltContentDir() / "server");
    ASSERT_FALSE(plan.Missions.empty());
    const JourneyReport alone = JourneyReport::Measure(plan, 200, 5, 1);
    EXPECT_EQ(JourneyReport::Measure(plan, 200, 5, 3).ToString(), alone.ToString());
    // docs/machines.md has the figures of 10,000 journeys; this catches a mission that has become much harder.
    EXPECT_GE(alone.Finished(), 0.9);
}

/// A short run, to catch a slip in a strip or a pay; docs/machines.md has the exact figures.
TEST(SlotSim, EveryPlanetsMachineIsTunedWithinItsBounds) {
    int planets = 0;
    for (const auto& file : std::filesystem::directory_iterator(Engine::BuiltContentDir() / "server/slots")) {
        const Balance machine = ReadBalance(file);
        if (machine->SlotId.starts_with("HourlyBonus_")) continue;
        ++planets;

        const ReturnReport report = Measure(machine, 60'000);
        // The run's own margin is added to the allowed 0.02, so that chance in a short run does
        // not fail a well-tuned machine.
        EXPECT_NEAR(report.Return(), 0.96, 0.02 + report.Margin()) << machine->SlotId;
        EXPECT_NEAR(report.HitRate(), 0.35, 0.10) << machine->SlotId;
        // The rate is features per spin; its inverse says that one comes every 60 to 120 spins.
        EXPECT_THAT(1 / report.FeatureRate(), testing::AllOf(testing::Ge(60), testing::Le(120))) << machine->SlotId;
    }
    // An empty directory would otherwise pass without a single check.
    EXPECT_GT(planets, 0);
}

TEST(SlotSim, EveryPlanetsMachineKeepsTheRulesOfItsData) {
    for (const auto& file : std::filesystem::directory_iterator(Engine::BuiltContentDir() / "server/slots")) {
        const Balance machine = ReadBalance(file);
        if (machine->SlotId.starts_with("HourlyBonus_")) continue;
        SCOPED_TRACE(machine->SlotId);
        const SlotsEngine::BaseAdditionalConfig& config = machine->AdditionalConfig;
        const auto isOn = [](const std::vector<std::vector<int>>& strips, const std::vector<int>& icons) {
            return std::ranges::any_of(
                strips, [&](const auto& strip) { return std::ranges::find_first_of(strip, icons) != strip.end(); });
        };
        EXPECT_EQ(machine->ReelsFreespins, machine->Reels);
        EXPECT_FALSE(isOn(machine->ReelMapFreespins, config.SpecialIcons.BonusIcons));

        // A spin of n steps awards the n-th entry, and every win has two steps at least.
        if (config.SpecialMechanics.BlowIcons() || config.SpecialMechanics.LockWinLines()) {
            // Guards the indexing below. A failure here leaves the whole test, so the machines
            // after this one go unchecked.
            ASSERT_GE(machine->FreespinsCount.size(), 2u);
            EXPECT_EQ(machine->FreespinsCount[0], 0);
            // Two steps are a single win, which must not award free spins; a longer chain may. The
            // icons are kept off the strips below, leaving the chain as the way to free spins.
            EXPECT_EQ(machine->FreespinsCount[1], 0);
            EXPECT_FALSE(isOn(machine->ReelMap, config.SpecialIcons.FreespinIcons.List));
            EXPECT_FALSE(isOn(machine->ReelMapFreespins, config.SpecialIcons.FreespinIcons.List));
        }
    }
    // The cards show a ladder that has no pairs of sectors for a wheel.
    EXPECT_EQ(BonusGameOf(*ReadBalance(Engine::BuiltContentDir() / "server/slots/3_Moon.json")), BonusGame::Cards);
    EXPECT_EQ(BonusGameOf(*ReadBalance(Engine::BuiltContentDir() / "server/slots/2_Service.json")), BonusGame::Wheel);
}

}  // namespace
}  // namespace SlotSim
