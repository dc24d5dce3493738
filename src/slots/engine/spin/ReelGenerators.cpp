/*
 * Fills a window's grid from the reel strips, wrapping round at their ends. `Generate` checks the
 * strips, shapes empty grids, then draws or keeps a position for each reel that turns and has its
 * cells written from there. The positions outlive the call: until they are cleared or replaced,
 * the next window goes on where each strip stopped. Two loops do the same work, one for grids of
 * exactly the window's shape and one for others.
 */
#include "slots/engine/spin/ReelGenerators.h"

#include <algorithm>

#include "engine/base/Random.h"
#include "slots/engine/SlotConstants.h"
#include "slots/engine/data/BaseSlotBalance.h"
#include "slots/engine/data/SlotConfigError.h"
#include "slots/engine/spin/SeedGenerator.h"

namespace SlotsEngine {
namespace {

// Runs before a grid is touched, so a throw from here changes nothing. An empty strip would later
// mean a division by zero in the wrap. A locked reel needs its strip as well.
void CheckStrips(const ReelLayout& layout, bool isFreespin) {
    const std::string_view suffix = isFreespin ? "Freespins" : "";
    if (layout.Rows.empty()) throw SlotConfigError("Reels{} lists no reel", suffix);
    for (int reel = 0; reel < layout.ReelCount(); ++reel) {
        if (reel >= std::ssize(layout.Strips) || layout.Strips[reel].empty()) {
            throw SlotConfigError("ReelMap{} has no icons for reel {}", suffix, reel);
        }
    }
}

}  // namespace

void BaseReelGenerator::Generate(ReelMatrix& reels, ReelMatrix& lockIcons, const SpinMode& mode) {
    const ReelLayout layout = balance_.Layout(mode.IsFreespin);
    CheckStrips(layout, mode.IsFreespin);
    if (reels.ReelCount() == 0) reels.Create(layout.Rows, 0);
    if (lockIcons.ReelCount() == 0) lockIcons.Create(layout.Rows, 0);

    // Positions for another number of reels, as when the free spins' layout differs, cannot be
    // continued: they are dropped and new stops are drawn.
    if (reelPos_.size() != layout.Rows.size()) {
        isCachedPos_ = false;
        reelPos_.assign(layout.Rows.size(), 0);
    } else if (!isCachedPos_) {
        // A locked reel draws no stop, so it reads 0 rather than the last window's place.
        std::ranges::fill(reelPos_, 0);
    }

    const bool keptCellsTakeIcons = KeptCellsTakeIcons();
    if (reels.HasShape(layout.Rows) && lockIcons.HasShapeOf(reels)) {
        // Each reel's cells follow the last one's, so the grids are walked rather than looked up for each reel; and
        // what the loop reads is held apart, so that the draws in it do not make it read that again.
        int* cells = reels.Cells().data();
        const int* locks = lockIcons.Cells().data();
        const int reelCount = layout.ReelCount();
        const int* const rowsOf = layout.Rows.data();
        const std::vector<int>* const strips = layout.Strips.data();
        int* const positions = reelPos_.data();
        // A list shorter than the window locks no reel.
        const int* const lockedReels = std::ssize(mode.LockedReels) >= reelCount ? mode.LockedReels.data() : nullptr;
        const bool draws = !isCachedPos_;
        for (int reel = 0; reel < reelCount; ++reel) {
            const int rows = rowsOf[reel];
            if (lockedReels && lockedReels[reel] == 1) {
                // The lock grid is not consulted here: cells that it holds are emptied too, and
                // the reel takes no draw.
                std::fill_n(cells, rows, kEmptyIcon);
            } else {
                const std::span<const int> strip = strips[reel];
                if (draws) positions[reel] = GetReelPosition(static_cast<int>(strip.size()));
                FillCells(positions[reel], rows, strip, keptCellsTakeIcons, cells, locks);
            }
            cells += rows;
            locks += rows;
        }
        // Set only after the last reel has been handled, since the loop draws stops while it is
        // false.
        isCachedPos_ = true;
        return;
    }
    for (int reel = 0; reel < layout.ReelCount(); ++reel) {
        if (mode.IsReelLocked(reel, layout.ReelCount())) {
            std::ranges::fill(reels[reel], kEmptyIcon);
        } else {
            GenerateReel(reel, layout.Rows[reel], layout.Strips[reel], keptCellsTakeIcons, reels, lockIcons);
        }
    }
    isCachedPos_ = true;
}

void BaseReelGenerator::GenerateReel(int reel, int rows, std::span<const int> strip, bool keptCellsTakeIcons,
                                     ReelMatrix& reels, const ReelMatrix& lockIcons) {
    const auto length = static_cast<int>(strip.size());
    int& position = reelPos_[reel];
    if (!isCachedPos_) position = GetReelPosition(length);

    // Each reel is looked up once; only a grid too small for the window goes cell by cell, to throw where `At` does.
    const std::span<int> cells = reels[reel];
    const std::span<const int> locks = lockIcons[reel];
    if (std::ssize(cells) >= rows && std::ssize(locks) >= rows) {
        FillCells(position, rows, strip, keptCellsTakeIcons, cells.data(), locks.data());
        return;
    }
    for (int row = rows - 1; row >= 0; --row) {
        // Wrapped before each use, since the position may rest one past the end: on a strip of 10,
        // position 10 becomes 0 and -1 becomes 9.
        if (position < 0 || position >= length) position = (position % length + length) % length;
        if (lockIcons.At(reel, row) != 1) {
            reels.At(reel, row) = strip[position++];
        } else if (keptCellsTakeIcons) {
            ++position;
        }
    }
}

// With strip {4, 7, 9}, position 2 and three free rows, the bottom gets 9, the middle 4 and the
// top 7. If the middle cell is kept, the top still gets 7 when kept cells take icons, otherwise 4,
// and the position ends at 2 or 1.
void BaseReelGenerator::FillCells(int& position, int rows, std::span<const int> strip, bool keptCellsTakeIcons,
                                  int* cells, const int* locks) {
    const auto length = static_cast<int>(strip.size());
    // The strip's place is kept apart from the cells while they are written, so that it stays in a register.
    int at = position;
    for (int row = rows - 1; row >= 0; --row) {
        if (at < 0 || at >= length) at = (at % length + length) % length;
        if (locks[row] != 1) {
            cells[row] = strip[at++];
        } else if (keptCellsTakeIcons) {
            ++at;
        }
    }
    position = at;
}

int BaseReelGenerator::GetReelPosition(int stripLength) {
    return streams_ ? streams_->Range(0, stripLength) : Engine::Random::Range(0, stripLength);
}

// The count is compared with `balance_.Reels` whatever the mode. If `isCached` is false, the next
// `Generate` discards these positions and draws new stops.
void BaseReelGenerator::SetReelsPositions(std::span<const int> positions, bool isCached) {
    if (positions.size() != balance_.Reels.size()) return;
    reelPos_ = std::vector(positions.begin(), positions.end());
    isCachedPos_ = isCached;
}

}  // namespace SlotsEngine
