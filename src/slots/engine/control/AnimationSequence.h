#pragma once

#include <vector>

#include "engine/base/Callback.h"
#include "engine/reflect/Describe.h"

namespace SlotsEngine {

class BaseSlotAnimator;

/// Runs a scene's feature animators one after the other, before or after the lines of a step.
class AnimationSequence : public Engine::Tracked {
public:
    /// During a run it answers at once, and leaves that run alone.
    void Start(Callback<void()> animationFinishedCallback);
    /// Ends the run now. The animators whose turn had not come show nothing, but still have their effect.
    void SkipAll();
    /// Forgets the run without calling anyone.
    void Rewind();

    bool IsAnimationStarted() const { return currentAnimation_ != kIdle; }

    std::vector<Ref<BaseSlotAnimator>> Animations;

private:
    static constexpr int kIdle = -1;

    void AnimateNext();
    void Finish();
    void OnSlotStarting();

    int currentAnimation_ = kIdle;
    Callback<void()> animationFinishedCallback_;
    bool isSubscribedToStates_ = false;

    BOOST_DESCRIBE_CLASS(AnimationSequence, (), (Animations), (), ())
};

}  // namespace SlotsEngine
