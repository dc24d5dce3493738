/*
 * Moves an icon's animated objects to `AnimOrder` when an animation starts and to its negative
 * when it is stopped or finishes, then leaves the rest to the base animator. It also keeps the
 * reported play time from falling below `MinTime`.
 */
#include "slots/view/icons/IconAnimator.h"

#include "engine/draw/SortingGroup.h"

template class Core::AbstractGameAnimator<SlotsEngine::IconAnimationItem, SlotsEngine::AnimationTypes>;

namespace SlotsEngine {

float IconAnimator::GetPlayTime(AnimationTypes animType) const {
    return std::max(Base::GetPlayTime(animType), MinTime);
}

void IconAnimator::Play(AnimationTypes animType, bool loop) {
    SetAnimationLayer(animType, AnimOrder);
    Base::Play(animType, loop);
}

void IconAnimator::Stop(AnimationTypes animType) {
    SetAnimationLayer(animType, -AnimOrder);
    Base::Stop(animType);
}

void IconAnimator::AnimationFinished(AnimationTypes animType) {
    SetAnimationLayer(animType, -AnimOrder);
    Base::AnimationFinished(animType);
}

void IconAnimator::SetAnimationLayer(AnimationTypes animType, int order) {
    for (const IconAnimationItem& item : GetItems(animType)) {
        if (!item.Source) continue;
        SceneObject& object = item.Source->Object();
        // An object without a sorting group gets one here on first use, and later calls find and
        // reuse it.
        auto group = object.Find<Engine::SortingGroup>();
        if (!group) group = object.Add<Engine::SortingGroup>();
        group->Layer = AnimLayer;
        group->Order = order;
    }
}

}  // namespace SlotsEngine
