#pragma once

#include "engine/RuntimeConfig.h"

namespace Engine {

/// One run of the engine: it steps the frames, and takes every object and service with it when it goes.
/// There is one at a time.
class Runtime {
public:
    explicit Runtime(RuntimeConfig config);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();

    /// One frame; the picture is left out when the renderer is behind or nobody looks. During a pause play is frozen
    /// and only exchanges and jobs go on.
    void Step(bool draw = false);

    bool IsPaused() const { return paused_; }
    void SetPaused(bool paused);
    void SetFocused(bool focused);

    /// A headless frame first waits for the running exchanges and jobs, so that a run repeats exactly. A test of a slow
    /// or silent server turns that off; timeouts then follow the virtual clock.
    void SetWaitsForWork(bool waits) { waitsForWork_ = waits; }

    /// The way out of the game: a last pause, and a short while for the requests that carry the player's progress.
    void Close();

private:
    void DeliverFinishedWork();

    bool paused_ = false;
    bool focused_ = true;
    bool waitsForWork_;
};

}  // namespace Engine
