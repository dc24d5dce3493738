/*
 * Lands a reel by tweening each icon to the row that matches its index, then reports SpinStopped.
 * The springy stopper does this in two moves, the second started by the end of the first; icons
 * land and the sound plays between them. The simple one makes a single move.
 */
#include "slots/view/reels/motion/ReelStoppers.h"

#include "core/sound/SoundManager.h"
#include "engine/base/Service.h"
#include "slots/view/reels/AccelerateModel.h"
#include "slots/view/reels/BaseReel.h"
#include "slots/view/reels/motion/ScatterSimpleMoveController.h"
#include "slots/view/sound/SlotSounds.h"

namespace SlotsEngine {
namespace {

using Engine::Ease;
using Engine::Tween;

/// Gives a tween that completes in the same frame as the icons', after them.
Tween MoveToRows(const BaseMoveController& controller, float below, float seconds, Ease ease) {
    int row = 0;
    for (const Ref<IReelIcon>& icon : controller.Icons()) {
        // Height grows upwards, so subtracting takes the icon past its row.
        const float y = controller.Reel->GetIconDefaultPosition(row++).y - below;
        icon->SetTweener(Tween::LocalMoveY(&icon->Object(), y, seconds).SetEase(ease));
    }
    return Tween::Timer(seconds);
}

void LandVisibleIcons(const BaseMoveController& controller) {
    const BaseReel& reel = *controller.Reel;
    // The column can hold icons beyond the window, or fewer than it has rows, so both limits
    // apply. Locked rows are not landed again.
    for (int row = 0; row < reel.IconCount && row < std::ssize(controller.Icons()); ++row) {
        if (!reel.LockedIcons().contains(row)) controller.Icons()[row]->Land();
    }
}

}  // namespace

void BaseReelStoper::doStop(BaseMoveController& controller) {
    controller_ = &controller;
    MoveToRows(controller, EasingDelta, TweenDelay, Ease::Linear)
        .OnComplete(Bind(this, &BaseReelStoper::OnTweenDeltaCompleteHandler));
}

void BaseReelStoper::PlayStopSound() {
    Core::Sound().PlaySfx(SoundPrefix);
}

void BaseReelStoper::OnTweenDeltaCompleteHandler() {
    MoveToRows(*controller_, 0, TweenDelay, Ease::OutQuad)
        .OnComplete(Bind(controller_, &BaseMoveController::SpinStopped));
    LandVisibleIcons(*controller_);
    const auto controller = controller_.As<ScatterSimpleMoveController>();
    // Read only now, so a quick stop during the first move still silences the reel.
    if (controller && controller->PlayStopSound) PlayStopSound();
}

void ScatterBaseReelStopper::PlayStopSound() {
    constexpr int kSharedSoundSplit = 1;
    // An unset answer is not equal to false, so it leads to the shared sound, as does a split of
    // 1.
    const bool runsAtOwnPace = AccelerateModel::NeedAccelerate() == false;
    if (runsAtOwnPace && Engine::Service<AccelerateModel>().Split() != kSharedSoundSplit) {
        return BaseReelStoper::PlayStopSound();
    }
    Core::Sound().PlaySfx(SlotSoundIds::ReelStop, {.InterruptType = Core::SoundInterruptType::DontInterrupt});
}

void SimpleReelStopper::doStop(BaseMoveController& controller) {
    constexpr float kSeconds = 1;
    MoveToRows(controller, 0, kSeconds, Ease::OutQuad).OnComplete(Bind(&controller, &BaseMoveController::SpinStopped));
}

}  // namespace SlotsEngine
