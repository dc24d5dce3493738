/*
 * Joins a clip player to the base's play flag and timer: the player's answer sets the flag, and
 * the timer, not the clip's end, completes the play.
 */
#include "core/animation/ClipAnimation.h"

#include "engine/motion/ClipPlayer.h"

namespace Core {

bool ClipAnimation::Play() {
    if (!animation_) return false;
    SetAnimating(animation_->PlayAs(animation_->FirstName(), IsLoop));
    // The base's Play is not used here, because it would start no timer for a TimeLimit of 0.
    if (IsAnimating() && !IsLoop) StartTimer();
    return IsAnimating();
}

bool ClipAnimation::Stop() {
    if (animation_) animation_->Stop();
    return BaseAnimationComponent::Stop();
}

float ClipAnimation::ClipLength() const {
    return animation_ && !animation_->Clips.empty() ? animation_->Clips.front().second->Duration : 0;
}

void ClipAnimation::OnCreate() {
    animation_ = Object().Find<Engine::ClipPlayer>();
    if (animation_) animation_->AutoPlay = false;
    Stop();
}

void ClipAnimation::OnComplete() {
    // IsLoop may have been switched on after the timer started; the play then simply goes on.
    if (!IsLoop) BaseAnimationComponent::OnComplete();
}

}  // namespace Core
