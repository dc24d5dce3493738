/*
 * Turns a step number into a distance and slides the mask that far from the place it had on
 * creation.
 */
#include "lobby/effects/ProgressbarComponent.h"

#include <algorithm>
#include <numeric>

#include "engine/draw/Mask.h"
#include "engine/motion/Tween.h"

namespace View {

using namespace Engine;

void ProgressbarComponent::SetProgress(int step) {
    step_ = std::max(std::min(step, MaxSteps), 0);
    if (step_ != step || !ProgressMask) return;

    SceneObject& mask = ProgressMask->Object();
    Vec3 target = mask.LocalPosition();
    // Measured from the start and not from the present place, so a move cut short adds no drift.
    target[AxisIndex()] = maskStartPos_ + (IsPositiveDirection ? DistanceTo(step) : -DistanceTo(step));
    Tween::LocalMove(&mask, target, AnimDuration).SetEase(Ease::OutBack);
}

void ProgressbarComponent::OnCreate() {
    if (!ProgressMask) return;
    maskStartPos_ = ProgressMask->Object().LocalPosition()[AxisIndex()];
    maskSize_ = ProgressMask->Size[AxisIndex()];
}

float ProgressbarComponent::DistanceTo(int step) const {
    if (step == 0) return 0;
    // A mask 200 long with 10 steps moves 60 at step 3. A step above 0 means `MaxSteps` is not 0
    // here.
    if (ItemsSize.empty()) return maskSize_ / static_cast<float>(MaxSteps) * static_cast<float>(step);
    return std::accumulate(ItemsSize.begin(), ItemsSize.begin() + std::min<ptrdiff_t>(step, std::ssize(ItemsSize)),
                           0.f);
}

}  // namespace View
