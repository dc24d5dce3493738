#pragma once

#include <span>

namespace SlotsEngine {

/// What stays the same through all steps of one spin.
struct SpinMode {
    /// Use the window, strips and paylines of the free spins.
    bool IsFreespin = false;
    /// 1 for each reel that stands still. A list that is shorter than the window locks nothing.
    std::span<const int> LockedReels;

    bool IsReelLocked(int reel, int reelCount) const {
        return std::ssize(LockedReels) >= reelCount && LockedReels[reel] == 1;
    }
};

}  // namespace SlotsEngine
