/*
 * Collects the cells of the winning lines for the blow, and restarts the blow counter before each
 * spin.
 */
#include "slots/engine/mechanics/BlowIconsMechanic.h"

#include "slots/engine/results/SpinStepModel.h"

namespace SlotsEngine {

void BlowIconsMechanic::SpinPreStart() {
    steps_.Reset(ProgressBar);
    BaseInstance->SpinPreStart();
}

BlowIconsMechanic::Cells BlowIconsMechanic::GetBlowIcons(const SpinStepModel& step) const {
    Cells cells;
    for (const SlotPayline& line : step.Paylines) {
        int reel = 0;
        // The position in the list is the reel, so rows 1, 0 give cells (0, 1) and (1, 0).
        // Crossing lines repeat a cell.
        for (const int row : line.WinningRows()) cells.push_back({reel++, row});
    }
    return cells;
}

}  // namespace SlotsEngine
