#pragma once

#include "engine/motion/Tween.h"
#include "engine/objects/Component.h"

namespace SlotsEngine {

class BaseMoveController;

/// The first phase of a reel's motion: it winds the icons up, then calls the controller's `SpinStarted`.
class AbstractReelStarter : public Engine::Component {
public:
    virtual void doStart(BaseMoveController& controller) = 0;

protected:
    /// Goes on with `next` after `seconds`, unless a quick stop has set the reel turning by then.
    void ContinueAfter(float seconds, BaseMoveController& controller, Callback<void()> next);

private:
    Engine::Tween wait_;

    BOOST_DESCRIBE_CLASS(AbstractReelStarter, (Engine::Component), (), (), ())
};

/// Waits for its reel's turn, then lifts the icons a little above their rows. It expects a border icon at the top.
class BaseReelStarter final : public AbstractReelStarter {
public:
    void doStart(BaseMoveController& controller) override;

    float DelayBeforeSpin = 0;  // seconds
    /// The lift, in seconds and in design pixels.
    float TimeDelay = 0.2f;
    int IconDelta = 10;

private:
    void StartLocalMove();

    Ref<BaseMoveController> controller_;

    BOOST_DESCRIBE_CLASS(BaseReelStarter, (AbstractReelStarter), (DelayBeforeSpin, TimeDelay, IconDelta), (), ())
};

/// A slow lift from wherever the icons are.
class SimpleReelStarter final : public AbstractReelStarter {
public:
    void doStart(BaseMoveController& controller) override;

private:
    BOOST_DESCRIBE_CLASS(SimpleReelStarter, (AbstractReelStarter), (), (), ())
};

}  // namespace SlotsEngine
