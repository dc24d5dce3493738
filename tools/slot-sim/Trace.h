#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "slot-sim/Machine.h"

namespace SlotSim {

struct TraceOptions {
    /// The state that the bet's stream starts from, in hexadecimal.
    std::string Seed;
    int64_t Bet = 1;
    int64_t Spins = 1;
    bool IsFreespin = false;
    std::vector<int> LockedReels;
};

/// Computes spins in a row and writes each as one line of JSON. Throws if the seed, the locked reels or the machine is
/// unfit.
void Trace(const Balance& balance, const TraceOptions& options, std::ostream& out);

}  // namespace SlotSim
