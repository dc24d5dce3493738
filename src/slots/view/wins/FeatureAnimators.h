#pragma once

#include <optional>

#include "slots/engine/spin/WindowRules.h"
#include "slots/view/wins/BaseSlotAnimator.h"

namespace SlotsEngine {

struct SpinStepModel;

/// An animator that loops an animation on some cells of the step. A subclass says which, and what the feature does.
class FeatureAnimator : public BaseSlotAnimator {
public:
    void Animate(Callback<void()> callback) final;
    void Skip() final { TakeStep(); }
    bool OnSlotStarting() final;

protected:
    using Cells = std::vector<SlotIconPosition>;

    enum class Kind {
        Timed,    ///< Holds the sequence for `DisableIconsDelay`.
        Lasting,  ///< Lets the sequence go on at once, and plays until the reels start again.
    };

    /// `name` is for the log.
    FeatureAnimator(std::string_view name, Kind kind) : name_(name), kind_(kind) {}

    /// None when the step does not have the feature.
    virtual Cells FindCells(const SpinStepModel& step) const = 0;
    /// Once for a step that has the feature, shown or skipped.
    virtual void ApplyEffect(const SpinStepModel& /*step*/) {}
    virtual void PlayIcon(SlotIconPosition cell, bool activate) const = 0;

private:
    void DisableIcons() final;

    /// Applies the effect of the current step unless that has been done, and gives the cells to show.
    Cells TakeStep();
    void PlayIcons(bool activate, std::string_view operation) const;

    std::string_view name_;
    Kind kind_;
    std::optional<int> appliedStep_;  // cascades move on to the next step without starting the reels

    BOOST_DESCRIBE_CLASS(FeatureAnimator, (BaseSlotAnimator), (), (), ())
};

/// The icons that blow their reel or their row.
class BlowAxisAnimator final : public FeatureAnimator {
public:
    BlowAxisAnimator() : FeatureAnimator("BlowAxisAnimator", Kind::Timed) {}

private:
    Cells FindCells(const SpinStepModel& step) const override;
    void PlayIcon(SlotIconPosition cell, bool activate) const override;

    BOOST_DESCRIBE_CLASS(BlowAxisAnimator, (FeatureAnimator), (), (), ())
};

/// The icons that end unlimited free spins. It is this animator that ends them.
class DisableUnlimFSAnimator final : public FeatureAnimator {
public:
    DisableUnlimFSAnimator() : FeatureAnimator("DisableUnlimFSAnimator", Kind::Lasting) {}

private:
    Cells FindCells(const SpinStepModel& step) const override;
    void ApplyEffect(const SpinStepModel& step) override;
    void PlayIcon(SlotIconPosition cell, bool activate) const override;

    BOOST_DESCRIBE_CLASS(DisableUnlimFSAnimator, (FeatureAnimator), (), (), ())
};

/// The scatters of a step in which they pay. It is this animator that adds their prize to the win.
class ScatterIconsAnimator final : public FeatureAnimator {
public:
    ScatterIconsAnimator() : FeatureAnimator("ScatterIconsAnimator", Kind::Timed) {}

    RequirementsObject Requirements() const override;

private:
    Cells FindCells(const SpinStepModel& step) const override;
    void ApplyEffect(const SpinStepModel& step) override;
    void PlayIcon(SlotIconPosition cell, bool activate) const override;

    BOOST_DESCRIBE_CLASS(ScatterIconsAnimator, (FeatureAnimator), (), (), ())
};

/// The middle row of a wild that covers three by three cells.
class WildScalingIconsAnimator final : public FeatureAnimator {
public:
    static constexpr int IconAnimPosition = kWild3x3Row;
    static constexpr SlotsEngine::IconAnimZone IconAnimZone = kWild3x3Zone;

    WildScalingIconsAnimator() : FeatureAnimator("WildScalingIconsAnimator", Kind::Lasting) {}

private:
    Cells FindCells(const SpinStepModel& step) const override;
    void PlayIcon(SlotIconPosition cell, bool activate) const override;

    BOOST_DESCRIBE_CLASS(WildScalingIconsAnimator, (FeatureAnimator), (), (), ())
};

}  // namespace SlotsEngine
