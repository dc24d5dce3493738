/*
 * Plays paid spins one at a time and sums up all that each sets off: its own steps, a bonus game,
 * and a free-spin series with the bonus games inside it. PlayRound drives this and passes one
 * Round by reference through the helpers, which add coins and counts to it. The meter points and
 * the random streams outlive a round, so a result can depend on the rounds before it. Separately,
 * PlayPlaces spreads numbered pieces of work over threads and seeds each by its number.
 */
#include "slot-sim/Simulator.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <exception>
#include <thread>
#include <vector>

#include "engine/base/Random.h"
#include "slots/engine/SlotConstants.h"
#include "slots/engine/data/SlotConfigError.h"
#include "slots/engine/spin/FeatureRules.h"

namespace SlotSim {
namespace {

using namespace SlotsEngine;

constexpr int kLongestSeries = 100'000;  // free spins

}  // namespace

// The finaliser of SplitMix64.
uint64_t PlaceSeed(uint64_t run, size_t place) {
    // The + 1 keeps run 0, place 0 from starting at z = 0, which each step below would map to 0
    // again. The sum and the products wrap modulo 2^64, as unsigned arithmetic does.
    uint64_t z = run + (place + 1) * 0x9e3779b97f4a7c15;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
    z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
    return z ^ (z >> 31);
}

void PlayPlaces(size_t count, uint64_t run, int threads, const std::function<void(size_t place)>& play) {
    // One slot a place lets the threads store failures without a lock, as no two write the same
    // element.
    std::vector<std::exception_ptr> failures(count);
    std::atomic<size_t> next = 0;
    std::atomic<bool> failed = false;
    const auto playPlaces = [&] {
        for (size_t place = next++; place < count && !failed; place = next++) {
            try {
                const Engine::Random::ThreadSource source(PlaceSeed(run, place));
                play(place);
            } catch (...) {
                // An exception that left a worker's function would end the process, so it is kept
                // here and thrown again on the caller's thread.
                failures[place] = std::current_exception();
                failed = true;
            }
        }
    };
    {
        // The end of this block joins the workers, so the failures are read only after the last
        // write to them.
        std::vector<std::jthread> workers;
        // Counts from 1 because the caller's thread plays too: 8 threads for 3 places start 2
        // workers, and 1 thread starts none.
        for (int64_t worker = 1; worker < std::min<int64_t>(threads, static_cast<int64_t>(count)); ++worker) {
            workers.emplace_back(playPlaces);
        }
        playPlaces();
    }
    for (const std::exception_ptr& failure : failures) {
        if (failure) std::rethrow_exception(failure);
    }
}

Simulator::Simulator(Balance balance, BonusGame bonusGame)
    : balance_(std::move(balance)), bonusGame_(bonusGame), spin_(MakeSpinController(balance_)) {
    if (TotalBet() == 0) throw SlotConfigError("PaylineMap lists no line, so there is no bet to return");
}

Round Simulator::PlayRound() {
    const BaseSpinResult spin = spin_->Compute({});
    if (listener_) listener_->OnSpin(spin, false);
    Round round = WinOf(spin);
    PlayBonusGame(spin, round);

    // Outside a series, the meter's award takes the place of the spin's own.
    const int meterAward = CollectMeter(spin);
    const int award = meterAward != 0 ? meterAward : spin.GameState.Freespins;
    if (award != 0) PlayFreespins(award, round);
    return round;
}

void Simulator::PlayFreespins(int count, Round& round) {
    while (count != 0) {
        // Counted before the spin, so 100,000 can be played and the next one throws. An unlimited
        // count is not lowered below, so without this limit the loop might not end.
        if (++round.FreespinsPlayed > kLongestSeries) {
            throw SlotConfigError("A free-spin series had not ended after {} spins", kLongestSeries);
        }
        if (count != kUnlimitedFreespins) --count;

        const BaseSpinResult spin = spin_->Compute({.Mode = {.IsFreespin = true}});
        if (listener_) listener_->OnSpin(spin, true);
        round.Freespins += WinOf(spin).SpinWin();
        PlayBonusGame(spin, round);

        // The count is cleared before the awards are added, so what the ending spin itself awards
        // is not wiped out.
        if (EndsUnlimitedFreespins(spin)) count = 0;
        count = AddFreespins(AddFreespins(count, CollectMeter(spin)), spin.GameState.Freespins);
    }
    // One draw for the whole series, after its last spin: 40 coins at a multiplier of 3 become
    // 120, while the coins of bonus games started inside it stay as they are.
    if (HasFreespinMultiplier(balance_->SlotId)) round.Freespins *= DrawFreespinMultiplier(freespinStreams_, 0);
}

void Simulator::PlayBonusGame(const BaseSpinResult& spin, Round& round) {
    if (!spin.GameState.HasBonus) return;
    ++round.BonusGames;
    if (bonusGame_ == BonusGame::None) return;
    if (bonusGame_ == BonusGame::Shooter) {
        round.Bonus += std::llround(kShooterAverageWin * static_cast<double>(TotalBet()));
        return;
    }

    const BaseBonusBalance& table = balance_->AdditionalConfig.Bonus;
    if (bonusGame_ == BonusGame::Wheel) {
        round.Bonus += DrawWheelGame(bonusStreams_, table, TotalBet()).WinMult * TotalBet();
        return;
    }
    round.Bonus += PlayCardGame(table) * TotalBet();
}

// The cards come from the same stream as the game's result, so that a game's draws are all the game's. The ladder
// that the scene shows is as long as the table's.
int Simulator::PlayCardGame(const BaseBonusBalance& table) {
    const int cards = std::max(static_cast<int>(table.Mult.size()), 3);
    int card = DrawOpeningCard(bonusStreams_, TotalBet(), cards);
    const BonusOutcome outcome = DrawCardGame(bonusStreams_, table, TotalBet());
    for (size_t cycle = 0; cycle < outcome.Cycles.size(); ++cycle) {
        // IsLastWon marks the last cycle but one: of 4 cycles, the one at index 2. Written as
        // cycle + 2, it is false for a single cycle, where size() - 2 would wrap.
        card = DrawNextCard(bonusStreams_, TotalBet(), cards,
                            {.Card = card,
                             .IsWon = outcome.Cycles[cycle].IsWon,
                             .IsLastWon = cycle + 2 == outcome.Cycles.size(),
                             .IsRed = card == cards - 2});
    }
    bonusStreams_.FlushSeedManager();
    return outcome.WinMult;
}

Round Simulator::WinOf(const BaseSpinResult& spin) const {
    const bool paysLastStepOnly = balance_->AdditionalConfig.SpecialMechanics.LockWinLines();
    Round round{.HadFurtherSteps = spin.NumSteps() > 1};
    for (const SpinStepModel& step : spin.Steps) {
        // Scatters count for every step, so they are added before the skip. With LockWinLines and
        // payouts of 5, 8 and 12, only the 12 is paid, as FurtherSteps; a lone step is both first
        // and last and pays as Lines.
        round.Scatters += step.Rewards.TotalPayout();
        if (paysLastStepOnly && &step != &spin.Steps.back()) continue;
        (&step == &spin.Steps.front() ? round.Lines : round.FurtherSteps) += step.Payout;
    }
    return round;
}

bool Simulator::EndsUnlimitedFreespins(const BaseSpinResult& spin) const {
    const BaseAdditionalConfig& config = balance_->AdditionalConfig;
    return config.SpecialMechanics.DisableUnlimFS() && std::ranges::any_of(spin.Steps, [&](const SpinStepModel& step) {
               return step.IconMap.ContainsAnyKey(config.SpecialIcons.FreespinIcons.DisableIcons);
           });
}

/// Adds the spin's blown cells to the blow-axis meter, and gives the free spins that it awards when full.
int Simulator::CollectMeter(const BaseSpinResult& spin) {
    if (!balance_->AdditionalConfig.SpecialMechanics.BlowAxis()) return 0;
    // Leaves out the last step. The spin must have at least one, or size() - 1 would wrap.
    for (const SpinStepModel& step : std::span(spin.Steps).first(spin.Steps.size() - 1)) {
        if (step.LockedIcons) meterPoints_ += step.LockedIcons->CountIcons(0);
    }
    if (meterPoints_ < kCollectMeterPoints) return 0;

    if (balance_->FreespinsCount.empty()) throw SlotConfigError("FreespinCount is empty, but the meter awards from it");
    // Subtracted rather than reset, so points beyond the threshold count towards the next award,
    // even in a later round.
    meterPoints_ -= kCollectMeterPoints;
    return balance_->FreespinsCount.front();
}

}  // namespace SlotSim
