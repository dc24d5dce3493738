#pragma once

#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/Runtime.h"
#include "engine/objects/World.h"
#include "engine/widgets/Input.h"
#include "support/engine/LogWatch.h"
#include "support/engine/TempDirectory.h"
#include "support/engine/WidgetQuery.h"

namespace Testing {

/// What the build made of tests/content.
std::filesystem::path BuiltFixturesDir();

/// Runs the engine headless, on a virtual clock and a fixed seed, in a data directory of its own.
/// Any error line that the test has not announced to `Log` fails it.
class EngineFixture : public testing::Test {
protected:
    void SetUp() override { StartEngine(); }
    void TearDown() override { StopEngine(); }

    // Runs. The data directory and the time of day carry over from one to the next.

    virtual void StartEngine();
    /// Ends the run on the spot, with no pause: as if the process had been killed.
    virtual void StopEngine();
    /// For a `StopEngine` to call while the run is still there: the next one goes on from now, with another seed.
    void PrepareNextRun();
    /// Closes the run as a player closes the window, and starts another.
    void RestartEngine();
    virtual Engine::Runtime& Runtime() { return *runtime_; }

    /// Loads a scene and runs its first frame.
    void LoadScene(std::string_view name);

    // Time

    void Step(int frames = 1);
    void RunFor(double seconds);
    /// Steps until `condition` holds; fails after `seconds` of game time.
    [[nodiscard]] testing::AssertionResult WaitUntil(const std::function<bool()>& condition, double seconds = 30);

    // Pictures

    /// Saves what is on screen as build/<preset>/screenshots/<name>.png. `Screen::SetPixelSize` chooses the size.
    void Screenshot(const std::string& name);
    /// Shows the screen in each shape of window for `settle` seconds, and fails for each label that runs off it. The
    /// pictures, "<name>-16x9" and so on, are saved for the eye with ORBIREEL_PICTURES in the environment, and to show
    /// what is cut. The window is 16:9 again afterwards.
    void LookAtEachShape(const std::string& name, double settle);

    // Input, through the same path as a player's. `widget` is the name of an active object with a widget, or the end of
    // its path ("Shop/Close"). One that is missing, ambiguous, off screen or covered fails the test and says so.

    /// Presses for a frame, lifts, and takes the pointer out of the view.
    void Tap(const WidgetQuery& widget);
    [[nodiscard]] testing::AssertionResult CanTap(const WidgetQuery& widget);
    void Hold(const WidgetQuery& widget, double seconds);
    /// By design pixels, at an even speed; it lifts while still moving.
    void Drag(const WidgetQuery& widget, Engine::Vec2 by, double seconds = 0.5);
    void Hover(const WidgetQuery& widget);
    void PressKey(Engine::Key key);
    /// Taps a text field, types into it and presses Enter.
    void TypeInto(const WidgetQuery& field, const std::string& text);
    /// Lets the game see one event, in the next frame.
    void Send(Engine::InputEvent event);

    /// Runs after every frame that the fixture steps, as a ledger that follows the whole game needs.
    std::function<void()> AfterEachFrame;

    LogWatch Log;
    TempDirectory DataDir;
    /// What the next run starts with.
    Engine::RuntimeConfig Config{
        .ContentOverlayDir = BuiltFixturesDir(), .DataDir = DataDir.Path(), .Headless = true, .Seed = 1};

private:
    std::unique_ptr<Engine::Runtime> runtime_;
};

}  // namespace Testing
