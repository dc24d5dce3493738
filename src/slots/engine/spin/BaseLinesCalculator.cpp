#include "slots/engine/spin/BaseLinesCalculator.h"

#include <algorithm>
#include <array>
#include <bit>
#include <numeric>
#include <ranges>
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
    /// The class of `Icon`, kept so that it is looked up once a run; unset while the run has no icon.
    uint8_t Kind = 0;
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
        CheckedLines& lines = lines_[isFreespin];
        lines = {&layout.Paylines, FaultOf(layout.Rows, layout.Paylines), {}};
        if (!lines.Fault && std::ssize(layout.Paylines) <= kMostLinesInTree)
            lines.Tree = MakeTree(layout.Paylines, layout.Rows);
        if (std::ranges::all_of(layout.Paylines, [](const auto& line) { return line.size() <= kRowsInPlace; })) {
            for (const std::vector<int>& line : layout.Paylines) {
                std::ranges::copy(line, lines.PaddedRows.emplace_back().begin());
            }
        }
        const int counts = layout.ReelCount() + 1;
        lines.Wins.resize(pays_.size() * counts);
        for (int icon = 0; icon < std::ssize(pays_); ++icon) {
            for (int count = 0; count < counts; ++count)
                lines.Wins[icon * counts + count] = static_cast<int>(WinOf({icon, count}, layout.ReelCount()));
        }
        // Over the whole pay table, so that it holds for the icons beyond the table of wins as well.
        lines.FewestThatWin = counts;
        for (const auto& [icon, pays] : balance_.Paytable) {
            for (int count = 1; count < counts; ++count) {
                if (PayoutOf({icon, count}, layout.ReelCount()) != 0)
                    lines.FewestThatWin = std::min(lines.FewestThatWin, count);
            }
        }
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

BaseLinesCalculator::LineTree BaseLinesCalculator::MakeTree(const std::vector<std::vector<int>>& paylines,
                                                            std::span<const int> rows) {
    const auto reelCount = static_cast<int>(rows.size());
    LineTree tree;
    tree.Lines.resize(paylines.size());
    std::iota(tree.Lines.begin(), tree.Lines.end(), 0);
    const auto rowsOf = [&](int lineId) { return std::span(paylines[lineId]).first(reelCount); };
    std::ranges::stable_sort(tree.Lines, std::ranges::lexicographical_compare, rowsOf);

    // The lines of [first, end) agree on the reels before `reel`; each row that they take on it is a node.
    const auto addNodes = [&](const auto& self, int reel, int reelStart, int first, int end) -> void {
        while (first < end) {
            const int row = paylines[tree.Lines[first]][reel];
            int next = first;
            while (next < end && paylines[tree.Lines[next]][reel] == row) ++next;
            const auto at = tree.Nodes.size();
            tree.Nodes.push_back({reel, row, row < rows[reel] ? reelStart + row : -1, 0, first, next});
            if (reel + 1 < reelCount) self(self, reel + 1, reelStart + rows[reel], first, next);
            tree.Nodes[at].End = static_cast<int>(tree.Nodes.size());
            first = next;
        }
    };
    if (reelCount > 0) addNodes(addNodes, 0, 0, 0, static_cast<int>(tree.Lines.size()));
    return tree;
}

inline void BaseLinesCalculator::AddWin(PaylinesResultModel& result, int lineId, const std::vector<int>& line,
                                        const PricedRun& won, size_t lineCount) const {
    result.TotalWin += won.Win;
    if (result.Lines.size() == result.Lines.capacity()) Reserve(result.Lines, lineCount);
    SlotPayline& payline =
        result.Lines.emplace_back(lineId, SlotLineDirection::Ltr, won.Found.Icon, won.Found.Count, won.Win);
    // Sized and then filled: assigning the rows goes through a general path that cost as much as reading the line.
    payline.Line.resize(line.size(), boost::container::default_init);
    int* row = payline.Line.data();
    for (const int lineRow : line) *row++ = lineRow;
}

inline void BaseLinesCalculator::AddPaddedWin(PaylinesResultModel& result, int lineId, size_t rowCount,
                                              const std::array<int, kRowsInPlace>& rows, const PricedRun& won) {
    result.TotalWin += won.Win;
    SlotPayline& payline =
        result.Lines.emplace_back(lineId, SlotLineDirection::Ltr, won.Found.Icon, won.Found.Count, won.Win);
    // The whole room in place is filled at once and then cut to the line: a copy of a fixed size is a few moves.
    payline.Line.resize(kRowsInPlace, boost::container::default_init);
    std::ranges::copy(rows, payline.Line.begin());
    payline.Line.resize(rowCount);
}

PaylinesResultModel BaseLinesCalculator::Calculate(const ReelMatrix& reels, const SpinMode& mode) const {
    const ReelLayout layout = balance_.Layout(mode.IsFreespin);
    PaylinesResultModel result;
    if (reels.ReelCount() != layout.ReelCount()) return result;
    const CheckedLines& lines = LinesOf(mode.IsFreespin);
    if (lines.Fault) throw *lines.Fault;
    if (layout.ReelCount() > Window::kMostReels)
        throw SlotConfigError("A machine of {} reels has more than {}", layout.ReelCount(), Window::kMostReels);

    result.WinMatrix.Create(reels, 0);
    const std::span<const std::vector<int>> paylines = *lines.Lines;
    if (std::ssize(paylines) > kMostLinesInTree) {
        const Window window(reels, mode, layout.ReelCount());
        for (int lineId = 0; lineId < std::ssize(paylines); ++lineId) {
            const Run run = FindRun(window, paylines[lineId]);
            const int64_t win = WinOf(run, layout.ReelCount());
            if (win == 0) continue;
            AddWin(result, lineId, paylines[lineId], {run, win}, paylines.size());
            result.WinMatrix.ApplyPos(1, result.Lines.back().WinningRows());
        }
        return result;
    }

    const bool anyLocked = std::ranges::any_of(std::views::iota(0, layout.ReelCount()),
                                               [&](int reel) { return mode.IsReelLocked(reel, layout.ReelCount()); });
    if (!anyLocked && reels.HasShape(layout.Rows)) {
        ReadTree<true>(reels, mode, lines, layout.ReelCount(), result);
    } else {
        ReadTree<false>(reels, mode, lines, layout.ReelCount(), result);
    }
    return result;
}

template <bool kIsWholeWindow>
void BaseLinesCalculator::ReadTree(const ReelMatrix& reels, const SpinMode& mode, const CheckedLines& lines,
                                   int reelCount, PaylinesResultModel& result) const {
    struct Reel {
        const int* Cells;
        int Rows;
        bool IsLocked;
    };
    std::array<Reel, Window::kMostReels> window;
    if constexpr (!kIsWholeWindow) {
        for (int reel = 0; reel < reelCount; ++reel) {
            const std::span<const int> cells = reels[reel];
            window[reel] = {cells.data(), static_cast<int>(cells.size()), mode.IsReelLocked(reel, reelCount)};
        }
    }
    const int* const cells = reels.Cells().data();

    // The wins by line id, for the lines whose bit is set: a window wins on few of them.
    constexpr int kWords = kMostLinesInTree / 64;
    const auto words = static_cast<int>((lines.Tree.Lines.size() + 63) / 64);
    std::array<uint64_t, kWords> hasWon;
    std::fill_n(hasWon.begin(), words, 0);
    // Left unset: only the entries of the lines that won are read.
    struct Won {
        int Icon;
        int Count;
        int64_t Win;
    };
    std::array<Won, kMostLinesInTree> wins;
    // The runs of the nodes being read, before each reel: none before the first.
    std::array<Run, Window::kMostReels + 1> runs;
    // The cells of the nodes being read, by reel, for a whole window: a run covers those of its first reels.
    std::array<int, Window::kMostReels> path;
    int* const marks = kIsWholeWindow ? result.WinMatrix.Cells().data() : nullptr;

    const std::span<const LineTree::Node> nodes = lines.Tree.Nodes;
    const std::vector<std::vector<int>>& paylines = *lines.Lines;
    for (size_t at = 0; at < nodes.size();) {
        const LineTree::Node& node = nodes[at];
        Run run = runs[node.Reel];
        bool goesOn = true;
        if constexpr (kIsWholeWindow) {
            // A line that leaves the window does not count at all.
            if (node.Cell < 0) {
                at = node.End;
                continue;
            }
            path[node.Reel] = node.Cell;
            goesOn = Extend(run, cells[node.Cell]);
        } else if (const Reel& reel = window[node.Reel]; !reel.IsLocked) {
            if (node.Row >= reel.Rows) {
                at = node.End;
                continue;
            }
            goesOn = Extend(run, reel.Cells[node.Row]);
        }
        if (goesOn && node.Reel + 1 < reelCount) {
            runs[node.Reel + 1] = run;
            ++at;
            continue;
        }
        // The run ends here for every line through the node, and covers the same cells of each: the rows before it,
        // which they share.
        if (const int64_t win = WinOf(run, lines, reelCount)) {
            for (int index = node.FirstLine; index < node.EndLine; ++index) {
                const int lineId = lines.Tree.Lines[index];
                hasWon[lineId / 64] |= uint64_t{1} << (lineId % 64);
                wins[lineId] = {run.Icon, run.Count, win};
            }
            if constexpr (kIsWholeWindow) {
                // The win matrix has the window's shape, so the cells are marked where the nodes found them.
                for (int reel = 0; reel < run.Count; ++reel) marks[path[reel]] = 1;
            } else {
                const std::vector<int>& line = paylines[lines.Tree.Lines[node.FirstLine]];
                result.WinMatrix.ApplyPos(1, std::span(line).first(run.Count));
            }
        }
        at = node.End;
    }

    // Room for exactly the lines that won, so that none is moved.
    int wonCount = 0;
    for (int word = 0; word < words; ++word) wonCount += std::popcount(hasWon[word]);
    if (wonCount > 0) result.Lines.reserve(wonCount);
    for (int word = 0; word < words; ++word) {
        for (uint64_t bits = hasWon[word]; bits != 0; bits &= bits - 1) {
            const int lineId = word * 64 + std::countr_zero(bits);
            const Won& won = wins[lineId];
            const PricedRun priced{{won.Icon, won.Count}, won.Win};
            if (lines.PaddedRows.empty()) {
                AddWin(result, lineId, paylines[lineId], priced, paylines.size());
            } else {
                AddPaddedWin(result, lineId, paylines[lineId].size(), lines.PaddedRows[lineId], priced);
            }
        }
    }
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

inline bool BaseLinesCalculator::Extend(Run& run, int icon, uint8_t kind) const {
    constexpr uint8_t kWild = kAdditionalWild | kMappedWild;
    if (kind & (kFreespin | kBonus)) return false;

    if (run.Icon == kEmptyIcon || icon == run.Icon) {
        run.Icon = icon;
        run.Kind = kind;
    } else if (kind & kWild) {
        if (!Replaces(icon, kind, run.Icon, run.Kind)) return false;
        if ((kind & kMappedWild) && (run.Kind & kWild)) {
            run.Icon = icon;
            run.Kind = kind;
        }
    } else {
        if (!(run.Kind & kWild) || !Replaces(run.Icon, run.Kind, icon, kind)) return false;
        run.Icon = icon;
        run.Kind = kind;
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

inline int64_t BaseLinesCalculator::WinOf(const Run& run, const CheckedLines& lines, int reelCount) const {
    // Most runs end on the second reel, too short to win anything.
    if (run.Count < lines.FewestThatWin) return 0;
    const auto at = static_cast<size_t>(run.Icon) * (reelCount + 1) + run.Count;
    return run.Icon >= 0 && at < lines.Wins.size() ? lines.Wins[at] : WinOf(run, reelCount);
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
