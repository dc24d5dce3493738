/*
 * Offers the simulator as a command line with one subcommand for each kind of run. Every
 * subcommand binds its options to a struct in main, and all of them share one string for the input
 * path. Parsing fills these first; main then sees which command was given, reads the machine or
 * the journey data, and prints the result to standard output. Exceptions from that work end in one
 * handler, which reports them with the input path and gives a failing exit code.
 */
#include <algorithm>
#include <iostream>
#include <thread>

#include <CLI/CLI.hpp>

#include "engine/base/Random.h"
#include "slot-sim/JourneyReport.h"
#include "slot-sim/PrizeReport.h"
#include "slot-sim/ReturnReport.h"
#include "slot-sim/Trace.h"

namespace {

using namespace SlotSim;

/// Far above any bet of the game, and low enough for every win to fit 64 bits.
constexpr int64_t kLargestBet = 10'000'000'000;
// Also keeps the count exact in ReturnReport, which holds its spins as a double: 10^12 is far
// below 2^53, about 9 * 10^15, up to which a double holds every whole number.
constexpr int64_t kMostSpins = 1'000'000'000'000;
constexpr int kMostThreads = 1024;

struct ReturnOptions {
    int64_t Spins = 1'000'000;
    uint64_t Run = 1;
    // Empty stands for the machine's own bonus game, which PrintReturn then looks up.
    std::string Bonus;
    // hardware_concurrency may give 0 when the number is not known; the max turns that into one
    // thread.
    int Threads = static_cast<int>(std::max(1U, std::thread::hardware_concurrency()));
};

struct PrizeOptions {
    int64_t Plays = 1'000'000;
    uint64_t Run = 1;
    std::vector<int> LockedReels;
};

// Main unpacks this by position into journeys, run and threads. Journeys and Threads are both int,
// so swapping the two would still compile and mix them up.
struct JourneyOptions {
    int Journeys = 10'000;
    uint64_t Run = 1;
    int Threads = static_cast<int>(std::max(1U, std::thread::hardware_concurrency()));
};

// The keys are also the values that --bonus accepts, so an entry added here needs no change to the
// option.
const std::map<std::string, BonusGame> kBonusGames{{"none", BonusGame::None},
                                                   {"wheel", BonusGame::Wheel},
                                                   {"cards", BonusGame::Cards},
                                                   {"shooter", BonusGame::Shooter}};

// The option keeps a reference to `file` and fills it during parsing, so the string must still
// exist then. The commands can share it because a call names exactly one of them.
CLI::App* AddCommand(CLI::App& app, const char* name, const char* description, std::string& file) {
    CLI::App* const command = app.add_subcommand(name, description);
    command->add_option("balance", file, "A machine: one \"api/slots\" answer")->required()->check(CLI::ExistingFile);
    return command;
}

void AddOptions(CLI::App& command, TraceOptions& options) {
    command.add_option("--seed", options.Seed, "The state of the bet's stream, in hexadecimal")->required();
    command.add_option("--bet", options.Bet, "The bet of one line")
        ->required()
        ->check(CLI::Range(int64_t{1}, kLargestBet));
    command.add_option("--spins", options.Spins, "Spins to trace")
        ->required()
        ->check(CLI::Range(int64_t{0}, kMostSpins));
    command.add_flag("--free", options.IsFreespin, "Compute every spin as a free spin");
    // The list is one argument, split at its commas. Without allow_extra_args(false), a list
    // option goes on taking the arguments after it, so in "--locked 0,0,0,1,1 machine.json" it
    // would claim the path as well.
    command.add_option("--locked", options.LockedReels, "1 for each reel that stands still: 0,0,0,1,1")
        ->delimiter(',')
        ->allow_extra_args(false)
        ->check(CLI::Range(0, 1));
}

void AddOptions(CLI::App& command, ReturnOptions& options) {
    // At least 1, since the report divides by the number of spins; a trace, which divides by
    // nothing, may have 0.
    command.add_option("--spins", options.Spins, "Paid spins")
        ->capture_default_str()
        ->check(CLI::Range(int64_t{1}, kMostSpins));
    command.add_option("--run", options.Run, "Runs of the same number give the same figures")->capture_default_str();
    command.add_option("--bonus", options.Bonus, "The bonus game, if not the machine's own")
        ->check(CLI::IsMember(kBonusGames));
    command.add_option("--threads", options.Threads, "Threads that play at once; the figures are the same for any")
        ->capture_default_str()
        ->check(CLI::Range(1, kMostThreads));
}

void AddOptions(CLI::App& command, PrizeOptions& options) {
    command.add_option("--plays", options.Plays, "Plays, each a free spin and the respins it wins")
        ->capture_default_str()
        ->check(CLI::Range(int64_t{1}, kMostSpins));
    command.add_option("--run", options.Run, "Runs of the same number give the same figures")->capture_default_str();
    command.add_option("--locked", options.LockedReels, "1 for each reel that stands still: 0,0,0,1,1")
        ->delimiter(',')
        ->allow_extra_args(false)
        ->check(CLI::Range(0, 1));
}

void AddOptions(CLI::App& command, JourneyOptions& options) {
    command.add_option("--journeys", options.Journeys, "Journeys, each from the first mission")
        ->capture_default_str()
        ->check(CLI::Range(1, 100'000'000));
    command.add_option("--run", options.Run, "Runs of the same number give the same figures")->capture_default_str();
    command.add_option("--threads", options.Threads, "Threads that play at once; the figures are the same for any")
        ->capture_default_str()
        ->check(CLI::Range(1, kMostThreads));
}

void PrintReturn(const Balance& balance, const ReturnOptions& options) {
    // The check on --bonus lets through only keys of this map, so at() finds its entry.
    const BonusGame bonusGame = options.Bonus.empty() ? BonusGameOf(*balance) : kBonusGames.at(options.Bonus);
    std::cout << ReturnReport::Measure(balance, bonusGame, options.Spins, options.Run, options.Threads).ToString();
}

}  // namespace

int main(int argc, char** argv) {
    std::string file;
    TraceOptions traceOptions;
    ReturnOptions returnOptions;

    CLI::App app("Plays a slot machine with the game's own spin computation.");
    app.require_subcommand(1);
    CLI::App* const trace = AddCommand(app, "trace", "Print the spins that a stream gives, one a line", file);
    AddOptions(*trace, traceOptions);
    AddOptions(*AddCommand(app, "rtp", "Measure the return with all features", file), returnOptions);
    PrizeOptions prizeOptions;
    CLI::App* const prizes = AddCommand(app, "prizes", "Measure what a prize machine gives a play", file);
    AddOptions(*prizes, prizeOptions);
    JourneyOptions journeyOptions;
    CLI::App* const journey =
        app.add_subcommand("journey", "Play the whole journey of missions as a player who never buys");
    journey->add_option("data", file, "The server's data folder, with missions/ and slots/")
        ->required()
        ->check(CLI::ExistingDirectory);
    AddOptions(*journey, journeyOptions);
    // Returns from main at once on a wrong option or a call for help, so the code below can rely
    // on a parsed command.
    CLI11_PARSE(app, argc, argv);

    try {
        if (journey->parsed()) {
            const JourneyPlan plan = JourneyPlan::Read(file);
            const auto& [journeys, run, threads] = journeyOptions;
            std::cout << JourneyReport::Measure(plan, journeys, run, threads).ToString();
        } else if (trace->parsed()) {
            Trace(ReadBalance(file), traceOptions, std::cout);
        } else if (prizes->parsed()) {
            // PrizeReport is handed no run number, so the random source has to be seeded before it
            // is built.
            Engine::Random::Seed(prizeOptions.Run);
            std::cout << PrizeReport(ReadBalance(file), prizeOptions.Plays, prizeOptions.LockedReels).ToString();
        } else {
            // Only rtp is left here, as exactly one command is required. A further command needs a
            // branch of its own above, or it would run as rtp.
            PrintReturn(ReadBalance(file), returnOptions);
        }
        // Output is buffered, so a failed write, say to a full disk, may show only at the flush.
        // Without this check a cut-off result would still exit with success.
        if (!std::cout.flush()) throw std::runtime_error("the output could not be written");
    } catch (const std::exception& error) {
        std::cerr << "slot-sim: " << file << ": " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
