#pragma once

#include "core/animation/AbstractGameAnimator.h"
#include "engine/draw/DrawOrder.h"
#include "slots/view/icons/IReelIcon.h"

namespace SlotsEngine {

using IconAnimationItem = Core::BaseGameAnimationItem<AnimationTypes>;

}  // namespace SlotsEngine

extern template class Core::AbstractGameAnimator<SlotsEngine::IconAnimationItem, SlotsEngine::AnimationTypes>;

namespace SlotsEngine {

/// The animations of a reel icon. Each is drawn in front of the reels while it plays, and behind them otherwise.
class IconAnimator final : public Core::AbstractGameAnimator<IconAnimationItem, AnimationTypes> {
    using Base = AbstractGameAnimator;

public:
    static constexpr float MinTime = 2;  // seconds

    /// Never less than `MinTime`.
    float GetPlayTime(AnimationTypes animType) const override;
    void Play(AnimationTypes animType, bool loop) override;
    void Stop(AnimationTypes animType) override;

    Engine::SortingLayer AnimLayer = Engine::SortingLayer::Default;
    int AnimOrder = 10;

private:
    void AnimationFinished(AnimationTypes animType) override;

    void SetAnimationLayer(AnimationTypes animType, int order);

    BOOST_DESCRIBE_CLASS(IconAnimator, (Base), (AnimLayer, AnimOrder), (), ())
};

}  // namespace SlotsEngine
