#pragma once

#include <vector>

#include "core/base/BaseProgressBarComponent.h"

namespace Engine {
class Mask;
class Text;
}  // namespace Engine

namespace View {

/// A bar that is uncovered step by step as a mask slides off it. The scene places the mask as it is at step 0.
class ProgressbarComponent final : public Core::BaseProgressBarComponent {
public:
    /// A step outside 0..`MaxSteps` is clamped, and leaves the mask where it is.
    void SetProgress(int step) override;
    int Step() const { return step_; }

    int MaxSteps = 0;
    /// The length of each step; without any, the mask's own length is divided evenly.
    std::vector<float> ItemsSize;
    Ref<Engine::Mask> ProgressMask;
    float AnimDuration = 0.7f;  // seconds
    bool IsVertical = true;
    bool IsPositiveDirection = true;

    // For whoever drives the bar to write.
    Ref<Engine::Text> ProgreesTextField;
    Ref<Engine::Text> ProgreesPointsField;
    Ref<Engine::Text> ProgreesPointsFieldObFull;

private:
    void OnCreate() override;

    int AxisIndex() const { return IsVertical ? 1 : 0; }
    float DistanceTo(int step) const;

    int step_ = 0;
    float maskStartPos_ = 0;
    float maskSize_ = 0;

    BOOST_DESCRIBE_CLASS(ProgressbarComponent, (Core::BaseProgressBarComponent),
                         (MaxSteps, ItemsSize, ProgressMask, AnimDuration, IsVertical, IsPositiveDirection,
                          ProgreesTextField, ProgreesPointsField, ProgreesPointsFieldObFull),
                         (), ())
};

}  // namespace View
