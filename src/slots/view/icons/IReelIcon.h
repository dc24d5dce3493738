#pragma once

#include <vector>

#include "engine/motion/Tween.h"
#include "engine/objects/Component.h"

namespace SlotsEngine {

enum class AnimationTypes {
    Payline,   ///< It is part of a winning line.
    Scatter,   ///< It pays wherever it stands.
    Mechanic,  ///< A special mechanic acts on it.
    Special,   ///< It announces free spins or a bonus game.
    Landing,   ///< It has hit its row.
};
BOOST_DESCRIBE_ENUM(AnimationTypes, Payline, Scatter, Mechanic, Special, Landing)

/// One symbol in one cell of a reel. Icons come from an `IconFactory` and go back to the object pool: never destroy
/// one.
class IReelIcon : public Engine::Component {
public:
    virtual int IconId() const = 0;
    /// Also re-initialises it.
    virtual void SetIconId(int iconId) = 0;
    /// Activates it and undoes whatever its last use left behind.
    virtual void ReInitIcon() = 0;

    /// The tween that moves it. Setting another, or deactivating the icon, completes this one without its callbacks.
    virtual const Engine::Tween& Tweener() const = 0;
    virtual void SetTweener(Engine::Tween tweener) = 0;

    /// The plate behind a locked icon; it may have none.
    virtual Ref<SceneObject> GetIconBack() const = 0;
    virtual void ShowBack() = 0;

    /// Gives the seconds to wait for it: at least 2, or 0 when it has no animation of this type.
    virtual float Animate(AnimationTypes animType, bool loop) = 0;
    virtual void StopAnimation(AnimationTypes animType) = 0;
    /// Plays its landing once, silently. Nobody waits for it.
    virtual void Land() = 0;

private:
    BOOST_DESCRIBE_CLASS(IReelIcon, (Engine::Component), (), (), ())
};

/// From the top down.
using ReelIcons = std::vector<Ref<IReelIcon>>;

}  // namespace SlotsEngine
