#include "slots/engine/data/ReelMatrix.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "engine/reflect/JsonMapping.h"

namespace SlotsEngine {

ReelMatrix::ReelMatrix(std::initializer_list<std::initializer_list<int>> reels) {
    for (const auto& reel : reels) AddReel(reel);
}

namespace {

/// Sizes `to` and copies the values in: the general assignment of a small vector costs several times as much. Values
/// that fit in the room in place are copied with all of that room, in a few moves of a fixed size rather than a loop.
template <class Vector>
void CopyValues(Vector& to, const Vector& from) {
    constexpr size_t kInPlace = Vector::static_capacity;
    const size_t size = from.size();
    if (size <= kInPlace && from.capacity() >= kInPlace) {
        to.resize(kInPlace, boost::container::default_init);
        std::memcpy(to.data(), from.data(), sizeof(typename Vector::value_type) * kInPlace);
        to.resize(size);
        return;
    }
    to.resize(size, boost::container::default_init);
    std::copy(from.begin(), from.end(), to.begin());
}

}  // namespace

ReelMatrix::ReelMatrix(const ReelMatrix& other) {
    CopyValues(cells_, other.cells_);
    CopyValues(ends_, other.ends_);
}

ReelMatrix& ReelMatrix::operator=(const ReelMatrix& other) {
    if (this == &other) return *this;
    if (!HasShapeOf(other)) CopyValues(ends_, other.ends_);
    CopyValues(cells_, other.cells_);
    return *this;
}

ReelMatrix& ReelMatrix::operator=(ReelMatrix&& other) {
    if (this == &other) return *this;
    // Cells kept in place would be copied one by one by a move as well; only a block of the heap is taken over.
    if (other.cells_.size() <= kCellsInPlace && other.ends_.size() <= kReelsInPlace) return *this = other;
    cells_ = std::move(other.cells_);
    ends_ = std::move(other.ends_);
    return *this;
}

ReelMatrix& ReelMatrix::Create(std::span<const int> rows, int value) {
    if (HasShape(rows)) {
        std::fill(cells_.begin(), cells_.end(), value);
        return *this;
    }
    if (std::ranges::any_of(rows, [](int count) { return count < 0; })) {
        throw std::out_of_range("A reel cannot have a negative number of rows");
    }
    size_t end = 0;
    ends_.resize(rows.size());
    for (size_t reel = 0; reel < rows.size(); ++reel) ends_[reel] = end += rows[reel];
    cells_.resize(end, boost::container::default_init);
    std::fill(cells_.begin(), cells_.end(), value);
    return *this;
}

ReelMatrix& ReelMatrix::Create(const ReelMatrix& shape, int value) {
    if (HasShapeOf(shape)) {
        std::fill(cells_.begin(), cells_.end(), value);
        return *this;
    }
    CopyValues(ends_, shape.ends_);
    cells_.resize(shape.cells_.size(), boost::container::default_init);
    std::fill(cells_.begin(), cells_.end(), value);
    return *this;
}

void ReelMatrix::AddReel(std::span<const int> cells) {
    cells_.insert(cells_.end(), cells.begin(), cells.end());
    ends_.push_back(cells_.size());
}

bool ReelMatrix::HasShape(std::span<const int> rows) const {
    if (rows.size() != ends_.size()) return false;
    // Walked by the reels' ends, as every landing and every reading of the lines asks this.
    size_t end = 0;
    for (size_t reel = 0; reel < rows.size(); ++reel) {
        if (rows[reel] < 0) return false;
        end += rows[reel];
        if (ends_[reel] != end) return false;
    }
    return true;
}

int ReelMatrix::CountIcons(int value) const {
    return static_cast<int>(std::ranges::count(cells_, value));
}

ReelMatrix& ReelMatrix::ApplyPos(int value, int reelId, std::span<const int> rows) {
    for (const int row : rows) Mark(reelId, row, value);
    return *this;
}

ReelMatrix& ReelMatrix::ApplyPos(int value, std::span<const int> rows) {
    // Each winning line of a spin marks its cells, so the reels are walked here rather than looked up for each cell.
    const size_t reels = std::min(rows.size(), ends_.size());
    for (size_t reel = 0, start = 0; reel < reels; start = ends_[reel++]) {
        const auto row = static_cast<size_t>(rows[reel]);  // a negative row wraps to beyond the reel
        if (row < ends_[reel] - start) cells_[start + row] = value;
    }
    return *this;
}

ReelMatrix& ReelMatrix::Apply(int value, std::span<const std::vector<int>> rows) {
    for (int reel = 0; reel < std::ssize(rows); ++reel) ApplyPos(value, reel, rows[reel]);
    return *this;
}

ReelMatrix& ReelMatrix::Apply(int value, const ReelMatrix& reels, std::optional<int> whereIcon) {
    reels.ForEachCell([&](SlotIconPosition cell, int icon) {
        if (icon == whereIcon.value_or(value)) Mark(cell.ReelId, cell.Position, value);
    });
    return *this;
}

std::string ReelMatrix::ToString() const {
    std::vector<std::string> lines;
    for (int reel = 0; reel < ReelCount(); ++reel) {
        const auto cells = (*this)[reel];
        lines.push_back(fmt::format("{{{}}}", fmt::join(cells.rbegin(), cells.rend(), "")));
    }
    return fmt::to_string(fmt::join(lines, "\n"));
}

void ReelMatrix::FailOutside(int reel, std::optional<int> row) {
    throw std::out_of_range(row ? fmt::format("The window has no row {} on reel {}", *row, reel)
                                : fmt::format("The window has no reel {}", reel));
}

void ReelMatrix::Mark(int reel, int row, int value) {
    if (HasCell(reel, row)) At(reel, row) = value;
}

}  // namespace SlotsEngine

namespace Engine {

void JsonConverter<SlotsEngine::ReelMatrix>::Read(const JsonReader& in, SlotsEngine::ReelMatrix& grid) {
    grid = {};
    for (const auto& reel : in.As<std::vector<std::vector<int>>>()) grid.AddReel(reel);
}

Json JsonConverter<SlotsEngine::ReelMatrix>::Write(const SlotsEngine::ReelMatrix& grid) {
    Json reels = Json::array();
    for (int reel = 0; reel < grid.ReelCount(); ++reel) reels.push_back(ToJson(grid[reel]));
    return reels;
}

}  // namespace Engine
