/*
 * Plays the animators in list order by handing each one AnimateNext as its completion callback.
 * currentAnimation_ is both the position and the sign that a run is on. A run ends in Finish,
 * after the last animator or through SkipAll, or silently in Rewind.
 */
#include "slots/engine/control/AnimationSequence.h"

#include "slots/engine/control/SlotMain.h"
#include "slots/engine/states/SlotStateMachine.h"
#include "slots/view/wins/BaseSlotAnimator.h"
#include "util/log/AppLogger.h"

namespace SlotsEngine {

void AnimationSequence::Start(Callback<void()> animationFinishedCallback) {
    if (Animations.empty() || IsAnimationStarted()) return animationFinishedCallback();

    // Subscribes on the first real run only; otherwise the animators would hear of one STARTING
    // several times.
    if (!std::exchange(isSubscribedToStates_, true)) {
        SlotMain::Instance()->StateMachine->Subscribe(SlotStates::STARTING,
                                                      Bind(this, &AnimationSequence::OnSlotStarting));
    }
    animationFinishedCallback_ = std::move(animationFinishedCallback);
    currentAnimation_ = 0;
    Animations.front()->Animate(Bind(this, &AnimationSequence::AnimateNext));
}

void AnimationSequence::SkipAll() {
    try {
        // When idle, the index -1 turns into a huge unsigned number, so at() throws and the catch
        // below logs it.
        const Ref<BaseSlotAnimator> running = Animations.at(currentAnimation_);
        // With three animators and the first running, the second and third are skipped before the
        // first is stopped.
        for (const auto& waiting : std::span(Animations).subspan(currentAnimation_ + 1)) waiting->Skip();
        running->StopAnimation(Bind(this, &AnimationSequence::Finish));
    } catch (const std::exception& error) {
        Core::AppLogger::LogError("AnimationSequence.SkipAll() catch exception: {}", error.what());
    }
}

void AnimationSequence::Rewind() {
    currentAnimation_ = kIdle;
    animationFinishedCallback_ = nullptr;
}

void AnimationSequence::AnimateNext() {
    // A completion that arrives after the run was rewound is dropped here.
    if (!IsAnimationStarted()) return;
    if (++currentAnimation_ == std::ssize(Animations)) return Finish();
    Animations[currentAnimation_]->Animate(Bind(this, &AnimationSequence::AnimateNext));
}

void AnimationSequence::Finish() {
    animationFinishedCallback_();
    Rewind();
}

void AnimationSequence::OnSlotStarting() {
    for (const auto& animator : Animations) animator->OnSlotStarting();
}

}  // namespace SlotsEngine
