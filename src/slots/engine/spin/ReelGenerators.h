#pragma once

#include <span>
#include <vector>

#include "slots/engine/data/ReelMatrix.h"
#include "slots/engine/spin/SpinMode.h"

namespace SlotsEngine {

class SeedGenerator;
struct BaseSlotBalance;

/// Decides which icons a step of a spin shows.
class IReelGenerator {
public:
    virtual ~IReelGenerator() = default;

    /// Without a stream, the stops come from the engine's unseeded source.
    virtual void SetRandomSeedManager(SeedGenerator* streams) = 0;

    /// Replaces the cells of `reels` on which `lockIcons` is not 1, and empties the locked reels. A grid without reels
    /// is first given the window's shape. Throws if a strip is missing or empty, or a grid is too small.
    virtual void Generate(ReelMatrix& reels, ReelMatrix& lockIcons, const SpinMode& mode) = 0;

    /// Makes the next window start from new stops. Otherwise it continues the strips, as a cascade does.
    virtual void ClearReelPos() = 0;
    /// Ignored unless there is one position for each reel.
    virtual void SetReelsPositions(std::span<const int> positions, bool isCached) = 0;
};

/// Fills a window from the reel strips: a stop is drawn for each reel, and the strip is laid out from the bottom row
/// up. Stored streams rely on the order of the draws: one for each reel that turns, from left to right.
class BaseReelGenerator : public IReelGenerator {
public:
    /// The balance must outlive the generator.
    explicit BaseReelGenerator(const BaseSlotBalance& balance) : balance_(balance) {}

    void SetRandomSeedManager(SeedGenerator* streams) override { streams_ = streams; }
    void Generate(ReelMatrix& reels, ReelMatrix& lockIcons, const SpinMode& mode) override;
    void ClearReelPos() override { isCachedPos_ = false; }
    void SetReelsPositions(std::span<const int> positions, bool isCached) final;

    /// For each reel, the strip index of the next icon.
    std::span<const int> ReelMapPos() const { return reelPos_; }

protected:
    /// Whether a cell that is kept still uses up an entry of the strip.
    virtual bool KeptCellsTakeIcons() const { return true; }

private:
    void GenerateReel(int reel, int rows, std::span<const int> strip, bool keptCellsTakeIcons, ReelMatrix& reels,
                      const ReelMatrix& lockIcons);
    /// Lays out the strip from `position` on, which it moves on.
    static void FillCells(int& position, int rows, std::span<const int> strip, bool keptCellsTakeIcons, int* cells,
                          const int* locks);
    int GetReelPosition(int stripLength);

    const BaseSlotBalance& balance_;
    SeedGenerator* streams_ = nullptr;
    std::vector<int> reelPos_;
    bool isCachedPos_ = false;
};

/// For the cascades of blown winning lines: the gaps take the strip's next icons, and none is skipped for the icons
/// that stay.
class BlowIconsReelGenerator final : public BaseReelGenerator {
public:
    using BaseReelGenerator::BaseReelGenerator;

private:
    bool KeptCellsTakeIcons() const override { return false; }
};

}  // namespace SlotsEngine
