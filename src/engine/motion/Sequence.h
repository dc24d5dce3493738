#pragma once

#include "engine/motion/Tween.h"

namespace Engine {

/// Tweens on one timeline, which plays, loops and ends as a single tween and dies with its owner. A tween placed in it
/// is driven by it alone; if that tween's target goes, the rest play on.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(const Ref<Tracked>& owner);

    /// After everything so far.
    Sequence Append(const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(Callback<void()> callback) const;
    /// Together with what was last appended.
    Sequence Join(const Tween& tween) const;
    Sequence Insert(double atSeconds, const Tween& tween) const;

private:
    class Timeline;

    Timeline* FindTimeline() const;
};

}  // namespace Engine
