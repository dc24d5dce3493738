#pragma once

#include <span>
#include <vector>

#include "slots/view/icons/IReelIcon.h"

namespace SlotsEngine {

/// The icons on the reels that announce free spins or a bonus game, while they do so.
class AwardIcons {
public:
    /// Starts the `Special` animation of each icon of the current step that has one of these ids and is a `T`. Gives
    /// the seconds of the longest.
    template <class T>
    float Animate(std::span<const int> iconIds) {
        return Animate(iconIds, [](const Ref<IReelIcon>& icon) { return bool(icon.As<T>()); });
    }
    void Stop();

    bool IsEmpty() const { return icons_.empty(); }

private:
    float Animate(std::span<const int> iconIds, bool (*takesPart)(const Ref<IReelIcon>&));

    std::vector<Ref<IReelIcon>> icons_;
};

}  // namespace SlotsEngine
