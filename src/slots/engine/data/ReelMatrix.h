#pragma once

#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <boost/container/small_vector.hpp>

#include "engine/reflect/Describe.h"
#include "engine/reflect/Json.h"

namespace SlotsEngine {

/// One cell of a window. Reel 0 is the leftmost, row 0 the top one.
struct SlotIconPosition {
    int ReelId = 0;
    int Position = 0;

    friend bool operator==(SlotIconPosition, SlotIconPosition) = default;

    BOOST_DESCRIBE_CLASS(SlotIconPosition, (), (ReelId, Position), (), ())
};

/// A number for each reel, as a payline's rows or the reels that stand still: up to six are kept without allocating,
/// for every step and winning line holds one.
using ReelValues = boost::container::small_vector<int, 6>;

/// A number for each cell of the reels: a window of icon ids, a lock grid or a mask. Reels may differ in their rows.
/// In JSON it is an array of reels, each from the top row down.
class ReelMatrix {
public:
    ReelMatrix() = default;
    ReelMatrix(std::initializer_list<std::initializer_list<int>> reels);
    ReelMatrix(const ReelMatrix& other);
    ReelMatrix(ReelMatrix&&) = default;
    // A spin copies its working window into each step and its locks back and forth, nearly always between grids of
    // one shape: then only the cells are copied.
    ReelMatrix& operator=(const ReelMatrix& other);
    ReelMatrix& operator=(ReelMatrix&& other);

    // Shaping. Each of these reuses the grid's memory.

    /// Gives reel r `rows[r]` cells of `value`.
    ReelMatrix& Create(std::span<const int> rows, int value);
    ReelMatrix& Create(const ReelMatrix& shape, int value);
    ReelMatrix& Populate(const ReelMatrix& reels) { return *this = reels; }
    void AddReel(std::span<const int> cells);

    // Reading. A reel or a cell outside the grid throws `std::out_of_range`.

    int ReelCount() const { return static_cast<int>(ends_.size()); }
    int RowCount(int reel) const { return static_cast<int>((*this)[reel].size()); }
    bool HasShape(std::span<const int> rows) const;
    bool HasShapeOf(const ReelMatrix& other) const { return ends_ == other.ends_; }
    bool HasCell(int reel, int row) const {
        return reel >= 0 && reel < ReelCount() && row >= 0 && row < RowCount(reel);
    }

    /// A reel, from the top row down.
    std::span<int> operator[](int reel) { return Slice(std::span(cells_), reel); }
    std::span<const int> operator[](int reel) const { return Slice(std::span(cells_), reel); }
    int& At(int reel, int row) { return cells_[IndexOf(reel, row)]; }
    int At(int reel, int row) const { return cells_[IndexOf(reel, row)]; }

    /// Calls `visit(position, value)` for each cell, reel by reel and from the top row down.
    template <class Visitor>
    void ForEachCell(Visitor&& visit) const {
        for (int reel = 0; reel < ReelCount(); ++reel) {
            int row = 0;
            for (const int value : (*this)[reel]) visit(SlotIconPosition{reel, row++}, value);
        }
    }

    int CellCount() const { return static_cast<int>(cells_.size()); }
    /// All cells, reel by reel and from the top row down.
    std::span<const int> Cells() const { return cells_; }
    std::span<int> Cells() { return cells_; }
    int CountIcons(int value) const;

    // Marking. A cell outside the grid is passed over.

    /// Sets some rows of one reel.
    ReelMatrix& ApplyPos(int value, int reelId, std::span<const int> rows);
    /// Sets a line: row `rows[k]` of each reel k.
    ReelMatrix& ApplyPos(int value, std::span<const int> rows);
    /// Sets the rows `rows[k]` of each reel k.
    ReelMatrix& Apply(int value, std::span<const std::vector<int>> rows);
    /// Sets the cells on which `reels` shows `whereIcon`, or else `value` itself.
    ReelMatrix& Apply(int value, const ReelMatrix& reels, std::optional<int> whereIcon = {});

    /// A line for each reel, read from the bottom up: "{321}".
    std::string ToString() const;

    friend bool operator==(const ReelMatrix&, const ReelMatrix&) = default;

private:
    [[noreturn]] static void FailOutside(int reel, std::optional<int> row);

    template <class Cell>
    std::span<Cell> Slice(std::span<Cell> cells, int reel) const {
        if (reel < 0 || reel >= ReelCount()) FailOutside(reel, {});
        return cells.first(ends_[reel]).subspan(StartOf(reel));
    }

    size_t StartOf(int reel) const { return reel == 0 ? 0 : ends_[reel - 1]; }

    size_t IndexOf(int reel, int row) const {
        if (!HasCell(reel, row)) FailOutside(reel, row);
        return StartOf(reel) + row;
    }

    void Mark(int reel, int row, int value);

    /// Windows of up to this many cells, and grids of up to this many reels, are kept without allocating: a spin copies
    /// several.
    static constexpr size_t kCellsInPlace = 25;
    static constexpr size_t kReelsInPlace = 6;

    // All reels share one block, which keeps the copies that a spin makes cheap.
    boost::container::small_vector<int, kCellsInPlace> cells_;
    boost::container::small_vector<size_t, kReelsInPlace> ends_;
};

}  // namespace SlotsEngine

template <>
struct Engine::JsonConverter<SlotsEngine::ReelMatrix> {
    static void Read(const JsonReader& in, SlotsEngine::ReelMatrix& grid);
    static Json Write(const SlotsEngine::ReelMatrix& grid);
};
