#pragma once

#include <string_view>
#include <vector>

#include "engine/objects/Component.h"
#include "slots/engine/data/ReelMatrix.h"

namespace SlotsEngine {

/// What an animator needs the spin computation to provide.
struct RequirementsObject {
    /// A reward calculator's class name; empty for none.
    std::string_view RewardCalculator;
};

/// Plays the icons of one special feature in its turn of an `AnimationSequence`, and applies what that feature does.
class BaseSlotAnimator : public Engine::Component {
public:
    virtual RequirementsObject Requirements() const { return {}; }

    /// Shows the feature if the current step has it, and calls back when the sequence may go on.
    virtual void Animate(Callback<void()> callback) = 0;
    /// Instead of `Animate`: the feature has its effect, and nothing is shown.
    virtual void Skip() {}
    /// A spin, or its next step, starts. Nobody reads the result.
    virtual bool OnSlotStarting() { return false; }
    /// Ends the show now, and calls `callback` instead of the one that `Animate` was given.
    virtual void StopAnimation(Callback<void()> callback);

    float DisableIconsDelay = 2;  // seconds for which a timed animator holds the sequence

protected:
    /// Stops the icons, and lets the sequence go on if it is waiting.
    virtual void DisableIcons() { Continue(); }
    void Continue() { std::exchange(callback_, nullptr)(); }

    std::vector<SlotIconPosition> animatedIcons_;
    Callback<void()> callback_;

private:
    BOOST_DESCRIBE_CLASS(BaseSlotAnimator, (Engine::Component), (DisableIconsDelay), (), ())
};

}  // namespace SlotsEngine
