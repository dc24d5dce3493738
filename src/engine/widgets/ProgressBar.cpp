#include "engine/widgets/ProgressBar.h"

#include <algorithm>

#include "engine/draw/SpriteRenderer.h"

namespace Engine {

void ProgressBar::SetValue(float value) {
    value_ = value > 0 ? std::min(value, 1.f) : 0;  // 0 of 0 is no number, and shows as empty
    if (!Bar) Bar = Object().Find<SpriteRenderer>();
    if (Bar) Bar->Clip = {Vec2(0), Axis == Axis::Horizontal ? Vec2(value_, 1) : Vec2(1, value_)};
}

}  // namespace Engine
