#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/reflect/Describe.h"
#include "slots/engine/results/SpinStepModel.h"

namespace SlotsEngine {

class BaseSlotUserData;

/// What a whole spin has won besides coins.
struct SlotGameStateModel {
    bool HasBonus = false;
    bool IsFreespins = false;
    /// The free spins awarded, or `kUnlimitedFreespins`. Whoever takes them over sets this back to 0.
    int Freespins = 0;

    BOOST_DESCRIBE_CLASS(SlotGameStateModel, (), (HasBonus, IsFreespins, Freespins), (), ())
};

/// A computed spin, and how far it has been shown.
class BaseSpinResult {
public:
    /// No spin yet: it has no steps and counts as shown to its end.
    BaseSpinResult() = default;
    BaseSpinResult(std::vector<SpinStepModel> steps, SlotGameStateModel gameState);

    /// Also rewinds to before the first step.
    void SetSteps(std::vector<SpinStepModel> steps);
    int NumSteps() const { return static_cast<int>(Steps.size()); }

    /// Null if there is no such step.
    SpinStepModel* GetStep(int index) { return HasStep(index) ? &Steps[index] : nullptr; }
    const SpinStepModel* GetStep(int index) const { return HasStep(index) ? &Steps[index] : nullptr; }
    SpinStepModel* GetCurrentStep() { return GetStep(CurrentStep); }
    const SpinStepModel* GetCurrentStep() const { return GetStep(CurrentStep); }

    /// Moves on to the next step and writes its window and locks into `userData`. Null after the last step.
    SpinStepModel* GetNextStep(BaseSlotUserData& userData);
    bool IsLastStep() const { return CurrentStep >= NumSteps() - 1; }
    /// Its last step is on show, and a bonus game follows.
    bool EndsInBonus() const { return IsLastStep() && GameState.HasBonus; }

    int64_t GetTotalPayout() const;
    std::string ToString() const;

    std::vector<SpinStepModel> Steps;
    SlotGameStateModel GameState;
    /// The step being shown; -1 before the first.
    int CurrentStep = 0;

private:
    bool HasStep(int index) const { return index >= 0 && index < NumSteps(); }
};

}  // namespace SlotsEngine
