#pragma once

#include <cstdint>
#include <string>

#include "slot-sim/Simulator.h"

namespace SlotSim {

/// The figures of a run of paid spins.
class ReturnReport {
public:
    /// Plays that many rounds in one chain, with streams seeded from the engine's random source.
    ReturnReport(const Balance& balance, BonusGame bonusGame, int64_t spins);

    /// Plays that many rounds in chunks of `kChunkSpins`, each with streams of its own seeded from `run` and the
    /// chunk's place, on up to `threads` threads. The figures depend on `run` and `spins` alone, never on `threads`.
    static ReturnReport Measure(const Balance& balance, BonusGame bonusGame, int64_t spins, uint64_t run, int threads);
    static constexpr int64_t kChunkSpins = 20'000;

    /// The share of the bets that came back; 1 is all.
    double Return() const { return ShareOfBets(total_); }
    /// The standard deviation of one round's win, in bets.
    double Deviation() const;
    /// The true return lies within this of `Return()` in 19 runs of 20.
    double Margin() const;
    /// The share of paid spins that won coins, by themselves or through what they set off.
    double HitRate() const { return PerSpin(hits_); }
    /// The share of paid spins that start free spins or a bonus game.
    double FeatureRate() const { return PerSpin(static_cast<double>(spinsWithFeature_)); }

    std::string ToString() const;

private:
    /// No round played yet. Throws if the machine has no payline.
    ReturnReport(const Balance& balance, BonusGame bonusGame);

    void Play(Simulator& simulator, int64_t spins);
    void Add(const Round& round);
    /// Adds the figures of a later chunk.
    void Add(const ReturnReport& chunk);
    double PerSpin(double count) const { return count / spins_; }
    double ShareOfBets(double coins) const { return PerSpin(coins) / totalBet_; }
    std::string Frequency(int64_t count) const;

    double spins_ = 0;
    double totalBet_ = 1;
    double bigWin_ = 0;
    bool paysBonus_;

    // Coins
    double total_ = 0;
    double totalSquared_ = 0;
    double lines_ = 0;
    double furtherSteps_ = 0;
    double scatters_ = 0;
    double freespins_ = 0;
    double bonus_ = 0;
    double largest_ = 0;

    // Counts
    int64_t hits_ = 0;
    int64_t bigWins_ = 0;
    int64_t spinsWithSteps_ = 0;
    int64_t series_ = 0;
    int64_t freespinsPlayed_ = 0;
    int64_t bonusGames_ = 0;
    int64_t spinsWithFeature_ = 0;
};

}  // namespace SlotSim
