#pragma once

#include <algorithm>
#include <map>
#include <vector>

#include "core/animation/AnimationsPool.h"
#include "core/timers/IDelayedCallService.h"

namespace Core {

/// Plays all its items of one type together, each after its own delay, and reports when the last has finished.
/// An item's object shows only while the item plays. It can be used once it has started.
template <class TItem, class TType>
class AbstractGameAnimator : public Engine::Component {
    static_assert(std::derived_from<TItem, BaseGameAnimationItem<TType>>);

public:
    virtual bool HasAnimation(TType animType) const { return !GetItems(animType).empty(); }
    /// Until its last item ends, in seconds.
    virtual float GetPlayTime(TType animType) const;
    virtual const std::vector<TItem>& GetItems(TType animType) const;

    /// Items that are playing go on undisturbed. Unless it loops or has no items, the play completes once, never within
    /// this call; an item that cannot start counts as finished.
    virtual void Play(TType animType, bool loop);
    /// Also cancels the items that are waiting for their delay. Nothing is reported.
    virtual void Stop(TType animType);
    void StopAll();

    Event<TType> OnAnimationCompleted;
    /// An item without a source is ignored.
    std::vector<TItem> Animations;

protected:
    void OnStart() override;
    void OnDisable() override { StopAll(); }

    /// `animId` is the item's index in its pool.
    virtual void OnComplete(const TItem& anim, size_t animId);
    virtual void AnimationFinished(TType animType) { OnAnimationCompleted.Raise(animType); }

    static bool PlayInternal(const TItem& anim, bool loop);
    static bool StopInternal(const TItem& anim);

    /// A type without an entry counts as an empty pool.
    std::map<TType, AnimationsPool<TItem>> GameAnimations;

private:
    void StartItem(const TItem& anim, size_t animId, bool loop);
    void FinishItem(const TItem& anim, size_t animId);
    /// An item waits for one thing at a time.
    void Schedule(const TItem& anim, size_t animId, float delay, Callback<void()> action);
    void CancelWait(const TItem& anim, size_t animId);

    std::map<std::pair<TType, size_t>, DisposeToken> waits_;

    BOOST_DESCRIBE_CLASS(AbstractGameAnimator, (Engine::Component), (Animations, StopAll), (), ())
};

template <class TItem, class TType>
float AbstractGameAnimator<TItem, TType>::GetPlayTime(TType animType) const {
    float longest = 0;
    for (const TItem& anim : GetItems(animType)) longest = std::max(longest, anim.TimeLimit + anim.Delay);
    return longest;
}

template <class TItem, class TType>
const std::vector<TItem>& AbstractGameAnimator<TItem, TType>::GetItems(TType animType) const {
    static const std::vector<TItem> kNone;
    const auto pool = GameAnimations.find(animType);
    return pool == GameAnimations.end() ? kNone : pool->second.List();
}

template <class TItem, class TType>
void AbstractGameAnimator<TItem, TType>::Play(TType animType, bool loop) {
    AnimationsPool<TItem>& pool = GameAnimations[animType];
    for (size_t id = 0; id < pool.Count(); ++id) {
        const TItem& anim = pool.List()[id];
        CancelWait(anim, id);
        pool.SetPlaying(id, true);
        if (anim.Delay > 0 && anim.Source && !anim.Source->IsAnimating()) {
            Schedule(anim, id, anim.Delay, Bind(this, [this, anim, id, loop] { StartItem(anim, id, loop); }));
        } else {
            StartItem(anim, id, loop);
        }
    }
}

template <class TItem, class TType>
void AbstractGameAnimator<TItem, TType>::Stop(TType animType) {
    AnimationsPool<TItem>& pool = GameAnimations[animType];
    for (size_t id = 0; id < pool.Count(); ++id) {
        CancelWait(pool.List()[id], id);
        StopInternal(pool.List()[id]);
        pool.SetPlaying(id, false);
    }
}

template <class TItem, class TType>
void AbstractGameAnimator<TItem, TType>::StopAll() {
    for (const auto& [type, pool] : GameAnimations) Stop(type);
}

template <class TItem, class TType>
void AbstractGameAnimator<TItem, TType>::OnStart() {
    for (const TItem& anim : Animations) {
        if (!anim.Source) continue;
        AnimationsPool<TItem>& pool = GameAnimations[anim.Type];
        anim.Source->OnAnimationCompleted.Add(Bind(this, [this, anim, id = pool.Count()] { OnComplete(anim, id); }));
        pool.Add(anim);
    }
    StopAll();
}

template <class TItem, class TType>
void AbstractGameAnimator<TItem, TType>::OnComplete(const TItem& anim, size_t animId) {
    if (!GameAnimations[anim.Type].IsPlaying(animId) || anim.Source->IsLoop) return;
    CancelWait(anim, animId);
    anim.Source->Object().SetActive(false);
    FinishItem(anim, animId);
}

template <class TItem, class TType>
bool AbstractGameAnimator<TItem, TType>::PlayInternal(const TItem& anim, bool loop) {
    if (!anim.Source) return false;
    BaseAnimationComponent& source = *anim.Source;
    if (source.IsAnimating()) return true;

    source.TimeLimit = anim.TimeLimit;
    source.IsLoop = loop;
    source.Object().SetActive(true);
    // Under a hidden parent its timer could not run, and the play would never end.
    if (source.Object().IsActiveInScene() && source.Play()) return true;
    StopInternal(anim);
    return false;
}

template <class TItem, class TType>
bool AbstractGameAnimator<TItem, TType>::StopInternal(const TItem& anim) {
    if (!anim.Source) return false;
    const bool stopped = anim.Source->Stop();
    anim.Source->Object().SetActive(false);
    return stopped;
}

template <class TItem, class TType>
void AbstractGameAnimator<TItem, TType>::StartItem(const TItem& anim, size_t animId, bool loop) {
    if (PlayInternal(anim, loop)) return;
    if (loop) {
        GameAnimations[anim.Type].SetPlaying(animId, false);
    } else {
        Schedule(anim, animId, 0, Bind(this, [this, anim, animId] { FinishItem(anim, animId); }));
    }
}

template <class TItem, class TType>
void AbstractGameAnimator<TItem, TType>::FinishItem(const TItem& anim, size_t animId) {
    AnimationsPool<TItem>& pool = GameAnimations[anim.Type];
    pool.SetPlaying(animId, false);
    if (pool.TotalPlaying() == 0) AnimationFinished(anim.Type);
}

template <class TItem, class TType>
void AbstractGameAnimator<TItem, TType>::Schedule(const TItem& anim, size_t animId, float delay,
                                                  Callback<void()> action) {
    waits_[{anim.Type, animId}] = Timers().DelayedCall(delay, std::move(action));
}

template <class TItem, class TType>
void AbstractGameAnimator<TItem, TType>::CancelWait(const TItem& anim, size_t animId) {
    if (const auto wait = waits_.extract({anim.Type, animId})) wait.mapped()->Dispose();
}

}  // namespace Core
