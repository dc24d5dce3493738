#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/reflect/Describe.h"
#include "slots/engine/data/ReelMatrix.h"
#include "slots/engine/results/IconsMapModel.h"
#include "slots/engine/results/RewardResultModel.h"
#include "slots/engine/results/SlotPayline.h"

namespace SlotsEngine {

/// One window of a spin: the first landing, or a cascade, blow-up or respin that follows it.
struct SpinStepModel {
    /// The window as it lands, before any 3x3 wild has spread.
    ReelMatrix Reels;
    /// The lines' win, in coins.
    int64_t Payout = 0;
    std::vector<SlotPayline> Paylines;
    /// 1 on the cells of the winning runs.
    ReelMatrix WinMatrix;
    RewardResultModel Rewards;
    /// Set once the step's lines have been shown.
    bool PaylinesAnimated = false;
    /// 1 on the cells that stay for the next step. For a cascade these are the survivors after their fall, for the blow
    /// axis before it. Absent if nothing was locked or blown.
    std::optional<ReelMatrix> LockedIcons;
    /// 1 for each reel that stands still.
    ReelValues LockedReels;
    IconsMapModel IconMap;

    void SetPaylines(PaylinesResultModel&& lines);
    /// Lines and rewards together.
    int64_t GetTotalPayout() const { return Payout + Rewards.TotalPayout(); }

    std::string ToString() const;

    BOOST_DESCRIBE_CLASS(SpinStepModel, (),
                         (Reels, Payout, Paylines, WinMatrix, Rewards, PaylinesAnimated, LockedIcons, LockedReels,
                          IconMap),
                         (), ())
};

}  // namespace SlotsEngine
