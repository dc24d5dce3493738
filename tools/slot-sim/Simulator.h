#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "slot-sim/Machine.h"
#include "slots/engine/spin/FeatureRules.h"

namespace SlotSim {

using SlotsEngine::BonusGame;
using SlotsEngine::BonusGameOf;

/// What the meteor shooter pays on average, in total bets: a player's skill, not a draw, decides it, so it is measured
/// by the shooter's tests, which fly it with a simple pilot over many plays (300 plays: 9.70, standard error 0.07).
inline constexpr double kShooterAverageWin = 9.70;

/// A seed for the stream of a run's `place`th chunk or journey that looks unrelated to its neighbours'.
uint64_t PlaceSeed(uint64_t run, size_t place);

/// Runs `play` for each place from 0 to `count` on up to `threads` threads, each with the engine's random source
/// seeded by `PlaceSeed`, so that what a place plays depends on neither the threads nor the other places. After a
/// failure no further place starts; once the threads are done, the failure of the first place that failed is thrown.
void PlayPlaces(size_t count, uint64_t run, int threads, const std::function<void(size_t place)>& play);

/// Hears every spin of a round as it is computed, the paid one first, then each free spin.
class SpinListener {
public:
    virtual void OnSpin(const SlotsEngine::BaseSpinResult& spin, bool isFreespin) = 0;

protected:
    ~SpinListener() = default;
};

/// One paid spin with all that it sets off. The amounts are coins at a bet of one a line.
struct Round {
    // What the paid spin itself won.
    int64_t Lines = 0;
    int64_t FurtherSteps = 0;
    int64_t Scatters = 0;

    /// The free-spin series, with its multiplier.
    int64_t Freespins = 0;
    /// Also the bonus games that a free spin started.
    int64_t Bonus = 0;

    bool HadFurtherSteps = false;
    int FreespinsPlayed = 0;
    int BonusGames = 0;

    int64_t SpinWin() const { return Lines + FurtherSteps + Scatters; }
    int64_t Total() const { return SpinWin() + Freespins + Bonus; }
};

/// Plays a machine and pays each win as the game does.
class Simulator {
public:
    /// Its streams are seeded from the engine's random source. Throws if the machine has no payline.
    Simulator(Balance balance, BonusGame bonusGame);

    int64_t TotalBet() const { return std::ssize(balance_->PaylineMap); }

    /// Throws if the configuration does not fit, or its free spins never end.
    Round PlayRound();

    /// The listener hears the spins of every later round; null hears none. It must outlive those rounds.
    void Listen(SpinListener* listener) { listener_ = listener; }

private:
    void PlayFreespins(int count, Round& round);
    void PlayBonusGame(const SlotsEngine::BaseSpinResult& spin, Round& round);
    /// Gives the win in total bets.
    int PlayCardGame(const SlotsEngine::BaseBonusBalance& table);
    Round WinOf(const SlotsEngine::BaseSpinResult& spin) const;
    bool EndsUnlimitedFreespins(const SlotsEngine::BaseSpinResult& spin) const;
    int CollectMeter(const SlotsEngine::BaseSpinResult& spin);

    Balance balance_;
    BonusGame bonusGame_;
    std::unique_ptr<SlotsEngine::SpinController> spin_;
    SlotsEngine::SeedGenerator freespinStreams_ = SlotsEngine::SeedGenerator::InMemory();
    SlotsEngine::SeedGenerator bonusStreams_ = SlotsEngine::SeedGenerator::InMemory();
    int meterPoints_ = 0;
    SpinListener* listener_ = nullptr;
};

}  // namespace SlotSim
