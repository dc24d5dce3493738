/*
 * Plays scripted SDL events through the real window loop and checks what one button hears of them.
 * The script runs as a routine on that button while the loop runs, so events are pushed from
 * inside the frames that later read them. A quit event pushed after the script ends the loop, and
 * the words the button noted are then compared whole, order included.
 */
#include <SDL.h>
#include <gmock/gmock.h>

#include "engine/draw/Screen.h"
#include "engine/widgets/Button.h"
#include "engine/window/WindowLoop.h"
#include "support/engine/EngineFixture.h"

namespace Engine {
namespace {

using testing::ElementsAre;

void PostWindowEvent(SDL_WindowEventID kind) {
    SDL_Event event{.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(kind)}};
    SDL_PushEvent(&event);
}

/// In the middle of the window's upper left quarter.
void PostMouse(SDL_EventType type, Uint8 button = SDL_BUTTON_LEFT) {
    // SDL counts y from the top and the scene from the bottom, so a quarter of the pixel height
    // here meets 0.75 of the design height, where Witness sits.
    const glm::ivec2 at = Screen::PixelSize() / 4;
    SDL_Event event{.button = {.type = type, .button = button, .x = at.x, .y = at.y}};
    SDL_PushEvent(&event);
}

Routine Settle() {
    co_await Seconds(0.3);  // more frames than the loop makes between two looks at the desktop
}

/// A button under that point, which notes all that it hears.
class Witness final : public Button {
public:
    std::vector<std::string> Heard;

private:
    void OnCreate() override {
        Size = Vec2(100);
        Object().SetPosition(Screen::kDesignSize * Vec2(0.25f, 0.75f));
        OnClick.Add(Bind(this, [this] { Heard.emplace_back("click"); }));
        OnHoverOut.Add(Bind(this, [this] { Heard.emplace_back("out"); }));
    }
    void OnPause(bool paused) override { Heard.emplace_back(paused ? "pause" : "resume"); }
    void OnFocus(bool focused) override { Heard.emplace_back(focused ? "focus" : "blur"); }
};

/// The real loop on the real clock, in a window that no display shows.
class InAWindow : public Testing::EngineFixture {
protected:
    InAWindow() {
        Config.Headless = false;
        // The override priority wins over an environment variable, so a developer's own SDL
        // settings do not bring up a real window or sound device.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "none", SDL_HINT_OVERRIDE);
    }
    ~InAWindow() override { SDL_ResetHint(SDL_HINT_AUDIODRIVER); }

    /// Plays `script`, closes the window, and gives what was heard.
    std::vector<std::string> Play(Routine script) {
        WindowLoop loop(Runtime(), "Test");
        const auto witness = SceneObject::Create("Witness")->Add<Witness>();
        witness->StartRoutine(ThenClose(std::move(script)));
        loop.Run();
        return witness->Heard;
    }

private:
    static Routine ThenClose(Routine script) {
        co_await Settle();
        co_await script;
        SDL_Event quit{.type = SDL_QUIT};
        SDL_PushEvent(&quit);
    }
};

// The right button's pair leaves no word. The left press outlives the first leave, which gives no
// "out" while the button is held, so the release still clicks; the second leave then ends the
// hover, and the quit adds "pause".
TEST_F(InAWindow, OnlyTheLeftButtonClicksAndLeavingTheWindowEndsAHoverButNotAPress) {
    const auto script = []() -> Routine {
        PostMouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT);
        PostMouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT);
        PostMouse(SDL_MOUSEBUTTONDOWN);
        PostWindowEvent(SDL_WINDOWEVENT_LEAVE);
        co_await Settle();
        PostMouse(SDL_MOUSEBUTTONUP);
        PostWindowEvent(SDL_WINDOWEVENT_LEAVE);
        co_await Settle();
    };
    EXPECT_THAT(Play(script()), ElementsAre("click", "out", "pause"));
}

// In order: minimised gives pause, restored resume, focus lost blur, minimised pause, focus gained
// both resume and focus, minimised pause, and the quit one more pause.
TEST_F(InAWindow, MinimisingPausesUntilARestoreOrTheFocusAndClosingPausesOnceMore) {
    const auto script = []() -> Routine {
        for (const auto kind : {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_FOCUS_LOST,
                                SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_FOCUS_GAINED, SDL_WINDOWEVENT_MINIMIZED}) {
            PostWindowEvent(kind);
        }
        co_return;
    };
    EXPECT_THAT(Play(script()), ElementsAre("pause", "resume", "blur", "pause", "resume", "focus", "pause", "pause"));
}

}  // namespace
}  // namespace Engine
