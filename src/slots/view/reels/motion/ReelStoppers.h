#pragma once

#include <string>

#include "engine/objects/Component.h"

namespace SlotsEngine {

class BaseMoveController;

/// The last phase of a reel's motion: it takes each icon to the row of its place in the moving column, then calls the
/// controller's `SpinStopped`.
class AbstractReelStopper : public Engine::Component {
public:
    virtual void doStop(BaseMoveController& controller) = 0;

private:
    BOOST_DESCRIBE_CLASS(AbstractReelStopper, (Engine::Component), (), (), ())
};

/// Drives the icons a little past their rows, sounds, and lets them spring back. The server's settings spell it so.
class BaseReelStoper : public AbstractReelStopper {
public:
    void doStop(BaseMoveController& controller) override;

    float TweenDelay = 0.25f;  // seconds, for each of the two moves
    float EasingDelta = 10;    // design pixels past the row
    /// The effect's name.
    std::string SoundPrefix;
    /// The server may set it; it has no effect.
    Engine::Vec2 RadomRange{0};

protected:
    virtual void PlayStopSound();

private:
    void OnTweenDeltaCompleteHandler();

    Ref<BaseMoveController> controller_;

    BOOST_DESCRIBE_CLASS(BaseReelStoper, (AbstractReelStopper), (TweenDelay, EasingDelta, SoundPrefix, RadomRange), (),
                         ())
};

/// For machines whose reels land close together: they share one sound, which does not start again while it plays.
class ScatterBaseReelStopper final : public BaseReelStoper {
    void PlayStopSound() override;

    BOOST_DESCRIBE_CLASS(ScatterBaseReelStopper, (BaseReelStoper), (), (), ())
};

/// A slow, silent glide to the rows.
class SimpleReelStopper final : public AbstractReelStopper {
public:
    void doStop(BaseMoveController& controller) override;

private:
    BOOST_DESCRIBE_CLASS(SimpleReelStopper, (AbstractReelStopper), (), (), ())
};

}  // namespace SlotsEngine
