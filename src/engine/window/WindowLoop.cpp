/*
 * Drives the game from the window: each pass sleeps until an update is due, hands SDL's events on,
 * synchronizes the window and then steps the `Runtime` as often as `FramePacer` says. Events
 * become either engine input, which is pushed to the `Input` service and restarts the idle time,
 * or changes to the pause, focus and repaint state. The loop ends on a quit event or a stop
 * signal, and `Run` closes the runtime whether it ends normally or by an exception.
 */
#include "engine/window/WindowLoop.h"

#include <chrono>
#include <csignal>
#include <thread>

#include <SDL.h>

#include "engine/Runtime.h"
#include "engine/base/Service.h"
#include "engine/widgets/Input.h"
#include "engine/window/Window.h"

namespace Engine {
namespace {

// Written by a signal handler, which may interrupt any instruction, so it has a type that the
// language allows for that.
volatile std::sig_atomic_t stopSignalled = 0;

void CatchStopSignals() {
    stopSignalled = 0;
    // The handler does nothing but set the flag. The loop reads it between passes, so a signal
    // ends the game through `Close`, as a quit does.
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, [](int) { stopSignalled = 1; });
}

std::optional<Key> KeyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_SPACE: return Key::Space;
        case SDLK_ESCAPE: return Key::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_BACKSPACE: return Key::Backspace;
        default: return std::nullopt;
    }
}

// An empty result means that the event is no input for the game, so it does not count as activity
// either. A right click, for one, leaves the idle time running.
std::optional<InputEvent> InputOf(const SDL_Event& event, const Window& window) {
    switch (event.type) {
        case SDL_MOUSEMOTION: return PointerMoved{window.ToScreen(event.motion.x, event.motion.y)};
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
            const Vec2 position = window.ToScreen(event.button.x, event.button.y);
            if (event.type == SDL_MOUSEBUTTONDOWN) return PointerPressed{position};
            return PointerReleased{position};
        }
        case SDL_MOUSEWHEEL: return WheelTurned{event.wheel.preciseY};
        case SDL_TEXTINPUT: return TextTyped{event.text.text};
        case SDL_KEYDOWN:
            // Letters and digits have no `Key` and end up empty here; their characters arrive as
            // `SDL_TEXTINPUT`.
            if (const auto key = KeyOf(event.key.keysym.sym)) return KeyPressed{*key, event.key.repeat != 0};
            return std::nullopt;
        default: return std::nullopt;
    }
}

}  // namespace

WindowLoop::WindowLoop(Runtime& runtime, const std::string& title)
    : runtime_(runtime), window_(MakeService<Window>(title)) {
    CatchStopSignals();
}

void WindowLoop::Run() {
    try {
        PlayUntilStopped();
    } catch (...) {
        runtime_.Close();  // a fault of the engine's must not cost the player's progress as well
        throw;
    }
    runtime_.Close();
}

void WindowLoop::PlayUntilStopped() {
    // Time spent before the loop is not owed as updates, and the first one is due at once.
    pacer_.Restart(Clock::RealTime());
    while (!isClosing_ && !stopSignalled) {
        // The sleep comes before the events are read, so that the update works with the newest
        // input.
        std::this_thread::sleep_for(std::chrono::duration<double>(pacer_.SecondsToWait(Clock::RealTime())));
        for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
        window_.Synchronize(Clock::RealTime() - lastInputTime_);
        Advance();
    }
}

void WindowLoop::Handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT) {
        // The pass is still finished: the remaining events are handled and any due updates run
        // before the loop looks at the flag.
        isClosing_ = true;
    } else if (event.type == SDL_WINDOWEVENT) {
        HandleWindowEvent(event.window.event);
    } else if (auto input = InputOf(event, window_)) {
        lastInputTime_ = Clock::RealTime();
        // Remembered for `HandleWindowEvent`, which must know of a drag when the pointer leaves
        // the window.
        if (std::holds_alternative<PointerPressed>(*input)) isPressed_ = true;
        if (std::holds_alternative<PointerReleased>(*input)) isPressed_ = false;
        Service<Input>().Push(std::move(*input));
    }
}

void WindowLoop::HandleWindowEvent(int kind) {
    switch (kind) {
        case SDL_WINDOWEVENT_MINIMIZED: return runtime_.SetPaused(true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: return runtime_.SetPaused(false);
        case SDL_WINDOWEVENT_FOCUS_LOST: return runtime_.SetFocused(false);
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            runtime_.SetPaused(false);  // not every desktop reports a restore
            return runtime_.SetFocused(true);
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED: return window_.Repaint();
        case SDL_WINDOWEVENT_LEAVE:
            // A drag goes on outside the window; a slider would jump to its start.
            if (!isPressed_) Service<Input>().Push(PointerMoved{Input::kNowhere});
            return;
        default: return;
    }
}

void WindowLoop::Advance() {
    // Only the last update of a batch is stepped with true: three due give false, false, true.
    // With none due, nothing is stepped.
    for (int due = pacer_.TakeDue(Clock::RealTime()); due > 0; --due) runtime_.Step(due == 1);
}

}  // namespace Engine
