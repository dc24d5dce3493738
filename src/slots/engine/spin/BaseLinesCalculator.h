#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "slots/engine/data/SlotConfigError.h"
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
    struct PricedRun;
    class Window;

    /// What the special icons' lists say of one icon, looked up once.
    enum IconClass : uint8_t {
        kAdditionalWild = 1,
        kMappedWild = 2,
        kFreespin = 4,
        kBonus = 8,
        kScatter = 16,
    };

    /// The paylines as a tree of their rows from the left: the lines that pass through the same cells of the first
    /// reels share the nodes of those cells, so that a window reads each such run once for all of them, and a run that
    /// ends there ends for all of them.
    struct LineTree {
        /// A row on one reel, reached by the rows of its ancestors on the reels before it.
        struct Node {
            int Reel;
            int Row;
            /// The place of its cell among a window's cells, reel by reel; -1 if it lies beyond the window.
            int Cell;
            /// One past the node's last descendant in `Nodes`.
            int End;
            /// The lines through the node, as a range of `Lines`.
            int FirstLine;
            int EndLine;
        };

        /// Depth first, and the children of a node by their rows.
        std::vector<Node> Nodes;
        /// The line ids, ordered by their rows.
        std::vector<int> Lines;
    };

    /// The rows that a winning line keeps without allocating.
    static constexpr size_t kRowsInPlace = ReelValues::static_capacity;

    /// The paylines of the base game and of the free spins, checked once; the fault is thrown where a window is read.
    struct CheckedLines {
        const std::vector<std::vector<int>>* Lines = nullptr;
        std::optional<SlotConfigError> Fault;
        /// Empty when there is a fault.
        LineTree Tree;
        /// What a run of each icon in `pays_` and of each count wins, by icon * (reels + 1) + count.
        std::vector<int> Wins;
        /// No shorter run wins, by the table.
        int FewestThatWin = 0;
        /// Each line's rows, padded to the room that a winning line keeps in place; empty if a line is longer.
        std::vector<std::array<int, kRowsInPlace>> PaddedRows;
    };

    /// A machine with more lines than this reads them one by one.
    static constexpr int kMostLinesInTree = 512;

    /// For a window of `rows`.
    static LineTree MakeTree(const std::vector<std::vector<int>>& paylines, std::span<const int> rows);
    /// Reads every line through the tree and adds the winning ones to `result`, in the order of their ids. A whole
    /// window has no locked reel and the machine's shape, so that each node's cell is known before.
    template <bool kIsWholeWindow>
    void ReadTree(const ReelMatrix& reels, const SpinMode& mode, const CheckedLines& lines, int reelCount,
                  PaylinesResultModel& result) const;
    /// Adds one winning line to `result`, but does not mark its cells.
    [[gnu::always_inline]] void AddWin(PaylinesResultModel& result, int lineId, const std::vector<int>& line,
                                       const PricedRun& won, size_t lineCount) const;
    /// The same, for a line of `PaddedRows`.
    [[gnu::always_inline]] static void AddPaddedWin(PaylinesResultModel& result, int lineId, size_t rowCount,
                                                    const std::array<int, kRowsInPlace>& rows, const PricedRun& won);

    Run FindRun(const Window& window, std::span<const int> line) const;
    /// Reads on from `run`, from the window's reel `from` on.
    [[gnu::always_inline]] Run ContinueRun(const Window& window, size_t from, std::span<const int> line, Run run) const;
    /// Nothing for a run of no icon or of a scatter, which pays by its count on the window.
    [[gnu::always_inline]] int64_t WinOf(const Run& run, int reelCount) const;
    /// The same, from the table of the lines.
    [[gnu::always_inline]] int64_t WinOf(const Run& run, const CheckedLines& lines, int reelCount) const;
    int64_t PayoutOf(const Run& run, int reelCount) const;
    // Inlined, since every line of every window passes through them: half the cost of a spin.
    [[gnu::always_inline]] bool Extend(Run& run, int icon) const { return Extend(run, icon, ClassOf(icon)); }
    /// The same, for an icon of that class.
    [[gnu::always_inline]] bool Extend(Run& run, int icon, uint8_t kind) const;
    /// Whether `wild`, of class `wildKind`, stands in for `icon`.
    [[gnu::always_inline]] bool Replaces(int wild, uint8_t wildKind, int icon, uint8_t iconKind) const {
        return ((wildKind | iconKind) & kAdditionalWild) || DoesWildReplaceThisIcon(wild, icon);
    }
    [[gnu::always_inline]] uint8_t ClassOf(int iconId) const {
        return iconId >= 0 && iconId < std::ssize(classes_) ? classes_[iconId] : ClassByLists(iconId);
    }
    // The searches of the lists are kept out of line, so that the loop over the lines keeps its tables in registers.
    [[gnu::noinline, gnu::cold]] uint8_t ClassByLists(int iconId) const;
    const std::vector<int>* PaysOf(int iconId) const {
        return iconId >= 0 && iconId < std::ssize(pays_) ? pays_[iconId] : PaysByTable(iconId);
    }
    [[gnu::noinline, gnu::cold]] const std::vector<int>* PaysByTable(int iconId) const;
    const CheckedLines& LinesOf(bool isFreespin) const { return lines_[isFreespin]; }

    const BaseSlotBalance& balance_;
    const BaseSpecialIcons& specialIcons_;
    std::vector<int> additionalWildIcons_;
    /// By icon id, up to the largest that a list names.
    std::vector<uint8_t> classes_;
    std::vector<const std::vector<int>*> pays_;
    CheckedLines lines_[2];
};

}  // namespace SlotsEngine
