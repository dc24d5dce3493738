/*
 * Reads a plan of missions from server data, plays it through many times and prints how far the
 * journeys got. Play takes the missions in order with one running sum of coins, and attaches a
 * MissionCount to the machine's simulator for each. The count hears the spins of a round through
 * OnSpin first and gets the finished round through OnRound after that; both feed one counter,
 * which tells Play when to go on. Measure spreads the journeys over threads, each writing to its
 * own place, and ToString turns the results round to show them by mission.
 */
#include "slot-sim/JourneyReport.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/device/Files.h"
#include "engine/reflect/JsonMapping.h"
#include "features/missions/MissionModel.h"
#include "features/missions/types/CollectMissions.h"
#include "slot-sim/Simulator.h"
#include "slots/engine/data/SlotConfigError.h"
#include "util/text/StringUtils.h"

namespace SlotSim {
namespace {

using Engine::Json;
using namespace SlotsEngine;

/// The game's bets are kept in units of a thousand coins.
constexpr int64_t kCoinsPerBetUnit = 1000;

Json ReadJson(const std::filesystem::path& file) {
    return Json::parse(Engine::ReadFile(file));
}

bool IsOneOf(std::string_view type, std::initializer_list<std::string_view> types) {
    return std::ranges::find(types, type) != types.end();
}

// One line of five in any step is enough, respins and cascades included.
bool HasFiveInARow(const BaseSpinResult& spin) {
    return std::ranges::any_of(spin.Steps, [](const SpinStepModel& step) {
        return std::ranges::any_of(step.Paylines, [](const SlotPayline& line) { return line.IconsCount == 5; });
    });
}

/// Counts one mission's progress the way its type does in the game, from the spins and from what is paid when.
/// A paid spin's win is paid at its end, a free-spin series' win at the series' end, and a bonus game's win straight
/// into the wallet, which only the bonus game's own mission hears. The shown win grows step by step; in a series it
/// starts from what the series has won so far.
class MissionCount final : public SpinListener {
public:
    MissionCount(const JourneyMission& mission, const BaseSlotBalance& balance)
        : config_(mission.Config),
          bet_(mission.Bet),
          paysLastStepOnly_(balance.AdditionalConfig.SpecialMechanics.LockWinLines()) {
        // Only the collect missions need the game's own model, which knows the icon and how to
        // count it. The other types are counted from the configuration alone.
        if (config_.Type.starts_with("CollectNSymbols")) {
            collector_ = Missions::MissionModel::Create(config_, nullptr);
        }
    }

    bool IsFreeBet() const { return config_.Type.starts_with("Free"); }
    // The half makes the comparison of a whole count with a floating target robust: for a target
    // of 10, 9 is not above 9.5 but 10 is. A target of 0 is reached before the first spin.
    bool IsDone() const { return static_cast<double>(count_) > static_cast<double>(config_.Value1) - 0.5; }

    void OnSpin(const BaseSpinResult& spin, bool isFreespin) override {
        // Free spins take their time too. A target of 60 seconds is reached after 20 spins at 3
        // seconds each.
        if (config_.Type == "FreeMaxBetNSec") count_ += JourneyReport::kSecondsASpin;
        // The cast gives null when there is no collector, so other missions skip the loop.
        if (const auto* collector = dynamic_cast<const Missions::CollectMission*>(collector_.get())) {
            for (const SpinStepModel& step : spin.Steps) {
                if (step.IconMap.ContainsKey(collector->IconId())) {
                    // The second argument tells whether this is the spin's last step. It compares
                    // addresses, so the loop has to go by reference, not by copy.
                    count_ += collector->CountIn(step, &step == &spin.Steps.back());
                }
            }
        }
        // Has to see every free spin in order, because seriesWin_ carries the shown win from one
        // to the next.
        CountShownWin(spin, isFreespin);
        (isFreespin ? lastFreespin_ : paidSpin_) = Outcome{spin.GameState.HasBonus, HasFiveInARow(spin)};
    }

    /// After the paid spin and all that it set off. The amounts are at a bet of one a line.
    void OnRound(const Round& round) {
        const std::string& type = config_.Type;
        if (IsOneOf(type, {"DoNSpins", "DoMaxBetNTimes", "FreeMaxBetNTimes"})) ++count_;

        const bool hasSeries = round.FreespinsPlayed > 0;
        // With a spin win of 40, a series win of 100 and 2000 coins on a line, this adds 140 *
        // 2000 = 280000.
        if (type == "WinNCoins") count_ += (round.SpinWin() + round.Freespins) * bet_;
        if (type == "WinNCoinsOnFreeSpins" && hasSeries) count_ += round.Freespins * bet_;
        if (type == "WinNCoinsInBonusGame") count_ += round.Bonus * bet_;

        // Judged once a payment: the paid spin's, then the series', which looks at the last free spin.
        Judge(paidSpin_, round.SpinWin());
        // A round with a series is judged twice. If the paid spin wins nothing and the series
        // wins, a streak first falls to 0 and then stands at 1.
        if (hasSeries) Judge(lastFreespin_, round.Freespins);
        // The next series starts its shown win from nothing.
        seriesWin_ = 0;
    }

private:
    /// What an outcome mission looks at in a spin.
    struct Outcome {
        bool HasBonus = false;
        bool HasFiveInARow = false;
    };

    // A spin that won a bonus game is passed over: it neither adds to a streak nor breaks it.
    // FiveInARowNTimes only ever counts up, while the two "InRow" types start again after a miss.
    void Judge(const Outcome& spin, int64_t win) {
        if (spin.HasBonus) return;
        const std::string& type = config_.Type;
        if (type == "FiveInARowNTimes" && spin.HasFiveInARow) ++count_;
        // The win matters only to WinCombinationNTimesInRow; a five in a row is judged by the
        // lines alone.
        const bool isWon = type == "FiveInARowNTimesInRow" ? spin.HasFiveInARow : win != 0;
        if (!IsOneOf(type, {"FiveInARowNTimesInRow", "WinCombinationNTimesInRow"})) return;
        if (isWon) {
            ++count_;
        } else {
            Restart();
        }
    }

    /// A target once reached stays reached.
    void Restart() {
        // At 3 of 5 a miss goes back to 0, at 5 of 5 it changes nothing. This matters when the
        // paid spin reaches the target and the series judged right after it misses.
        if (!IsDone()) count_ = 0;
    }

    /// A respin mission adds the shown win each time that a further step changes it.
    void CountShownWin(const BaseSpinResult& spin, bool isFreespin) {
        const int64_t before = isFreespin ? seriesWin_ : 0;
        int64_t shown = before;
        for (const SpinStepModel& step : spin.Steps) {
            const bool isFirst = &step == &spin.Steps.front();
            const int64_t lines = step.Payout * bet_;
            const int64_t rewards = step.Rewards.TotalPayout() * bet_;
            // Take a paid spin whose steps pay 10, 0 and 20 at a bet of one. Normally the shown
            // win goes 10, 10, 30, and a respin mission gets 30: the whole shown win, not the
            // increase. With paysLastStepOnly_ it goes 10, 0, 20, and the mission gets 0 + 20.
            const int64_t next = paysLastStepOnly_ ? before + lines + rewards : shown + lines + rewards;
            if (config_.Type == "WinNCoinsOnRespin" && !isFirst && next != shown) count_ += next;
            shown = next;
        }
        if (isFreespin) seriesWin_ = shown;
    }

    Core::MissionConfig config_;
    int64_t bet_;
    bool paysLastStepOnly_;
    std::unique_ptr<Missions::MissionModel> collector_;
    int64_t count_ = 0;
    int64_t seriesWin_ = 0;
    Outcome paidSpin_;
    // Each free spin overwrites it, so OnRound finds the series' last one. After a round without a
    // series it is left over from an earlier one, hence the hasSeries check there.
    Outcome lastFreespin_;
};

// The value at the nearest rank, 0 for an empty list. For ten values, 0.5 gives place 5, the sixth
// smallest, and 0.95 gives place 9, the largest. The list is taken by value because nth_element
// reorders it.
int Percentile(std::vector<int> values, double share) {
    if (values.empty()) return 0;
    const auto place = static_cast<size_t>(share * static_cast<double>(values.size() - 1) + 0.5);
    std::ranges::nth_element(values, values.begin() + static_cast<std::ptrdiff_t>(place));
    return values[place];
}

std::string Coins(int64_t coins) {
    return Core::StringUtils::ToSmartNumber(static_cast<double>(coins));
}

}  // namespace

// The order of planets.json, and within a planet that of its mission file, becomes the order in
// which Play takes the missions.
JourneyPlan JourneyPlan::Read(const std::filesystem::path& folder) {
    JourneyPlan plan;
    plan.StartCoins = ReadJson(folder / "new-user.json").at("Coins").get<int64_t>();
    const Json bets = ReadJson(folder / "bets.json");
    for (const Json& planet : ReadJson(folder / "planets.json")) {
        const auto slotId = planet.at("Slot").get<std::string>();
        const Balance& balance = plan.Machines[slotId] = ReadBalance(folder / "slots" / (slotId + ".json"));
        const Json& slotBets = bets.at(slotId).at("Bets");
        // The total bet is the line bet times the number of paylines, so without any a spin would
        // cost nothing.
        if (balance->PaylineMap.empty()) throw SlotConfigError("{} has no payline", slotId);

        for (const Json& entry : ReadJson(folder / "missions" / (planet.at("Id").get<std::string>() + ".json"))) {
            JourneyMission mission{.Config = Engine::FromJson<Core::MissionConfig>(entry), .SlotId = slotId};
            // MissionCount compares types by name, so an unknown one would make no progress and
            // look like a mission that is too hard.
            if (!Missions::MissionModel::IsKnownType(mission.Config.Type)) {
                throw SlotConfigError("mission {} is of no known type", mission.Config.Number);
            }
            // MaxRate is a place in the slot's list of bets, and one past its end throws. A listed
            // bet of 5 becomes 5000 coins a line.
            mission.Bet = slotBets.at(static_cast<size_t>(mission.Config.MaxRate)).get<int64_t>() * kCoinsPerBetUnit;
            plan.Missions.push_back(std::move(mission));
        }
    }
    return plan;
}

JourneyReport::Journey JourneyReport::Play(const JourneyPlan& plan) {
    std::map<std::string, std::unique_ptr<Simulator>> machines;  // each keeps its meter from visit to visit
    Journey journey;
    int64_t coins = plan.StartCoins;
    for (const JourneyMission& mission : plan.Missions) {
        std::unique_ptr<Simulator>& machine = machines[mission.SlotId];
        const Balance& balance = plan.Machines.at(mission.SlotId);
        if (!machine) machine = std::make_unique<Simulator>(balance, BonusGameOf(*balance));

        MissionCount count(mission, *balance);
        // The simulator outlives this mission but `count` does not, so it is detached again once
        // the mission is done.
        machine->Listen(&count);
        const int64_t totalBet = mission.Bet * machine->TotalBet();
        journey.StartCoins.push_back(coins);
        // Added before the first spin, so a mission that the player reaches but cannot pay for
        // still has an entry, with 0 spins.
        int& spins = journey.Spins.emplace_back(0);
        while (!count.IsDone()) {
            // With a total bet of 20000, 19999 coins end the journey here, unless the mission's
            // bet is free. IsFinished is still false then.
            if (spins == kMostSpins || (!count.IsFreeBet() && coins < totalBet)) return journey;
            if (!count.IsFreeBet()) coins -= totalBet;
            ++spins;
            const Round round = machine->PlayRound();
            // The round's amounts are at a bet of one a line, so the line bet scales them, not the
            // total bet.
            coins += round.Total() * mission.Bet;
            count.OnRound(round);
        }
        machine->Listen(nullptr);
        coins += mission.Config.Coins;
    }
    journey.IsFinished = true;
    return journey;
}

JourneyReport JourneyReport::Measure(const JourneyPlan& plan, int journeys, uint64_t run, int threads) {
    JourneyReport report;
    report.plan_ = &plan;
    // Sized before the threads start, so that each journey is written to an element of its own and
    // the vector never moves.
    report.journeys_.resize(static_cast<size_t>(journeys));
    // The threads share these machines, so this has to stay ahead of PlayPlaces.
    for (const auto& [slotId, machine] : plan.Machines) machine->AdditionalConfig.SpecialMechanics.ReadAllFlags();
    PlayPlaces(report.journeys_.size(), run, threads, [&](size_t place) { report.journeys_[place] = Play(plan); });
    return report;
}

double JourneyReport::Finished() const {
    const auto finished = std::ranges::count_if(journeys_, &Journey::IsFinished);
    // No journeys give 0 instead of a division by zero.
    return journeys_.empty() ? 0 : static_cast<double>(finished) / static_cast<double>(journeys_.size());
}

std::string JourneyReport::ToString() const {
    std::vector<std::string> lines{
        fmt::format("journeys: {}, from {} coins", journeys_.size(), Coins(plan_->StartCoins)),
        fmt::format("finished: {:.2f}%", Finished() * 100),
        "mission  machine    bet a spin  spins: median  19 in 20  coins at its start: median  1 in 20  ended here",
    };
    for (size_t place = 0; place < plan_->Missions.size(); ++place) {
        const JourneyMission& mission = plan_->Missions[place];
        std::vector<int> spins;
        std::vector<int> startCoins;  // in thousands, which the percentiles need no finer
        int ended = 0;
        for (const Journey& journey : journeys_) {
            // This journey ended before it reached the mission.
            if (journey.Spins.size() <= place) continue;
            startCoins.push_back(static_cast<int>(journey.StartCoins[place] / 1000));
            // An unfinished journey ended in the last mission it reached. That one is counted as
            // ended, and its spins stay out of the percentiles because they are not what the
            // mission takes. Its starting coins are still included.
            const bool isLast = journey.Spins.size() == place + 1;
            isLast && !journey.IsFinished ? ++ended : (spins.push_back(journey.Spins[place]), 0);
        }
        const int64_t totalBet = mission.Bet * std::ssize(plan_->Machines.at(mission.SlotId)->PaylineMap);
        const std::string bet = mission.Config.Type.starts_with("Free") ? "free" : Coins(totalBet);
        // The spins are shown at their high end and the coins at their low end: about one journey
        // in 20 started the mission with no more than the last coin figure.
        lines.push_back(fmt::format("{:>7}  {:<10} {:>10}  {:>13}  {:>8}  {:>26}  {:>7}  {:>10}", mission.Config.Number,
                                    mission.SlotId, bet, Percentile(spins, 0.5), Percentile(spins, 0.95),
                                    Coins(int64_t{Percentile(startCoins, 0.5)} * 1000),
                                    Coins(int64_t{Percentile(startCoins, 0.05)} * 1000), ended));
    }
    return fmt::format("{}\n", fmt::join(lines, "\n"));
}

}  // namespace SlotSim
