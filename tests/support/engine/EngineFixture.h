#pragma once

#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "engine/Runtime.h"
#include "engine/objects/World.h"
#include "support/engine/LogWatch.h"
#include "support/engine/TempDirectory.h"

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

    LogWatch Log;
    TempDirectory DataDir;
    /// What the next run starts with.
    Engine::RuntimeConfig Config{
        .ContentOverlayDir = BuiltFixturesDir(), .DataDir = DataDir.Path(), .Headless = true, .Seed = 1};

private:
    std::unique_ptr<Engine::Runtime> runtime_;
};

}  // namespace Testing
