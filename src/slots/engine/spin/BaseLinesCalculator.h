#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "slots/engine/results/SlotPayline.h"
#include "slots/engine/spin/SpinMode.h"

namespace SlotsEngine {

struct BaseSlotBalance;
struct BaseSpecialIcons;

/// Finds the winning paylines of a window. A line is read from the left and pays for the icon that its wilds end up
/// standing in for, even where the wilds alone would pay more.
class BaseLinesCalculator {
public:
    /// The balance must outlive the calculator. The additional wilds replace every icon, and every wild replaces them.
    BaseLinesCalculator(const BaseSlotBalance& balance, std::vector<int> additionalWildIcons);

    /// The wins are for a bet of one. A window with another number of reels than the machine's wins nothing.
    /// Throws if a payline has a negative row or misses a reel.
    PaylinesResultModel Calculate(const ReelMatrix& reels, const SpinMode& mode) const;
    /// The run on one line, whether or not it pays.
    SlotPayline CalculateLine(const ReelMatrix& reels, int lineId, const SpinMode& mode) const;
    int64_t GetPayout(int iconId, int count, bool isFreespin) const;

    bool DoesWildReplaceThisIcon(int wildIconId, int iconToReplaceId) const;
    bool IsWildIcon(int iconId) const;
    bool IsMapedWild(int iconId) const;
    bool IsFreespinsIcon(int iconId) const;
    bool IsBonusIcon(int iconId) const;
    bool IsScatterIcon(int iconId) const;

private:
    struct Run;

    Run FindRun(const ReelMatrix& reels, std::span<const int> line, const SpinMode& mode) const;
    bool Extend(Run& run, int icon) const;

    const BaseSlotBalance& balance_;
    const BaseSpecialIcons& specialIcons_;
    std::vector<int> additionalWildIcons_;
};

}  // namespace SlotsEngine
