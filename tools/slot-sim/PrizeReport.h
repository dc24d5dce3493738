#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "slot-sim/Machine.h"

namespace SlotSim {

/// What a prize machine gives a play: one free spin and the respins that it wins, each paying its middle row as the
/// game does, multipliers added up.
class PrizeReport {
public:
    /// `lockedReels` as in the player's record; empty for none.
    PrizeReport(const Balance& balance, int64_t plays, std::vector<int> lockedReels);

    double CoinsPerPlay() const { return Mean(coins_); }
    double GemsPerPlay() const { return Mean(gems_); }
    /// Of the coins per play, the half width of its 95 % interval.
    double CoinsMargin() const;
    double SpinsPerPlay() const { return static_cast<double>(spins_) / static_cast<double>(plays_); }
    double MultipliedShare() const { return static_cast<double>(multiplied_) / static_cast<double>(spins_); }

    std::string ToString() const;

private:
    struct Sum {
        double Total = 0;
        double Squares = 0;
    };

    double Mean(const Sum& sum) const { return sum.Total / static_cast<double>(plays_); }

    int64_t plays_ = 0;
    int64_t spins_ = 0;
    int64_t multiplied_ = 0;
    Sum coins_;
    Sum gems_;
    int64_t largestCoins_ = 0;
    int64_t largestGems_ = 0;
};

}  // namespace SlotSim
