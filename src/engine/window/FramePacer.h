#pragma once

#include <algorithm>

#include "engine/base/Clock.h"

namespace Engine {

/// Says how many updates are due, so that there are sixty a second whatever the display's rate.
class FramePacer {
public:
    /// After a longer stall the game carries on from where it was, instead of racing to catch up.
    static constexpr int kMaxUpdatesAtOnce = 15;

    /// Forgets any time owed, as after a pause. Times are seconds on any steady clock.
    void Restart(double now) { next_ = now; }

    int TakeDue(double now) {
        const double late = (now - next_) / kPeriod;
        if (late < 0) return 0;
        if (late >= kMaxUpdatesAtOnce) next_ = now - (kMaxUpdatesAtOnce - 1) * kPeriod;

        // Rounded, so that the jitter of a 60 Hz display does not turn into frames of two updates and of none.
        const int due = std::max(1, static_cast<int>((now - next_) / kPeriod + 0.5));
        next_ += due * kPeriod;
        return due;
    }

    double SecondsToWait(double now) const { return std::max(0.0, next_ - now); }

private:
    static constexpr double kPeriod = 1.0 / Clock::kFramesPerSecond;

    double next_ = 0;
};

}  // namespace Engine
