/*
 * Drives the engine on behalf of a test: it starts and ends runs, advances game time, plays input
 * and looks for labels that the screen cuts. Waits, gestures and scene loading all advance through
 * `Step`, which runs a frame and then `AfterEachFrame`. Input goes through `Send`, so each event
 * of a gesture costs a frame of game time. `Config` outlives a run: stopping writes the next start
 * time and seed into it while the old runtime still exists, and the next start reads them.
 */
#include "support/engine/EngineFixture.h"

#include <cmath>
#include <cstdlib>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/base/Clock.h"
#include "engine/content/Resources.h"
#include "engine/content/Scenes.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Mask.h"
#include "engine/draw/Screen.h"
#include "engine/text/Text.h"
#include "engine/widgets/ScrollArea.h"
#include "engine/window/Window.h"

namespace Testing {
namespace {

// Rounds to the nearest frame. At 60 frames per second, 0.5 s would be 30 frames and 0.005 s none.
int FramesIn(double seconds) {
    return static_cast<int>(std::lround(seconds * Engine::Clock::kFramesPerSecond));
}

struct WindowShape {
    const char* Name;
    glm::ivec2 Pixels;
};
// `LookAtEachShape` goes back to the first entry when it is done, so 16x9 has to stay in front.
constexpr WindowShape kWindowShapes[] = {{"16x9", {1920, 1080}}, {"4x3", {1440, 1080}}, {"21x9", {2520, 1080}}};

/// The labels that the edge of the screen cuts. One that scrolls, or that a mask clips, may run off.
std::vector<std::string> CutLabels() {
    using namespace Engine;
    const Rect view = Camera::VisibleWorld();
    // Gives one unit of tolerance on each side: with a view that ends at x = 960, a corner at
    // 960.5 still passes.
    const Rect inner{view.Min - 1.0f, view.Max + 1.0f};
    std::vector<std::string> cut;
    for (const Ref<Text>& text : FindAllInScene<Text>()) {
        if (text->Content().empty() || text->Color.A <= 0 || !text->IsVisible()) continue;
        if (text->Object().FindInParents<ScrollArea>()) continue;
        const Rect bounds = text->WorldBounds();
        const Vec2 corners[] = {bounds.Min, bounds.Max, {bounds.Min.x, bounds.Max.y}, {bounds.Max.x, bounds.Min.y}};
        for (const Vec2 corner : corners) {
            // A corner outside the view counts only if no mask hides it there. One such corner is
            // enough, and the break keeps a label from being listed twice.
            if (!inner.Contains(corner) && !Mask::Hides(text->Object(), corner)) {
                cut.push_back(fmt::format("{} \"{}\"", text->Object().Path(), text->Content()));
                break;
            }
        }
    }
    return cut;
}

}  // namespace

std::filesystem::path BuiltFixturesDir() {
    return Engine::BuiltContentDir().parent_path() / "test-content";
}

void EngineFixture::StartEngine() {
    // `Config` is read here, so a change that a test makes to it during a run takes effect with
    // the next start.
    runtime_ = std::make_unique<Engine::Runtime>(Config);
}

void EngineFixture::StopEngine() {
    // A second stop in a row does nothing, and so leaves the start time and the seed alone.
    if (!runtime_) return;
    PrepareNextRun();
    runtime_.reset();
}

void EngineFixture::PrepareNextRun() {
    Config.StartTime = Engine::Clock::UnixTime();
    // `Seed` must hold a value. A run with seed 1 is followed by one with seed 2.
    ++*Config.Seed;
}

void EngineFixture::RestartEngine() {
    Runtime().Close();
    StopEngine();
    StartEngine();
}

void EngineFixture::LoadScene(std::string_view name) {
    Engine::Service<Engine::Scenes>().Load(name);
    Step(2);
}

void EngineFixture::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        Runtime().Step();
        if (AfterEachFrame) AfterEachFrame();
    }
}

void EngineFixture::RunFor(double seconds) {
    Step(FramesIn(seconds));
}

testing::AssertionResult EngineFixture::WaitUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is checked before the first step and again after the last: a budget of 2
    // frames allows 3 checks, and a condition that already holds costs no frame.
    for (int framesLeft = FramesIn(seconds); !condition(); --framesLeft) {
        if (framesLeft == 0) return testing::AssertionFailure() << "still not so after " << seconds << " s";
        Step();
    }
    return testing::AssertionSuccess();
}

void EngineFixture::Screenshot(const std::string& name) {
    Engine::SaveScreenshot(Engine::BuiltContentDir().parent_path() / "screenshots" / (name + ".png"));
}

void EngineFixture::LookAtEachShape(const std::string& name, double settle) {
    for (const WindowShape& shape : kWindowShapes) {
        Engine::Screen::SetPixelSize(shape.Pixels);
        RunFor(settle);
        const std::vector<std::string> cut = CutLabels();
        // An expectation, not an assertion, so the remaining shapes are still looked at after one
        // fails.
        EXPECT_THAT(cut, testing::IsEmpty()) << name << " at " << shape.Name;
        // Making a picture costs more than the rest of a test: only for the eye, or to show what is cut.
        if (cut.empty() && !std::getenv("ORBIREEL_PICTURES")) continue;
        Screenshot(fmt::format("{}-{}", name, shape.Name));
    }
    Engine::Screen::SetPixelSize(kWindowShapes[0].Pixels);
    Step(1);
}

void EngineFixture::Tap(const WidgetQuery& widget) {
    // With zero seconds `Drag` sends no movement: one frame for the press, one for the release.
    Hold(widget, 0);
}

testing::AssertionResult EngineFixture::CanTap(const WidgetQuery& widget) {
    Engine::Vec2 point;
    return widget.Aim(point);
}

void EngineFixture::Hold(const WidgetQuery& widget, double seconds) {
    Drag(widget, Engine::Vec2(0), seconds);
}

void EngineFixture::Drag(const WidgetQuery& widget, Engine::Vec2 by, double seconds) {
    Engine::Vec2 from;
    // Fails before anything is pressed. The assertion leaves only this function; its caller goes
    // on.
    ASSERT_TRUE(widget.Aim(from));
    Send(Engine::PointerPressed{from});
    for (int frame = 1, frames = FramesIn(seconds); frame <= frames; ++frame) {
        // A drag by 100 over 4 frames moves to 25, 50, 75 and 100. With no frames the loop is
        // skipped, and with it the division by zero.
        Send(Engine::PointerMoved{from + by * static_cast<float>(frame) / static_cast<float>(frames)});
    }
    Send(Engine::PointerReleased{from + by});
    // Queued without a step, so it waits for whichever frame the test runs next.
    Engine::Service<Engine::Input>().Push(Engine::PointerMoved{Engine::Input::kNowhere});
}

void EngineFixture::Hover(const WidgetQuery& widget) {
    Engine::Vec2 point;
    ASSERT_TRUE(widget.Aim(point));
    Send(Engine::PointerMoved{point});
}

void EngineFixture::PressKey(Engine::Key key) {
    Send(Engine::KeyPressed{key});
}

void EngineFixture::TypeInto(const WidgetQuery& field, const std::string& text) {
    // The tap comes first to give the field the focus that the typed text needs.
    Tap(field);
    Send(Engine::TextTyped{text});
    PressKey(Engine::Key::Enter);
}

void EngineFixture::Send(Engine::InputEvent event) {
    Engine::Service<Engine::Input>().Push(std::move(event));
    Step();
}

}  // namespace Testing
