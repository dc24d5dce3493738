/*
 * Keeps a reel icon's id, drawing order, back plate, tween and animations. Creation and each new
 * id run the virtual `Init`, whose base version undoes `ShowBack`, so that a reused icon starts
 * plain.
 */
#include "slots/view/icons/BaseReelIcon.h"

#include "engine/draw/Sorted.h"
#include "slots/view/icons/IconAnimator.h"

namespace SlotsEngine {
namespace {

constexpr int kOverPlateOrder = 1;

}  // namespace

void BaseReelIcon::SetIconId(int iconId) {
    // Stored before `ReInitIcon`, because overrides such as the divided icon's read it.
    id_ = iconId;
    ReInitIcon();
}

void BaseReelIcon::ReInitIcon() {
    Object().SetActive(true);
    Init();
}

void BaseReelIcon::SetTweener(Engine::Tween tweener) {
    // The old tween is completed without its callbacks before it is replaced. Once the icon is
    // destroyed, a late tween is dropped.
    tweener_.Complete(Engine::Callbacks::Skip);
    tweener_ = isDestroyed_ ? Engine::Tween() : std::move(tweener);
}

void BaseReelIcon::ShowBack() {
    // The face goes to 1 and the plate to 0, so the symbol stays above its plate.
    if (Face) Face->Order = kOverPlateOrder;
    if (!IconBack) return;
    IconBack->SetActive(true);
    if (const auto plate = IconBack->Find<Engine::Sorted>()) plate->Order = kReelOrder;
}

float BaseReelIcon::Animate(AnimationTypes animType, bool loop) {
    // Without such an animation the play time is 0, so a caller has nothing to wait for.
    if (!animator_ || !animator_->HasAnimation(animType)) return 0;
    animator_->Play(animType, loop);
    return animator_->GetPlayTime(animType);
}

void BaseReelIcon::StopAnimation(AnimationTypes animType) {
    if (animator_) animator_->Stop(animType);
}

void BaseReelIcon::OnCreate() {
    if (!Face) Face = Object().Find<Engine::Sorted>();
    animator_ = Object().Find<IconAnimator>();
    Init();
}

void BaseReelIcon::OnStart() {
    if (animator_) animator_->OnAnimationCompleted.Add(Bind(this, &BaseReelIcon::OnAnimated));
}

void BaseReelIcon::OnDisable() {
    SetTweener({});
}

void BaseReelIcon::OnDestroy() {
    SetTweener({});
    isDestroyed_ = true;
}

void BaseReelIcon::Init() {
    if (Face) Face->Order = kReelOrder;
    if (IconBack) IconBack->SetActive(false);
}

}  // namespace SlotsEngine
