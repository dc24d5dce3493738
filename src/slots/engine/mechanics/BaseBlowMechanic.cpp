/*
 * Plays the blow and the refill between two steps as a chain of timed calls. The end of the win
 * animation marks the current step as shown, which lets the next-step call start a blow instead of
 * going inward. The blown cells and their effects wait in members until the first timer ends. Then
 * the effects go, the reels are refilled from the next step's window, and a second timer starts
 * that step.
 */
#include "slots/engine/mechanics/BaseBlowMechanic.h"

#include "core/pool/LocalObjectPool.h"
#include "core/sound/SoundManager.h"
#include "slots/engine/SlotMainData.h"
#include "slots/engine/control/SlotComponents.h"
#include "slots/engine/states/SlotStateMachine.h"
#include "slots/view/icons/IconFactory.h"
#include "slots/view/reels/SlotReelGroup.h"
#include "slots/view/sound/SlotSounds.h"

namespace SlotsEngine {
namespace {

using Core::LocalObjectPool;

/// Lets the reel's icons fall to its bottom, and fills the rows above them from `column`.
void Refill(BaseReel& reel, std::span<const int> column, float seconds) {
    const auto dropInto = [&](const Ref<IReelIcon>& icon, int row) {
        icon->SetTweener(Engine::Tween::LocalMove(&icon->Object(), reel.GetIconDefaultPositionZOrder(row), seconds)
                             .SetEase(Engine::Ease::InQuad)
                             .OnComplete(Bind(icon, &IReelIcon::Land)));
    };

    // Row 0 is the top, and the walk goes upward from the bottom, so no icon is put on a row that
    // has not been emptied yet. With four rows holding A, gap, B, gap, B moves from row 2 to 3 and
    // A from row 0 to 2. `emptyRows` ends at 2, which leaves rows 0 and 1 to fill.
    int emptyRows = reel.IconCount;
    for (int row = reel.IconCount - 1; row >= 0; --row) {
        const Ref<IReelIcon> icon = reel.RemoveIconAtIndex(row, false);
        if (!icon) continue;
        reel.SetIconAtIndex(icon, --emptyRows, false);
        if (emptyRows != row) dropInto(icon, emptyRows);
    }
    // If the column is shorter than the gap, the rows beyond its end stay empty.
    for (int row = std::min<int>(emptyRows, std::ssize(column)) - 1; row >= 0; --row) {
        const Ref<IReelIcon> icon = reel.IconFactory->GetIcon(column[row]);
        reel.SetIconAtIndex(icon, row, true);
        // Each new icon starts `emptyRows` above its target, so all fall the same distance and
        // keep their order: with two empty rows, those for rows 1 and 0 start at -1 and -2.
        icon->Object().SetLocalPosition(Engine::Vec2(reel.GetIconDefaultPosition(row - emptyRows)));
        dropInto(icon, row);
    }
}

}  // namespace

void BaseBlowMechanic::Init() {
    if (BlowAnimTemplate) LocalObjectPool::PrewarmPool(BlowAnimTemplate, SlotComponents().ReelGroup->GetIconsCount());
    BaseInstance->Init();
}

void BaseBlowMechanic::SlotNextStep() {
    const BaseSpinResult& spin = SlotMainData::Instance()->SpinResult;
    const SpinStepModel* step = spin.GetCurrentStep();
    // The inner layers take over when there is nothing left to drop in, or when the step's lines
    // have not been shown yet.
    if (!step || spin.IsLastStep() || !step->PaylinesAnimated) return BaseInstance->SlotNextStep();
    BlowIcons(GetBlowIcons(*step));
}

void BaseBlowMechanic::AllAfterWinAnimationComplete() {
    // Set before the trigger is fired, because `SlotNextStep` blows nothing until it finds this
    // mark.
    if (SpinStepModel* step = SlotMainData::Instance()->SpinResult.GetCurrentStep()) step->PaylinesAnimated = true;
    SlotComponents().StateMachine->Fire(SlotStateTrigger::AFTER_WIN_ANIMATED);
}

void BaseBlowMechanic::BlowIcons(Cells cells) {
    blowIconsList_ = std::move(cells);
    SlotReelGroup& reels = *SlotComponents().ReelGroup;
    for (const SlotIconPosition cell : blowIconsList_) {
        const Ref<IReelIcon> icon = reels.GetIconAtIndex(cell);
        // Where icons go at once, a cell listed twice is empty the second time and gets no second
        // effect.
        if (!icon) continue;
        ShowEffectOn(icon->Object());
        if (!KeepsIconsUntilRefill()) reels.RemoveIconAtIndex(cell, true);
    }
    Core::Sound().PlaySfx(SlotSoundIds::BlowIcons);
    Core::Timers().DelayedCall(TimeToBlow, Bind(this, &BaseBlowMechanic::BlowIconsAnimationEnd));
}

void BaseBlowMechanic::ShowEffectOn(const SceneObject& icon) {
    if (!BlowAnimTemplate) return;
    // Placed beside the icon and not under it, so the effect outlives the icon's removal.
    const Ref<SceneObject> effect = LocalObjectPool::Instantiate(BlowAnimTemplate, icon.Parent());
    effect->SetLocalPosition(icon.LocalPosition());
    blowObjectsList_.push_back(effect);
}

void BaseBlowMechanic::BlowIconsAnimationEnd() {
    SlotReelGroup& reels = *SlotComponents().ReelGroup;
    if (KeepsIconsUntilRefill()) {
        for (const SlotIconPosition cell : blowIconsList_) reels.RemoveIconAtIndex(cell, true);
    }
    // The member is emptied in the same step, so the next blow starts with no old effects.
    for (const Ref<SceneObject>& effect : std::exchange(blowObjectsList_, {})) LocalObjectPool::Destroy(effect);

    SlotMainData& data = *SlotMainData::Instance();
    const ReelMatrix& window = data.SpinResult.GetNextStep(*data.UserData)->Reels;
    OnBlown(blowIconsList_);
    // Only the rows left empty are taken from the next step's window. Fallen icons are kept as
    // they are, so the screen matches that step only if it was computed from the same blown cells.
    for (int reel = 0; reel < std::min<int>(window.ReelCount(), std::ssize(reels.Reels)); ++reel) {
        Refill(*reels.Reels[reel], window[reel], TimeToFall);
    }
    // Counted from the start of the fall, so this time must not be shorter than `TimeToFall`, or
    // the next step starts with icons still in the air.
    Core::Timers().DelayedCall(FinalCallbackTime, Bind(this, &BaseBlowMechanic::MechanicFinished));
}

void BaseBlowMechanic::MechanicFinished() {
    SlotComponents().StateMachine->Fire(SlotStateTrigger::START_NEXT_STEP);
}

}  // namespace SlotsEngine
