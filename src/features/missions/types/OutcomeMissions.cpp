#include "features/missions/types/OutcomeMissions.h"

#include <algorithm>

#include "core/events/AppEvents.h"
#include "slots/engine/SlotMainData.h"

namespace SlotsEngine::Missions {
namespace {

bool HasFiveInARow(const BaseSpinResult& spin) {
    return std::ranges::any_of(spin.Steps, [](const SpinStepModel& step) {
        return std::ranges::any_of(step.Paylines, [](const SlotPayline& line) { return line.IconsCount == 5; });
    });
}

}  // namespace

void OutcomeMission::Inject() {
    CountingMission::Inject();
    Subscribe(SlotStates::STARTING, Bind(this, &OutcomeMission::OnStarting));
    Core::Events().AddListenerOnce(Core::AppEvents::TotalWin, Bind(this, &OutcomeMission::OnTotalWin));
}

// The result is still the previous step's here, so one that has ended tells that a new spin begins.
void OutcomeMission::OnStarting() {
    if (Slot().SpinResult.IsLastStep()) isJudged_ = false;
}

void OutcomeMission::OnTotalWin(int64_t win) {
    const BaseSpinResult& spin = Slot().SpinResult;
    // A slot pays 0 when it opens, before there is any spin.
    if (spin.Steps.empty() || spin.GameState.HasBonus) return;
    // A pause pays what is on show, and the spin's end then pays the rest, which may be 0.
    if (!std::exchange(isJudged_, true)) Collector(win);
}

void FiveInARowNTimesMission::Collector(int64_t /*win*/) {
    if (HasFiveInARow(Slot().SpinResult)) Add(1);
}

void FiveInARowNTimesInRowMission::Collector(int64_t /*win*/) {
    HasFiveInARow(Slot().SpinResult) ? Add(1) : Restart();
}

void WinCombinationNTimesInRowMission::Collector(int64_t win) {
    win != 0 ? Add(1) : Restart();
}

}  // namespace SlotsEngine::Missions
