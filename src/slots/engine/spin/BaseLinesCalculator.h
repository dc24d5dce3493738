#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "slots/engine/results/SlotPayline.h"
#include "slots/engine/spin/SpinMode.h"

namespace SlotsEngine {

struct BaseSlotBalance;
struct BaseSpecialIcons;

/// Finds and prices the winning paylines of a window. All wins are for a bet of one.
class ILinesCalculator {
public:
    virtual ~ILinesCalculator() = default;

    /// A window with another number of reels than the machine's wins nothing. Throws if a payline has a negative row or
    /// misses a reel.
    virtual PaylinesResultModel Calculate(const ReelMatrix& reels, const SpinMode& mode) const = 0;
    virtual int64_t GetPayout(int iconId, int count, bool isFreespin) const = 0;

    virtual bool DoesWildReplaceThisIcon(int wildIconId, int iconToReplaceId) const = 0;
    virtual bool IsWildIcon(int iconId) const = 0;
    virtual bool IsFreespinsIcon(int iconId) const = 0;
    virtual bool IsBonusIcon(int iconId) const = 0;
};

/// Reads each line from the left. It pays for the icon that its wilds end up standing in for, even where the wilds
/// alone would pay more.
class BaseLinesCalculator final : public ILinesCalculator {
public:
    /// The balance must outlive the calculator. The additional wilds replace every icon, and every wild replaces them.
    BaseLinesCalculator(const BaseSlotBalance& balance, std::vector<int> additionalWildIcons);

    PaylinesResultModel Calculate(const ReelMatrix& reels, const SpinMode& mode) const override;
    /// The run on one line, whether or not it pays.
    SlotPayline CalculateLine(const ReelMatrix& reels, int lineId, const SpinMode& mode) const;
    int64_t GetPayout(int iconId, int count, bool isFreespin) const override;

    bool DoesWildReplaceThisIcon(int wildIconId, int iconToReplaceId) const override;
    bool IsWildIcon(int iconId) const override;
    bool IsFreespinsIcon(int iconId) const override;
    bool IsBonusIcon(int iconId) const override;
    bool IsMapedWild(int iconId) const;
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
