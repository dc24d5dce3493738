#pragma once

#include "engine/base/Clock.h"

namespace Core {

/// Paces a check that is too dear for every frame. The first is due one second into the run.
class PeriodicCheck {
public:
    /// True once, and then not again for `interval` seconds of game time.
    bool IsDue(double interval) {
        const double now = Engine::Clock::GameTime();
        if (now < updateNext_) return false;
        updateNext_ = now + interval;
        return true;
    }

private:
    double updateNext_ = 1;
};

}  // namespace Core
