/*
 * Steps through a computed spin, writing each new step's reels and passing its locks to the user
 * data. The payout is summed over all steps, shown or not.
 */
#include "slots/engine/results/BaseSpinResult.h"

#include "engine/reflect/JsonMapping.h"
#include "slots/engine/data/BaseSlotUserData.h"

namespace SlotsEngine {

BaseSpinResult::BaseSpinResult(std::vector<SpinStepModel> steps, SlotGameStateModel gameState) : GameState(gameState) {
    SetSteps(std::move(steps));
}

void BaseSpinResult::SetSteps(std::vector<SpinStepModel> steps) {
    Steps = std::move(steps);
    CurrentStep = -1;
}

SpinStepModel* BaseSpinResult::GetNextStep(BaseSlotUserData& userData) {
    // Stops one past the end: with 2 steps it goes -1, 0, 1, 2 and stays at 2, where no step is
    // found and `userData` is left alone.
    CurrentStep = std::min(CurrentStep + 1, NumSteps());
    SpinStepModel* const step = GetCurrentStep();
    if (step) {
        userData.Reels = step->Reels;
        userData.SetLockIcons(step->LockedIcons);
    }
    return step;
}

int64_t BaseSpinResult::GetTotalPayout() const {
    int64_t total = 0;
    for (const SpinStepModel& step : Steps) total += step.GetTotalPayout();
    return total;
}

std::string BaseSpinResult::ToString() const {
    return fmt::format("[SpinResult: Steps={}, GameState={}, CurrentStep={}]", Engine::ToJson(Steps).dump(),
                       Engine::ToJson(GameState).dump(), CurrentStep);
}

}  // namespace SlotsEngine
