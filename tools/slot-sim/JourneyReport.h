#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "server/account/MissionConfig.h"
#include "slot-sim/Machine.h"

namespace SlotSim {

/// One mission of the journey with the machine and the bet of one line at which it is played.
struct JourneyMission {
    Core::MissionConfig Config;
    std::string SlotId;
    int64_t Bet = 0;  // coins on one line, the mission's top bet
};

/// The journey as the server's data lays it out: the new player's coins, and every planet's missions in order.
struct JourneyPlan {
    int64_t StartCoins = 0;
    std::vector<JourneyMission> Missions;
    std::map<std::string, Balance> Machines;

    /// Reads `new-user.json`, `planets.json`, `bets.json`, `missions/` and `slots/` of a server data folder. Throws if
    /// one is missing or does not fit the others.
    static JourneyPlan Read(const std::filesystem::path& folder);
};

/// How far many journeys got: a player who starts with the new player's coins, takes no gift or bonus, plays each
/// mission at its top bet even when nearly broke, and is paid each mission's coins. A journey ends where the coins no
/// longer pay a spin.
class JourneyReport {
public:
    /// Plays `journeys` journeys, each with streams of its own seeded from `run` and its place, on up to `threads`
    /// threads. The figures depend on `run` and `journeys` alone. The report reads the plan, which must outlive it.
    static JourneyReport Measure(const JourneyPlan& plan, int journeys, uint64_t run, int threads);

    /// The share of journeys that finished every mission; 1 is all.
    double Finished() const;

    std::string ToString() const;

    /// A timed mission's spins are played one every this many seconds: a spin with its landing and its wins.
    static constexpr int kSecondsASpin = 3;
    /// A mission not done after this many spins counts as not finished.
    static constexpr int kMostSpins = 20'000;

private:
    struct Journey {
        /// The spins of each mission reached; the last one may be unfinished.
        std::vector<int> Spins;
        std::vector<int64_t> StartCoins;
        bool IsFinished = false;
    };

    static Journey Play(const JourneyPlan& plan);

    const JourneyPlan* plan_ = nullptr;
    std::vector<Journey> journeys_;
};

}  // namespace SlotSim
