#pragma once

#include <optional>

#include "slots/engine/data/ReelMatrix.h"
#include "slots/engine/results/IconsMapModel.h"

// What the special mechanics do to one window. In a lock grid, 1 marks a cell that the next step keeps.
namespace SlotsEngine {

struct BaseAdditionalConfig;
struct BaseSlotBalance;
struct BaseSpecialIcons;

/// A rectangle of cells around a centre, in reels (x) and rows (y), with both ends included.
struct IconAnimZone {
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;
};

/// A 3x3 wild spreads only from this row, and over this zone.
inline constexpr int kWild3x3Row = 1;
inline constexpr IconAnimZone kWild3x3Zone{-1, -1, 1, 1};

/// Copies the icon of `centre` over the cells of `zone` that the window has.
void CloneIcons(ReelMatrix& reels, SlotIconPosition centre, IconAnimZone zone);

// Respins

/// The cells of each key icon that shows often enough, and of the icons that lock with it. Absent if there is none.
std::optional<ReelMatrix> GetLockIcons(const ReelMatrix& reels, const IconsMapModel& icons,
                                       const BaseAdditionalConfig& config);
/// Whether a growing respin goes on: a key icon has gained cells, and the free-spin icons are not yet complete.
bool RespinGrows(const IconsMapModel& icons, const IconsMapModel& before, const BaseAdditionalConfig& config);
/// Puts the locked cells of `oldReels` back into `reels`.
void ApplyLockIcons(ReelMatrix& reels, const ReelMatrix& oldReels, const ReelMatrix& lockIcons);

// Cascades

/// The cells that the blow-axis icons leave standing: all but the reel of a vertical one and the row of a horizontal
/// one.
ReelMatrix GetBlowAxis(const ReelMatrix& reels, const IconsMapModel& icons, const BaseSpecialIcons& special);
/// Empties the cells on which `mask` is `blown` and lets the other icons fall. Returns the survivors' new places.
ReelMatrix BlowIcons(ReelMatrix& reels, const ReelMatrix& mask, int blown);

// Features

/// The free spins that one window wins, or `kUnlimitedFreespins`. Where the icons decide only that free spins are won,
/// their number comes from the engine's unseeded source, not from a stored stream.
int CalculateFSIcons(const ReelMatrix& reels, const IconsMapModel& icons, const BaseSlotBalance& balance);
/// Whether one bonus icon shows three times or more.
bool StartsBonusGame(const IconsMapModel& icons, const BaseSpecialIcons& special);

}  // namespace SlotsEngine
