/*
 * Estimates what share of the bets a machine pays back, and from which sources, by playing paid
 * spins. Measure cuts the spins into chunks that run on several threads, each with its own
 * simulator and report, and then adds the chunks up. Each round goes through Add once, and the
 * remaining methods derive shares, frequencies and the interval from the sums. Amounts are kept at
 * a bet of one a line and set against totalBet_ at the end.
 */
#include "slot-sim/ReturnReport.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include <fmt/format.h>

namespace SlotSim {
namespace {

/// The standard errors on each side of a 95 % interval.
constexpr double kIntervalWidth = 1.96;

std::string Percent(double share) {
    return fmt::format("{:.2f}%", share * 100);
}

}  // namespace

// Plays all the spins with one simulator on the calling thread, after the other constructor has
// set the bet.
ReturnReport::ReturnReport(const Balance& balance, BonusGame bonusGame, int64_t spins)
    : ReturnReport(balance, bonusGame) {
    Simulator simulator(balance, bonusGame);
    Play(simulator, spins);
}

// At one a line the total bet equals the number of paylines: 20 lines and a BigWinMult of 10 make
// a big win 200. bigWin_ is computed from totalBet_, so totalBet_ has to stay declared before it.
ReturnReport::ReturnReport(const Balance& balance, BonusGame bonusGame)
    : totalBet_(static_cast<double>(std::ssize(balance->PaylineMap))),
      bigWin_(balance->BigWinMult * totalBet_),
      paysBonus_(bonusGame != BonusGame::None) {}

ReturnReport ReturnReport::Measure(const Balance& balance, BonusGame bonusGame, int64_t spins, uint64_t run,
                                   int threads) {
    // Rounded up, so that a remainder gets a chunk of its own. With chunks of 1000, 2500 spins
    // would make three, the last of them playing 500.
    const auto chunks = static_cast<size_t>((spins + kChunkSpins - 1) / kChunkSpins);
    std::vector<std::optional<ReturnReport>> played(chunks);
    // The simulators on all threads share this balance, so the call has to come before they start.
    balance->AdditionalConfig.SpecialMechanics.ReadAllFlags();
    PlayPlaces(chunks, run, threads, [&](size_t chunk) {
        const int64_t first = static_cast<int64_t>(chunk) * kChunkSpins;
        Simulator simulator(balance, bonusGame);
        // Counted apart from the others, whose figures may share its cache lines.
        ReturnReport report(balance, bonusGame);
        report.Play(simulator, std::min(kChunkSpins, spins - first));
        played[chunk] = report;
    });

    ReturnReport report(balance, bonusGame);
    // Added in the order of the chunks, not in that of their finishing, because the rounding of
    // floating sums depends on the order.
    for (const std::optional<ReturnReport>& chunk : played) report.Add(*chunk);
    return report;
}

void ReturnReport::Play(Simulator& simulator, int64_t spins) {
    spins_ += static_cast<double>(spins);
    for (int64_t count = 0; count < spins; ++count) Add(simulator.PlayRound());
}

// Sums are added, but the largest win is the larger of the two. A figure that is left out here
// would be missing from what Measure returns.
void ReturnReport::Add(const ReturnReport& chunk) {
    spins_ += chunk.spins_;
    total_ += chunk.total_;
    totalSquared_ += chunk.totalSquared_;
    lines_ += chunk.lines_;
    furtherSteps_ += chunk.furtherSteps_;
    scatters_ += chunk.scatters_;
    freespins_ += chunk.freespins_;
    bonus_ += chunk.bonus_;
    largest_ = std::max(largest_, chunk.largest_);

    hits_ += chunk.hits_;
    bigWins_ += chunk.bigWins_;
    spinsWithSteps_ += chunk.spinsWithSteps_;
    series_ += chunk.series_;
    freespinsPlayed_ += chunk.freespinsPlayed_;
    bonusGames_ += chunk.bonusGames_;
    spinsWithFeature_ += chunk.spinsWithFeature_;
}

void ReturnReport::Add(const Round& round) {
    const auto win = static_cast<double>(round.Total());
    total_ += win;
    // The square is of the whole round, free spins and bonus games included, because the round is
    // the unit whose spread Deviation measures.
    totalSquared_ += win * win;
    lines_ += round.Lines;
    furtherSteps_ += round.FurtherSteps;
    scatters_ += round.Scatters;
    freespins_ += round.Freespins;
    bonus_ += round.Bonus;
    largest_ = std::max(largest_, win);

    hits_ += win > 0;
    // Only the paid spin's own win can be a big one; what a series or bonus game pays counts
    // towards hits_ but not here.
    bigWins_ += round.SpinWin() >= bigWin_;
    spinsWithSteps_ += round.HadFurtherSteps;
    series_ += round.FreespinsPlayed > 0;
    freespinsPlayed_ += round.FreespinsPlayed;
    bonusGames_ += round.BonusGames;
    // A round with both features counts once, so this can be less than series_ and bonusGames_
    // together.
    spinsWithFeature_ += round.FreespinsPlayed > 0 || round.BonusGames > 0;
}

// In units of the total bet. Rounding can push the variance of nearly equal wins below zero, hence
// the lower bound.
double ReturnReport::Deviation() const {
    const double variance = std::max(0.0, PerSpin(totalSquared_) - std::pow(PerSpin(total_), 2));
    return std::sqrt(variance) / totalBet_;
}

// A deviation of 5 bets over 10000 spins gives 1.96 * 5 / 100 = 0.098, or 9.8 points of return on
// each side.
double ReturnReport::Margin() const {
    return kIntervalWidth * Deviation() / std::sqrt(spins_);
}

std::string ReturnReport::Frequency(int64_t count) const {
    // 4 events in 250 spins read "1 in 62.5 spins"; none at all would divide by zero.
    return count == 0 ? "never" : fmt::format("1 in {:.1f} spins", spins_ / count);
}

std::string ReturnReport::ToString() const {
    const auto share = [&](double coins) { return Percent(ShareOfBets(coins)); };
    const std::string seriesLength =
        series_ == 0 ? "" : fmt::format(", {:.1f} spins a series", static_cast<double>(freespinsPlayed_) / series_);

    // The share of bonus games is replaced by "not simulated" only when some were won and no game
    // was chosen to play them, as a plain 0% would look like a result.
    const std::string lines[] = {
        fmt::format("paid spins: {:.0f}", spins_),
        fmt::format("return: {} (95% interval {} to {})", Percent(Return()), Percent(Return() - Margin()),
                    Percent(Return() + Margin())),
        "  lines of the first window: " + share(lines_),
        "  lines of respins and cascades: " + share(furtherSteps_),
        "  scatters and prizes: " + share(scatters_),
        "  free spins: " + share(freespins_),
        "  bonus games: " + (paysBonus_ || bonusGames_ == 0 ? share(bonus_) : "not simulated"),
        "hit rate: " + Percent(HitRate()),
        "respins or cascades: " + Frequency(spinsWithSteps_),
        "big wins: " + Frequency(bigWins_),
        "free spins: " + Frequency(series_) + seriesLength,
        "bonus games: " + Frequency(bonusGames_),
        "free spins or bonus: " + Frequency(spinsWithFeature_),
        fmt::format("largest win: {:.1f} times the bet", largest_ / totalBet_),
    };
    return fmt::format("{}\n", fmt::join(lines, "\n"));
}

}  // namespace SlotSim
