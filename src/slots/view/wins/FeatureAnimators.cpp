/*
 * Plays the icons of special features and applies what each feature does. Animate and Skip both go
 * through TakeStep, which asks the subclass for its cells and applies the effect unless
 * appliedStep_ already holds the current step. Animate then passes the cells to PlayIcon, and lets
 * the sequence go on at once or after a delay. OnSlotStarting has to be called between spins to
 * clear appliedStep_.
 */
#include "slots/view/wins/FeatureAnimators.h"

#include "slots/engine/SlotMainData.h"
#include "slots/engine/control/SlotMain.h"
#include "slots/engine/spin/RewardCalculators.h"
#include "slots/view/icons/SoundIcons.h"
#include "slots/view/reels/SlotReelGroup.h"

namespace SlotsEngine {
namespace {

/// Leaves alone a cell whose icon is no `T`.
template <class T>
void IconFrame(SlotIconPosition cell, AnimationTypes animationType, bool activate) {
    const Ref<T> icon = SlotMain::Instance()->ReelGroup->GetIconAtIndex<T>(cell.ReelId, cell.Position);
    if (!icon) return;
    // Starting ends the payline animation, so that it does not compete with the feature's own;
    // stopping ends only the feature's own.
    icon->StopAnimation(activate ? AnimationTypes::Payline : animationType);
    if (activate) icon->Animate(animationType, true);
}

const BaseSpecialIcons& SpecialIcons() {
    return SlotMainData::Instance()->SlotModel->AdditionalConfig.SpecialIcons;
}

void Append(std::vector<SlotIconPosition>& cells, std::span<const SlotIconPosition> more) {
    cells.insert(cells.end(), more.begin(), more.end());
}

}  // namespace

void FeatureAnimator::Animate(Callback<void()> callback) {
    Cells cells = TakeStep();
    if (cells.empty()) return callback();

    animatedIcons_ = std::move(cells);
    callback_ = std::move(callback);
    PlayIcons(true, "Animate");
    if (kind_ == Kind::Lasting) return Continue();
    Core::Timers().DelayedCall(DisableIconsDelay, Bind(this, &FeatureAnimator::DisableIcons));
}

bool FeatureAnimator::OnSlotStarting() {
    // Otherwise a step number that comes up again in the next spin would count as already applied.
    appliedStep_.reset();
    if (kind_ == Kind::Lasting) DisableIcons();
    return false;
}

void FeatureAnimator::DisableIcons() {
    PlayIcons(false, "DisableIcons");
    animatedIcons_.clear();
    // Last, so that whatever the callback starts finds the icons stopped and the list empty.
    Continue();
}

FeatureAnimator::Cells FeatureAnimator::TakeStep() {
    const BaseSpinResult& spin = SlotMainData::Instance()->SpinResult;
    const SpinStepModel* const step = spin.GetCurrentStep();
    if (!step) return {};

    Cells cells = FindCells(*step);
    // If step 1 is animated and then skipped, the first exchange finds no value and applies the
    // effect, and the second finds 1 and does not. A step without cells leaves appliedStep_ alone.
    if (!cells.empty() && std::exchange(appliedStep_, spin.CurrentStep) != spin.CurrentStep) ApplyEffect(*step);
    return cells;
}

// A broken icon must not stall the slot.
void FeatureAnimator::PlayIcons(bool activate, std::string_view operation) const {
    // The try surrounds the whole loop, so an exception also passes over the remaining cells, but
    // the caller still reaches its callback or timer.
    try {
        for (const SlotIconPosition cell : animatedIcons_) PlayIcon(cell, activate);
    } catch (const std::exception& error) {
        Core::AppLogger::LogError("{}.{}() catch exception: {}", name_, operation, error.what());
    }
}

FeatureAnimator::Cells BlowAxisAnimator::FindCells(const SpinStepModel& step) const {
    Cells cells = step.IconMap.Cells(SpecialIcons().BlowAxis_Vert);
    Append(cells, step.IconMap.Cells(SpecialIcons().BlowAxis_Horiz));
    return cells;
}

void BlowAxisAnimator::PlayIcon(SlotIconPosition cell, bool activate) const {
    IconFrame<IconFreespin>(cell, AnimationTypes::Mechanic, activate);
}

FeatureAnimator::Cells DisableUnlimFSAnimator::FindCells(const SpinStepModel& step) const {
    return step.IconMap.Cells(SpecialIcons().FreespinIcons.DisableIcons);
}

void DisableUnlimFSAnimator::ApplyEffect(const SpinStepModel&) {
    SlotMainData::Instance()->FreespinModel().SetFreespins(0);
}

void DisableUnlimFSAnimator::PlayIcon(SlotIconPosition cell, bool activate) const {
    IconFrame<IconFreespin>(cell, AnimationTypes::Mechanic, activate);
}

RequirementsObject ScatterIconsAnimator::Requirements() const {
    return {ScatterIconsRewardCalculator::kName};
}

FeatureAnimator::Cells ScatterIconsAnimator::FindCells(const SpinStepModel& step) const {
    const BaseSlotReward* const reward = step.Rewards.GetReward<ScatterIconsRewardCalculator>();
    // A reward that pays nothing counts as no feature, so neither animation nor effect follows.
    if (!reward || reward->TotalWin == 0) return {};

    Cells cells;
    for (const IconReward& icon : reward->Icons) Append(cells, icon.Positions);
    return cells;
}

void ScatterIconsAnimator::ApplyEffect(const SpinStepModel& step) {
    SlotMainData& slot = *SlotMainData::Instance();
    // The reward needs no null check, because TakeStep calls this only after FindCells has found
    // cells in it.
    slot.SetWin(slot.Win() + step.Rewards.GetReward<ScatterIconsRewardCalculator>()->TotalWin);
}

void ScatterIconsAnimator::PlayIcon(SlotIconPosition cell, bool activate) const {
    IconFrame<IconScatter>(cell, AnimationTypes::Scatter, activate);
}

FeatureAnimator::Cells WildScalingIconsAnimator::FindCells(const SpinStepModel& step) const {
    Cells cells = step.IconMap.Cells(SpecialIcons().Wild3x3Icons);
    // One row is enough: a wild over three reels and three rows that include IconAnimPosition
    // plays on three cells, not nine.
    std::erase_if(cells, [](SlotIconPosition cell) { return cell.Position != IconAnimPosition; });
    return cells;
}

void WildScalingIconsAnimator::PlayIcon(SlotIconPosition cell, bool activate) const {
    IconFrame<IconWild>(cell, AnimationTypes::Mechanic, activate);
}

}  // namespace SlotsEngine
