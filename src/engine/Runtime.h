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

    /// The way out of the game: a last pause, and a short while for the requests that carry the player's progress.
    void Close();

private:
    void DeliverFinishedWork();

    bool paused_ = false;
    bool focused_ = true;
};

}  // namespace Engine
