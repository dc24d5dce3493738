/*
 * Counts one icon over all steps of a spin when its lines are shown. Collector passes each step
 * whose icon map has the icon to the subclass's CountIn, which marks the matching cells with 1 in
 * a scratch matrix and counts the marks.
 */
#include "features/missions/types/CollectMissions.h"

#include "slots/engine/SlotMainData.h"

namespace SlotsEngine::Missions {

void CollectMission::Inject() {
    CountingMission::Inject();
    Subscribe(SlotStates::LINES_REPRESENT_ANIMATION, Bind(this, &CollectMission::Collector));
}

void CollectMission::Collector() {
    const std::vector<SpinStepModel>& steps = Slot().SpinResult.Steps;
    for (const SpinStepModel& step : steps) {
        if (step.IconMap.ContainsKey(IconId())) Add(CountIn(step, &step == &steps.back()));
    }
}

int CollectNSymbolsOfMMission::CountIn(const SpinStepModel& step, bool isLastStep) const {
    ReelMatrix found;
    found.Create(step.Reels, 0).Apply(1, step.Reels, IconId());
    // Clears the cells that stay locked, so an icon held through three steps is counted in the
    // last one only.
    if (step.LockedIcons && !isLastStep) found.Apply(0, *step.LockedIcons, 1);
    return found.CountIcons(1);
}

int CollectNSymbolsOfMInWinLinesMission::CountIn(const SpinStepModel& step, bool /*isLastStep*/) const {
    ReelMatrix found;
    found.Create(step.Reels, 0);
    for (const SlotPayline& line : step.Paylines) {
        // Marking a cell again leaves it at 1, so two lines that cross there add one.
        if (line.Icon == IconId()) found.ApplyPos(1, line.WinningRows());
    }
    return found.CountIcons(1);
}

}  // namespace SlotsEngine::Missions
