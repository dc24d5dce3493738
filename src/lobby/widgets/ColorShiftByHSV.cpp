/*
 * Caches a colour shifted in HSVA, and works it out again when the source or the shift differs
 * from the copies kept beside it.
 */
#include "lobby/widgets/ColorShiftByHSV.h"

namespace View {

Engine::Color ColorShiftByHSV::ResultColor() {
    CalculateColor(false);
    return resultColor_;
}

void ColorShiftByHSV::SetResultColor(Engine::Color color) {
    ShiftFactor = Core::HSVA(color) - Core::HSVA(SourceColor);
}

bool ColorShiftByHSV::ColorChanged() {
    // Asked before the calculation, which renews those copies and would make the answer false.
    const bool changed = IsStale();
    CalculateColor(false);
    return changed;
}

void ColorShiftByHSV::CalculateColor(bool recalc) {
    if (!recalc && !IsStale()) return;
    sourceColorCache_ = SourceColor;
    shiftFactorCache_ = ShiftFactor;
    resultColor_ = Core::ColorExtensions::ChangeHSV(SourceColor, ShiftFactor);
}

}  // namespace View
