#include "slots/engine/spin/BaseLinesCalculator.h"

#include <algorithm>
#include <array>
#include <utility>

#include "slots/engine/SlotConstants.h"
#include "slots/engine/data/BaseSlotBalance.h"
#include "slots/engine/data/SlotConfigError.h"
#include "util/collections/Contains.h"

namespace SlotsEngine {
namespace {

using Core::Contains;

/// Icon ids up to this are classed and priced by a table; the rare larger ones by their lists.
constexpr int kMostIconsLookedUp = 4096;

/// The fault of a payline that has no row on some reel.
std::optional<SlotConfigError> FaultOf(const std::vector<int>& rows, const std::vector<int>& line, int lineId) {
    for (int reel = 0; reel < std::ssize(rows); ++reel) {
        if (reel >= std::ssize(line) || line[reel] < 0)
            return SlotConfigError("Payline {} has no row on reel {}", lineId, reel);
    }
    return std::nullopt;
}

/// The first such fault of all the lines, as reading a window with them raises it.
std::optional<SlotConfigError> FaultOf(const std::vector<int>& rows, const std::vector<std::vector<int>>& paylines) {
    for (int lineId = 0; lineId < std::ssize(paylines); ++lineId) {
        if (auto fault = FaultOf(rows, paylines[lineId], lineId)) return fault;
    }
    return std::nullopt;
}

/// Room for this many winning lines takes a block that the allocator hands out from its quickest lists.
constexpr size_t kWinsInSmallBlock = 1008 / sizeof(SlotPayline);

/// Makes room for a window's first wins, and for all its lines once those are taken: most windows win on few lines,
/// and a block of more than a kilobyte takes the allocator's slow path.
void Reserve(std::vector<SlotPayline>& wins, size_t lineCount) {
    wins.reserve(wins.empty() ? std::min(lineCount, kWinsInSmallBlock) : lineCount);
}

}  // namespace

struct BaseLinesCalculator::Run {
    int Icon = kEmptyIcon;
    int Count = 0;
};

struct BaseLinesCalculator::PricedRun {
    Run Found;
    int64_t Win = 0;
};

BaseLinesCalculator::BaseLinesCalculator(const BaseSlotBalance& balance, std::vector<int> additionalWildIcons)
    : balance_(balance),
      specialIcons_(balance.AdditionalConfig.SpecialIcons),
      additionalWildIcons_(std::move(additionalWildIcons)) {
    // Large enough for every icon on a strip, so that the lists are searched only for ids that no strip holds.
    int largest = -1;
    for (const bool isFreespin : {false, true}) {
        for (const std::vector<int>& strip : balance_.Layout(isFreespin).Strips) {
            for (const int icon : strip) largest = std::max(largest, icon);
        }
    }
    classes_.resize(std::min(largest, kMostIconsLookedUp) + 1);

    const auto mark = [&](std::span<const int> icons, IconClass kind) {
        for (const int icon : icons) {
            if (icon < 0 || icon > kMostIconsLookedUp) continue;
            if (icon >= std::ssize(classes_)) classes_.resize(icon + 1);
            classes_[icon] |= kind;
        }
    };
    mark(additionalWildIcons_, kAdditionalWild);
    for (const auto& [wild, replaced] : specialIcons_.WildIconsMap) mark(std::span(&wild, 1), kMappedWild);
    mark(specialIcons_.FreespinIcons.List, kFreespin);
    mark(specialIcons_.BonusIcons, kBonus);
    mark(specialIcons_.ScatterIcons, kScatter);

    pays_.resize(classes_.size());
    for (const auto& [icon, pays] : balance_.Paytable) {
        if (icon < 0 || icon > kMostIconsLookedUp) continue;
        if (icon >= std::ssize(pays_)) pays_.resize(icon + 1);
        if (!pays_[icon]) pays_[icon] = &pays;  // the first entry of a key, as a search finds it
    }

    for (const bool isFreespin : {false, true}) {
        const ReelLayout layout = balance_.Layout(isFreespin);
        lines_[isFreespin] = {&layout.Paylines, FaultOf(layout.Rows, layout.Paylines)};
    }
}

/// The reels that a line reads, looked up once for all lines. A locked reel is left out.
class BaseLinesCalculator::Window {
public:
    static constexpr int kMostReels = 16;

    /// One reel that a line reads: its place, its cells from the top row down, and how many there are.
    struct Reel {
        int Index;
        int Rows;
        const int* Cells;
    };

    Window(const ReelMatrix& reels, const SpinMode& mode, int reelCount) {
        if (reelCount > kMostReels)
            throw SlotConfigError("A machine of {} reels has more than {}", reelCount, kMostReels);
        for (int reel = 0; reel < reelCount; ++reel) {
            if (mode.IsReelLocked(reel, reelCount)) continue;
            const std::span<const int> cells = reels[reel];
            reels_[count_++] = {reel, static_cast<int>(cells.size()), cells.data()};
        }
    }

    std::span<const Reel> Reels() const { return std::span(reels_).first(count_); }

private:
    std::array<Reel, kMostReels> reels_;
    int count_ = 0;
};

/// The runs over the first two reels that the lines read, each found once for a window: the lines share them (a
/// window of four rows has 16 for its 50 lines), and most runs end in them.
class BaseLinesCalculator::Openings {
public:
    /// Left unset until it is read: a window uses 9 or 16 of them, and clearing all 64 cost 240 instructions a window.
    struct Opening {
        int Icon;
        int Count;
        /// For a run that ends in the opening, its win.
        int64_t Win;
        bool Ended;
    };

    explicit Openings(const Window& window) {
        const auto reels = window.Reels();
        if (reels.size() < 2 || reels[0].Rows * reels[1].Rows > kMost) return;
        first_ = reels[0];
        second_ = reels[1];
        isUsed_ = true;
    }

    bool IsUsed() const { return isUsed_; }
    const Window::Reel& First() const { return first_; }
    const Window::Reel& Second() const { return second_; }
    /// The opening through these rows, which must be on the window, and whether it has been read.
    Opening& At(int firstRow, int secondRow, bool& isKnown) {
        const int at = firstRow * second_.Rows + secondRow;
        isKnown = std::exchange(isKnown_[at], true);
        return openings_[at];
    }

private:
    static constexpr int kMost = 64;

    Window::Reel first_{};
    Window::Reel second_{};
    bool isUsed_ = false;
    std::array<bool, kMost> isKnown_{};
    std::array<Opening, kMost> openings_;
};

PaylinesResultModel BaseLinesCalculator::Calculate(const ReelMatrix& reels, const SpinMode& mode) const {
    const ReelLayout layout = balance_.Layout(mode.IsFreespin);
    PaylinesResultModel result;
    if (reels.ReelCount() != layout.ReelCount()) return result;
    const CheckedLines& lines = LinesOf(mode.IsFreespin);
    if (lines.Fault) throw *lines.Fault;

    const Window window(reels, mode, layout.ReelCount());
    Openings openings(window);
    result.WinMatrix.Create(reels, 0);
    const std::span<const std::vector<int>> paylines = *lines.Lines;
    for (int lineId = 0; lineId < std::ssize(paylines); ++lineId) {
        const std::vector<int>& line = paylines[lineId];
        const auto [run, win] = ReadLine(window, line, openings, layout.ReelCount());
        if (win == 0) continue;

        result.TotalWin += win;
        if (result.Lines.size() == result.Lines.capacity()) Reserve(result.Lines, paylines.size());
        SlotPayline& won = result.Lines.emplace_back(lineId, SlotLineDirection::Ltr, run.Icon, run.Count, win);
        won.Line.assign(line.begin(), line.end());
        result.WinMatrix.ApplyPos(1, won.WinningRows());
    }
    return result;
}

SlotPayline BaseLinesCalculator::CalculateLine(const ReelMatrix& reels, int lineId, const SpinMode& mode) const {
    const ReelLayout layout = balance_.Layout(mode.IsFreespin);
    const std::vector<int>& line = layout.Paylines.at(lineId);
    if (const auto fault = FaultOf(layout.Rows, line, lineId)) throw *fault;
    const Run run = FindRun(Window(reels, mode, layout.ReelCount()), line);
    return {lineId,
            SlotLineDirection::Ltr,
            run.Icon,
            run.Count,
            PayoutOf(run, layout.ReelCount()),
            {line.begin(), line.end()}};
}

inline BaseLinesCalculator::Run BaseLinesCalculator::FindRun(const Window& window, std::span<const int> line) const {
    return ContinueRun(window, 0, line, {});
}

inline BaseLinesCalculator::PricedRun BaseLinesCalculator::ReadLine(const Window& window, std::span<const int> line,
                                                                    Openings& openings, int reelCount) const {
    const auto priced = [&](Run run) { return PricedRun{run, WinOf(run, reelCount)}; };
    if (!openings.IsUsed()) return priced(FindRun(window, line));
    const Window::Reel& first = openings.First();
    const Window::Reel& second = openings.Second();
    const int firstRow = line[first.Index];
    const int secondRow = line[second.Index];
    if (firstRow >= first.Rows || secondRow >= second.Rows) return priced(FindRun(window, line));

    bool isKnown = false;
    Openings::Opening& opening = openings.At(firstRow, secondRow, isKnown);
    if (!isKnown) {
        Run found;
        opening.Ended = !Extend(found, first.Cells[firstRow]) || !Extend(found, second.Cells[secondRow]);
        opening.Win = opening.Ended ? WinOf(found, reelCount) : 0;
        opening.Icon = found.Icon;
        opening.Count = found.Count;
    }
    const Run found{opening.Icon, opening.Count};
    if (opening.Ended) return {found, opening.Win};
    return priced(ContinueRun(window, 2, line, found));
}

inline BaseLinesCalculator::Run BaseLinesCalculator::ContinueRun(const Window& window, size_t from,
                                                                 std::span<const int> line, Run run) const {
    for (const Window::Reel& reel : window.Reels().subspan(from)) {
        const int row = line[reel.Index];
        // A line that leaves the window does not count at all.
        if (row >= reel.Rows) {
            run.Icon = kEmptyIcon;
            break;
        }
        if (!Extend(run, reel.Cells[row])) break;
    }
    return run;
}

inline bool BaseLinesCalculator::Extend(Run& run, int icon) const {
    constexpr uint8_t kWild = kAdditionalWild | kMappedWild;
    const uint8_t kind = ClassOf(icon);
    if (kind & (kFreespin | kBonus)) return false;

    if (run.Icon == kEmptyIcon || icon == run.Icon) {
        run.Icon = icon;
    } else if (kind & kWild) {
        if (!DoesWildReplaceThisIcon(icon, run.Icon)) return false;
        if ((kind & kMappedWild) && (ClassOf(run.Icon) & kWild)) run.Icon = icon;
    } else {
        if (!(ClassOf(run.Icon) & kWild) || !DoesWildReplaceThisIcon(run.Icon, icon)) return false;
        run.Icon = icon;
    }
    ++run.Count;
    return true;
}

int64_t BaseLinesCalculator::GetPayout(int iconId, int count, bool isFreespin) const {
    return PayoutOf({iconId, count}, balance_.Layout(isFreespin).ReelCount());
}

inline int64_t BaseLinesCalculator::WinOf(const Run& run, int reelCount) const {
    if (run.Icon == kEmptyIcon || (ClassOf(run.Icon) & kScatter)) return 0;
    return PayoutOf(run, reelCount);
}

int64_t BaseLinesCalculator::PayoutOf(const Run& run, int reelCount) const {
    const std::vector<int>* const pays = PaysOf(run.Icon);
    if (run.Count == 0 || !pays) return 0;
    const int index = reelCount - run.Count;
    return index >= 0 && index < std::ssize(*pays) ? (*pays)[index] : 0;
}

const std::vector<int>* BaseLinesCalculator::PaysByTable(int iconId) const {
    const auto entry = balance_.Paytable.find(iconId);
    return entry == balance_.Paytable.end() ? nullptr : &entry->second;
}

uint8_t BaseLinesCalculator::ClassByLists(int iconId) const {
    uint8_t kind = 0;
    if (Contains(additionalWildIcons_, iconId)) kind |= kAdditionalWild;
    if (specialIcons_.WildIconsMap.count(iconId) > 0) kind |= kMappedWild;
    if (Contains(specialIcons_.FreespinIcons.List, iconId)) kind |= kFreespin;
    if (Contains(specialIcons_.BonusIcons, iconId)) kind |= kBonus;
    if (Contains(specialIcons_.ScatterIcons, iconId)) kind |= kScatter;
    return kind;
}

bool BaseLinesCalculator::DoesWildReplaceThisIcon(int wildIconId, int iconToReplaceId) const {
    if ((ClassOf(iconToReplaceId) | ClassOf(wildIconId)) & kAdditionalWild) return true;
    const auto wild = specialIcons_.WildIconsMap.find(wildIconId);
    return wild != specialIcons_.WildIconsMap.end() && Contains(wild->second, iconToReplaceId);
}

bool BaseLinesCalculator::IsWildIcon(int iconId) const {
    return ClassOf(iconId) & (kAdditionalWild | kMappedWild);
}

bool BaseLinesCalculator::IsMapedWild(int iconId) const {
    return ClassOf(iconId) & kMappedWild;
}

bool BaseLinesCalculator::IsFreespinsIcon(int iconId) const {
    return ClassOf(iconId) & kFreespin;
}

bool BaseLinesCalculator::IsBonusIcon(int iconId) const {
    return ClassOf(iconId) & kBonus;
}

bool BaseLinesCalculator::IsScatterIcon(int iconId) const {
    return ClassOf(iconId) & kScatter;
}

}  // namespace SlotsEngine
