#pragma once

#include "util/geometry/HSVA.h"

namespace View {

/// A colour and its shifted twin. The result follows the source and the shift; setting the result finds the shift.
class ColorShiftByHSV {
public:
    Engine::Color ResultColor();
    void SetResultColor(Engine::Color color);

    /// Whether anything has changed since the result was last worked out, which it then is.
    bool ColorChanged();
    /// Unless `recalc` is set, only if something has changed.
    void CalculateColor(bool recalc);

    Engine::Color SourceColor;
    Core::HSVA ShiftFactor;

private:
    bool IsStale() const { return SourceColor != sourceColorCache_ || ShiftFactor != shiftFactorCache_; }

    Engine::Color resultColor_;
    Engine::Color sourceColorCache_;
    Core::HSVA shiftFactorCache_;

    BOOST_DESCRIBE_CLASS(ColorShiftByHSV, (), (SourceColor, ShiftFactor), (), ())
};

}  // namespace View
