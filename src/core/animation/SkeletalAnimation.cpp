/*
 * Plays clips by name through a clip player and keeps the base's play flag in step. Only Play goes
 * on to the base, which is where the timer may start.
 */
#include "core/animation/SkeletalAnimation.h"

#include "engine/motion/ClipPlayer.h"

namespace Core {

bool SkeletalAnimation::Play() {
    if (!armatureAnim_ || armatureAnim_->Clips.empty()) return false;
    PlayByName(armatureAnim_->FirstName());
    return BaseAnimationComponent::Play();
}

bool SkeletalAnimation::Stop() {
    if (armatureAnim_) armatureAnim_->Stop();
    return BaseAnimationComponent::Stop();
}

void SkeletalAnimation::PlayByName(const std::string& animName) {
    // IsAnimating is read before the flag is set below: from rest the fade is 0, while a change
    // during a play takes FadeInTime, 0.25 seconds by default.
    if (!armatureAnim_ || !armatureAnim_->PlayAs(animName, IsLoop, IsAnimating() ? FadeInTime : 0)) return;
    selectedAnim_ = animName;
    SetAnimating(true);
}

void SkeletalAnimation::PlayOnce(const std::string& animName) {
    // selectedAnim_ is left alone, so it still names the clip last started through PlayByName.
    if (armatureAnim_ && armatureAnim_->PlayAs(animName, /*loop=*/false)) SetAnimating(true);
}

void SkeletalAnimation::OnCreate() {
    armatureAnim_ = Object().Find<Engine::ClipPlayer>();
    if (armatureAnim_) armatureAnim_->AutoPlay = false;
    Stop();
}

}  // namespace Core
