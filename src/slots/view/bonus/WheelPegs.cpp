/*
 * Numbers the gaps between pegs by the wheel's angle, and calls `OnPeg` when the number changes:
 * with 8 pegs, 100 degrees is gap 2.
 */
#include "slots/view/bonus/WheelPegs.h"

#include <cmath>

namespace SlotsEngine {

void WheelPegs::OnLateUpdate() {
    const int peg = static_cast<int>(std::floor(Object().LocalAngle() / 360 * static_cast<float>(Count)));
    // The first frame has no earlier gap to compare with, and stays silent.
    if (std::exchange(lastPeg_, peg).value_or(peg) != peg) OnPeg.Invoke();
}

}  // namespace SlotsEngine
