/*
 * Takes over a window's line wins and describes the step as text, where the payout shown leaves
 * out the rewards.
 */
#include "slots/engine/results/SpinStepModel.h"

#include "engine/reflect/JsonMapping.h"

namespace SlotsEngine {

void SpinStepModel::SetPaylines(PaylinesResultModel&& lines) {
    Payout = lines.TotalWin;
    // Moved, not copied, so the caller's `lines` is used up.
    Paylines = std::move(lines.Lines);
    WinMatrix = std::move(lines.WinMatrix);
}

std::string SpinStepModel::ToString() const {
    return fmt::format("[SpinStep: Combination={}, Payout={}, Paylines={}]", Engine::ToJson(Reels).dump(), Payout,
                       Engine::ToJson(Paylines).dump());
}

}  // namespace SlotsEngine
