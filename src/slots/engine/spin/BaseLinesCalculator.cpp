#include "slots/engine/spin/BaseLinesCalculator.h"

#include <algorithm>

#include "slots/engine/SlotConstants.h"
#include "slots/engine/data/BaseSlotBalance.h"
#include "slots/engine/data/SlotConfigError.h"
#include "util/collections/Contains.h"

namespace SlotsEngine {
namespace {

using Core::Contains;

const std::vector<int>& CheckedPayline(const ReelLayout& layout, int lineId) {
    const std::vector<int>& line = layout.Paylines.at(lineId);
    for (int reel = 0; reel < layout.ReelCount(); ++reel) {
        if (reel >= std::ssize(line) || line[reel] < 0) {
            throw SlotConfigError("Payline {} has no row on reel {}", lineId, reel);
        }
    }
    return line;
}

}  // namespace

struct BaseLinesCalculator::Run {
    int Icon = kEmptyIcon;
    int Count = 0;
};

BaseLinesCalculator::BaseLinesCalculator(const BaseSlotBalance& balance, std::vector<int> additionalWildIcons)
    : balance_(balance),
      specialIcons_(balance.AdditionalConfig.SpecialIcons),
      additionalWildIcons_(std::move(additionalWildIcons)) {}

PaylinesResultModel BaseLinesCalculator::Calculate(const ReelMatrix& reels, const SpinMode& mode) const {
    const ReelLayout layout = balance_.Layout(mode.IsFreespin);
    PaylinesResultModel result;
    if (reels.ReelCount() != layout.ReelCount()) return result;

    result.WinMatrix.Create(reels, 0);
    for (int lineId = 0; lineId < std::ssize(layout.Paylines); ++lineId) {
        const std::vector<int>& line = CheckedPayline(layout, lineId);
        const Run run = FindRun(reels, line, mode);
        if (run.Icon == kEmptyIcon || IsScatterIcon(run.Icon)) continue;
        const int64_t win = GetPayout(run.Icon, run.Count, mode.IsFreespin);
        if (win == 0) continue;

        result.TotalWin += win;
        result.Lines.push_back({lineId, SlotLineDirection::Ltr, run.Icon, run.Count, win, line});
        result.WinMatrix.ApplyPos(1, result.Lines.back().WinningRows());
    }
    return result;
}

SlotPayline BaseLinesCalculator::CalculateLine(const ReelMatrix& reels, int lineId, const SpinMode& mode) const {
    const ReelLayout layout = balance_.Layout(mode.IsFreespin);
    const std::vector<int>& line = CheckedPayline(layout, lineId);
    const Run run = FindRun(reels, line, mode);
    return {lineId, SlotLineDirection::Ltr, run.Icon, run.Count, GetPayout(run.Icon, run.Count, mode.IsFreespin), line};
}

BaseLinesCalculator::Run BaseLinesCalculator::FindRun(const ReelMatrix& reels, std::span<const int> line,
                                                      const SpinMode& mode) const {
    const int reelCount = balance_.Layout(mode.IsFreespin).ReelCount();
    Run run;
    for (int reel = 0; reel < reelCount; ++reel) {
        if (mode.IsReelLocked(reel, reelCount)) continue;
        const std::span<const int> icons = reels[reel];
        // A line that leaves the window does not count at all.
        if (line[reel] >= std::ssize(icons)) return {kEmptyIcon, run.Count};
        if (!Extend(run, icons[line[reel]])) break;
    }
    return run;
}

bool BaseLinesCalculator::Extend(Run& run, int icon) const {
    if (IsFreespinsIcon(icon) || IsBonusIcon(icon)) return false;

    if (run.Icon == kEmptyIcon || icon == run.Icon) {
        run.Icon = icon;
    } else if (IsWildIcon(icon)) {
        if (!DoesWildReplaceThisIcon(icon, run.Icon)) return false;
        if (IsMapedWild(icon) && IsWildIcon(run.Icon)) run.Icon = icon;
    } else {
        if (!IsWildIcon(run.Icon) || !DoesWildReplaceThisIcon(run.Icon, icon)) return false;
        run.Icon = icon;
    }
    ++run.Count;
    return true;
}

int64_t BaseLinesCalculator::GetPayout(int iconId, int count, bool isFreespin) const {
    const auto entry = balance_.Paytable.find(iconId);
    if (count == 0 || entry == balance_.Paytable.end()) return 0;
    const int index = balance_.Layout(isFreespin).ReelCount() - count;
    return index >= 0 && index < std::ssize(entry->second) ? entry->second[index] : 0;
}

bool BaseLinesCalculator::DoesWildReplaceThisIcon(int wildIconId, int iconToReplaceId) const {
    if (Contains(additionalWildIcons_, iconToReplaceId) || Contains(additionalWildIcons_, wildIconId)) return true;
    const auto wild = specialIcons_.WildIconsMap.find(wildIconId);
    return wild != specialIcons_.WildIconsMap.end() && Contains(wild->second, iconToReplaceId);
}

bool BaseLinesCalculator::IsWildIcon(int iconId) const {
    return Contains(additionalWildIcons_, iconId) || IsMapedWild(iconId);
}

bool BaseLinesCalculator::IsMapedWild(int iconId) const {
    return specialIcons_.WildIconsMap.count(iconId) > 0;
}

bool BaseLinesCalculator::IsFreespinsIcon(int iconId) const {
    return Contains(specialIcons_.FreespinIcons.List, iconId);
}

bool BaseLinesCalculator::IsBonusIcon(int iconId) const {
    return Contains(specialIcons_.BonusIcons, iconId);
}

bool BaseLinesCalculator::IsScatterIcon(int iconId) const {
    return Contains(specialIcons_.ScatterIcons, iconId);
}

}  // namespace SlotsEngine
