/*
 * Holds the rules that read or change a window between steps: spreading wilds, holding cells for a
 * respin, blowing icons away, and awarding free spins or a bonus game. The functions keep no state
 * and work on what the caller passes in. Icon counts come from the map and cell contents from the
 * window, and the two can differ once wilds have spread. Masks have the shape of the window; in
 * those returned here, 1 marks a cell that stays.
 */
#include "slots/engine/spin/WindowRules.h"

#include <algorithm>

#include "engine/base/Random.h"
#include "slots/engine/SlotConstants.h"
#include "slots/engine/data/BaseSlotBalance.h"
#include "slots/engine/data/SlotConfigError.h"
#include "util/collections/Contains.h"

namespace SlotsEngine {
namespace {

constexpr int kBonusIconsNeeded = 3;
constexpr int kFewestFreespins = 2;
constexpr int kMostFreespins = 11;
constexpr size_t kFullReelAwardEntry = 1;

// Marking a cell twice does no harm, so rules may share icons.
void LockCells(ReelMatrix& locks, const IconsMapModel& icons, int icon) {
    icons.ForEachCell(icon, [&](SlotIconPosition cell) { locks.At(cell.ReelId, cell.Position) = 1; });
}

/// Only the first id of a list blows, and only where no wild has spread over it.
std::vector<SlotIconPosition> BlowingCells(const ReelMatrix& reels, const IconsMapModel& icons,
                                           std::span<const int> ids) {
    if (ids.empty()) return {};
    std::vector<SlotIconPosition> cells = icons.Cells(ids.front());
    // The map still lists cells that a spread wild has covered since, so each is compared with the
    // window.
    std::erase_if(cells, [&](SlotIconPosition cell) { return reels.At(cell.ReelId, cell.Position) != ids.front(); });
    return cells;
}

// Works from the last row upwards and keeps the order of the icons. With E for empty, {7, E, 5, E}
// becomes {E, E, 7, 5}.
void LetIconsFall(std::span<int> reel) {
    const auto top = std::remove(reel.rbegin(), reel.rend(), kEmptyIcon);
    std::fill(top, reel.rend(), kEmptyIcon);
}

bool FillsOneReel(const ReelMatrix& reels, const FreespinIcons& rule) {
    const auto isListed = [&](int icon) { return Core::Contains(rule.List, icon); };
    for (int reel = 0; reel < reels.ReelCount(); ++reel) {
        // The number must match exactly, so a reel with more listed icons than that does not
        // count.
        if (std::ranges::count_if(reels[reel], isListed) == rule.Count) return true;
    }
    return false;
}

}  // namespace

void CloneIcons(ReelMatrix& reels, SlotIconPosition centre, IconAnimZone zone) {
    const int icon = reels.At(centre.ReelId, centre.Position);
    for (int reel = centre.ReelId + zone.x0; reel <= centre.ReelId + zone.x1; ++reel) {
        for (int row = centre.Position + zone.y0; row <= centre.Position + zone.y1; ++row) {
            // The zone's bounds are inclusive and may reach past the window. Around a centre on
            // reel 0, offsets from -1 to 1 touch only reels 0 and 1.
            if (reels.HasCell(reel, row)) reels.At(reel, row) = icon;
        }
    }
}

std::optional<ReelMatrix> GetLockIcons(const ReelMatrix& reels, const IconsMapModel& icons,
                                       const BaseAdditionalConfig& config) {
    std::optional<ReelMatrix> locks;
    for (const auto& [key, companions] : config.RespinLogic) {
        // Companions are held only together with their key: if 3 are needed and the key shows 2,
        // this rule locks nothing. When no rule applies the result stays empty, which tells the
        // caller that there is no respin.
        if (icons.Count(key) < config.RespinIconsNumber) continue;
        if (!locks) locks.emplace().Create(reels, 0);
        for (const int icon : companions) LockCells(*locks, icons, icon);
        LockCells(*locks, icons, key);
    }
    return locks;
}

bool RespinGrows(const IconsMapModel& icons, const IconsMapModel& before, const BaseAdditionalConfig& config) {
    const bool hasGained = std::ranges::any_of(config.RespinLogic, [&](const auto& rule) {
        const int had = before.Count(rule.first);
        const int has = icons.Count(rule.first);
        // With 3 needed, going from 3 to 4 goes on, while 4 to 4 does not. Nor does 0 to 3, as the
        // key must have been there before.
        return had > 0 && has > had && has >= config.RespinIconsNumber;
    });
    return hasGained && !icons.ContainsAllKeys(config.SpecialIcons.FreespinIcons.List);
}

void ApplyLockIcons(ReelMatrix& reels, const ReelMatrix& oldReels, const ReelMatrix& lockIcons) {
    lockIcons.ForEachCell([&](SlotIconPosition cell, int lock) {
        // All three matrices must have the same shape, as one position is used for each.
        if (lock != 0) reels.At(cell.ReelId, cell.Position) = oldReels.At(cell.ReelId, cell.Position);
    });
}

ReelMatrix GetBlowAxis(const ReelMatrix& reels, const IconsMapModel& icons, const BaseSpecialIcons& special) {
    ReelMatrix kept;
    kept.Create(reels, 1);
    for (const SlotIconPosition cell : BlowingCells(reels, icons, special.BlowAxis_Vert)) {
        std::ranges::fill(kept[cell.ReelId], 0);
    }
    for (const SlotIconPosition cell : BlowingCells(reels, icons, special.BlowAxis_Horiz)) {
        // The row is given once for each reel, as a horizontal blow clears it across the whole
        // window.
        kept.ApplyPos(0, std::vector(reels.ReelCount(), cell.Position));
    }
    return kept;
}

ReelMatrix BlowIcons(ReelMatrix& reels, const ReelMatrix& mask, int blown) {
    // The mask describes the cells before the fall, so blanking has to come first. A column {4, 7,
    // 7} with mask {0, 1, 1} and `blown` 1 ends as {E, E, 4}, where E is empty, and its survivors
    // are {0, 0, 1}.
    reels.Apply(kEmptyIcon, mask, blown);
    for (int reel = 0; reel < reels.ReelCount(); ++reel) LetIconsFall(reels[reel]);

    ReelMatrix survivors;
    survivors.Create(reels, 1).Apply(0, reels, kEmptyIcon);
    return survivors;
}

int CalculateFSIcons(const ReelMatrix& reels, const IconsMapModel& icons, const BaseSlotBalance& balance) {
    const FreespinIcons& rule = balance.AdditionalConfig.SpecialIcons.FreespinIcons;
    if (balance.AdditionalConfig.SpecialMechanics.DisableUnlimFS()) {
        return icons.ContainsAllKeys(rule.List) ? kUnlimitedFreespins : 0;
    }
    if (rule.OnOneReel) {
        if (!FillsOneReel(reels, rule)) return 0;
        if (balance.FreespinsCount.size() <= kFullReelAwardEntry) {
            throw SlotConfigError("FreespinCount has no second entry, the award for a full reel");
        }
        return balance.FreespinsCount[kFullReelAwardEntry];
    }
    // Returns before the draw below, so a window without any listed icon uses up no random number.
    if (!icons.ContainsAnyKey(rule.List)) return 0;
    const auto sets = std::ranges::count_if(rule.List, [&](int icon) { return icons.Count(icon) >= rule.Count; });
    // All sets share one draw: two sets and a draw of 5 give 10. The number comes from the
    // engine's generator and not from the bet's stream, so it does not shift later reel stops.
    return static_cast<int>(sets) * Engine::Random::Range(kFewestFreespins, kMostFreespins + 1);
}

bool StartsBonusGame(const IconsMapModel& icons, const BaseSpecialIcons& special) {
    // One id alone must reach the number; two of one bonus icon and one of another do not add up.
    return std::ranges::any_of(special.BonusIcons, [&](int icon) { return icons.Count(icon) >= kBonusIconsNeeded; });
}

}  // namespace SlotsEngine
