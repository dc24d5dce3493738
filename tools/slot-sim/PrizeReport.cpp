/*
 * Plays a prize machine many times and averages what it gives. The constructor does all the
 * playing: it checks its arguments, then spins until a play wins no further respin, with PrizeOf
 * reading the prize out of each spin. It leaves totals, squares and maxima behind, from which the
 * other methods work out their figures without spinning again.
 */
#include "slot-sim/PrizeReport.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "slots/engine/data/SlotConfigError.h"
#include "slots/engine/spin/RewardCalculators.h"

namespace SlotSim {
namespace {

using Core::RewardType;
using namespace SlotsEngine;

constexpr int kLongestChain = 10'000;  // respins in one play
constexpr double kZ95 = 1.96;

struct Prize {
    int64_t Coins = 0;
    int64_t Gems = 0;
    int64_t Multiply = 0;
    bool HasRespin = false;
};

// Amounts and multipliers are summed over all steps before they are multiplied, so their order
// within the spin does not matter. Steps without this calculator's reward are skipped.
Prize PrizeOf(const BaseSpinResult& spin) {
    Prize prize;
    for (const SpinStepModel& step : spin.Steps) {
        const BaseSlotReward* reward = step.Rewards.GetReward<MiniSlotRewardCalculator>();
        if (!reward) continue;
        for (const IconReward& icon : reward->Icons) {
            switch (icon.RewardType) {
                case RewardType::Coins: prize.Coins += icon.Win; break;
                case RewardType::Gems: prize.Gems += icon.Win; break;
                case RewardType::Multiply: prize.Multiply += icon.Win; break;
                case RewardType::Respin: prize.HasRespin = prize.HasRespin || icon.Win > 0; break;
                default: break;
            }
        }
    }
    // Multipliers of 2 and 3 with 100 coins give 500. Without one the sum is 0, and multiplying by
    // it would wipe out the prize.
    if (prize.Multiply >= 1) {
        prize.Coins *= prize.Multiply;
        prize.Gems *= prize.Multiply;
    }
    return prize;
}

}  // namespace

PrizeReport::PrizeReport(const Balance& balance, int64_t plays, std::vector<int> lockedReels) : plays_(plays) {
    if (balance->AdditionalConfig.Rewards.count(std::string(MiniSlotRewardCalculator::kName)) == 0) {
        throw SlotConfigError("Rewards has no {}, so nothing pays", MiniSlotRewardCalculator::kName);
    }
    const int reels = balance->Layout(false).ReelCount();
    // An empty list means no locks; any other needs an entry for each reel.
    if (!lockedReels.empty() && std::ssize(lockedReels) != reels) {
        throw std::invalid_argument(
            fmt::format("--locked lists {} reels, but the machine has {}", lockedReels.size(), reels));
    }
    const auto spin = MakeSpinController(balance);
    const SpinRequest request{.Bet = 1, .Mode = {false, lockedReels}};
    for (int64_t play = 0; play < plays; ++play) {
        int64_t coins = 0;
        int64_t gems = 0;
        for (int chain = 0;; ++chain) {
            // The first spin is chain 0, so 10000 respins are allowed and the next one throws.
            // This stops a machine that keeps winning respins from running forever.
            if (chain > kLongestChain) throw SlotConfigError("A play had not ended after {} respins", kLongestChain);
            const Prize prize = PrizeOf(spin->Compute(request));
            ++spins_;
            multiplied_ += prize.Multiply >= 1 ? 1 : 0;
            coins += prize.Coins;
            gems += prize.Gems;
            if (!prize.HasRespin) break;
        }
        // A play enters the sums as a whole, since its respins depend on one another: 100 coins
        // and then 50 from a respin add 150 to the total and 22500 to the squares.
        for (auto [sum, amount] : {std::pair{&coins_, coins}, {&gems_, gems}}) {
            sum->Total += static_cast<double>(amount);
            sum->Squares += static_cast<double>(amount) * static_cast<double>(amount);
        }
        largestCoins_ = std::max(largestCoins_, coins);
        largestGems_ = std::max(largestGems_, gems);
    }
}

double PrizeReport::CoinsMargin() const {
    const double mean = Mean(coins_);
    const double variance = coins_.Squares / static_cast<double>(plays_) - mean * mean;
    // Rounding can take the variance just below zero, where the root would not be a number. Two
    // plays of 0 and 200 coins have a mean of 100 and a variance of 10000, so the margin is 1.96 *
    // sqrt(5000), about 139.
    return kZ95 * std::sqrt(std::max(variance, 0.0) / static_cast<double>(plays_));
}

std::string PrizeReport::ToString() const {
    return fmt::format(
        "plays            {}\n"
        "coins per play   {:.0f} (95 % interval {:.0f} to {:.0f})\n"
        "gems per play    {:.3f}\n"
        "spins per play   {:.4f}\n"
        "multiplied spins {:.2f} %\n"
        "largest play     {} coins, {} gems\n",
        plays_, CoinsPerPlay(), CoinsPerPlay() - CoinsMargin(), CoinsPerPlay() + CoinsMargin(), GemsPerPlay(),
        SpinsPerPlay(), 100 * MultipliedShare(), largestCoins_, largestGems_);
}

}  // namespace SlotSim
