#pragma once

#include <string>

#include "engine/window/FramePacer.h"

union SDL_Event;

namespace Engine {

class Runtime;
class Window;

/// Plays a run in real time, in a window. Minimising pauses it.
class WindowLoop {
public:
    /// Opens the window; throws when there is no display.
    WindowLoop(Runtime& runtime, const std::string& title);

    /// Returns when the window has been closed or SIGINT, SIGTERM or SIGHUP has come, and the run has closed.
    void Run();

private:
    void PlayUntilStopped();
    void Handle(const SDL_Event& event);
    void HandleWindowEvent(int kind);
    void Advance();

    Runtime& runtime_;
    Window& window_;
    FramePacer pacer_;
    double lastInputTime_ = 0;
    bool isPressed_ = false;
    bool isClosing_ = false;
};

}  // namespace Engine
