/*
 * Winds a reel up with tweens and hands over to the rotator through SpinStarted. The timed steps
 * go through ContinueAfter, which drops the next step if the reel has left STARTING meanwhile.
 */
#include "slots/view/reels/motion/ReelStarters.h"

#include "slots/view/reels/BaseReel.h"
#include "slots/view/reels/motion/BaseMoveController.h"

namespace SlotsEngine {

using Engine::Tween;

void AbstractReelStarter::ContinueAfter(float seconds, BaseMoveController& controller, Callback<void()> next) {
    // One timer serves every step, so a wait left over from an earlier start cannot fire into this
    // one.
    wait_.Kill();
    wait_ = Tween::Timer(seconds).OnComplete(Bind(&controller, [&controller, next] {
        if (controller.State() == RotatorState::STARTING) next();
    }));
}

void BaseReelStarter::doStart(BaseMoveController& controller) {
    controller_ = &controller;
    ContinueAfter(DelayBeforeSpin, controller, Bind(this, &BaseReelStarter::StartLocalMove));
}

void BaseReelStarter::StartLocalMove() {
    // The border icon belongs one row above the window, so it takes row -1 and the next icon row
    // 0.
    int row = -1;
    for (const Ref<IReelIcon>& icon : controller_->Icons()) {
        const float lifted = controller_->Reel->GetIconDefaultPosition(row++).y + static_cast<float>(IconDelta);
        icon->SetTweener(Tween::LocalMoveY(&icon->Object(), lifted, TimeDelay).SetEase(Engine::Ease::Linear));
    }
    ContinueAfter(TimeDelay, *controller_, Bind(controller_, &BaseMoveController::SpinStarted));
}

void SimpleReelStarter::doStart(BaseMoveController& controller) {
    constexpr float kLift = 50;  // design pixels
    constexpr float kSeconds = 1;
    for (const Ref<IReelIcon>& icon : controller.Icons()) {
        // Relative to the current height, so unlike the other starter it needs no border icon or
        // row numbers.
        icon->SetTweener(Tween::LocalMoveY(&icon->Object(), kLift, kSeconds).SetRelative());
    }
    ContinueAfter(kSeconds, controller, Bind(&controller, &BaseMoveController::SpinStarted));
}

}  // namespace SlotsEngine
