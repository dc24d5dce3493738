#pragma once

#include <map>
#include <optional>

#include "journeys/real/VirtualDesktop.h"
#include "support/GameFixture.h"

namespace Testing {

/// Runs the shipped program in a real window, and knows of it only what can be seen from outside: its picture, its log,
/// its files and its requests.
///
/// A test first rehearses its route in the headless game, which tells where each control is and what it looks like.
/// `Click` then waits until the real picture shows that control, so no test depends on the layout or on timing.
class RealGameFixture : public GameFixture {
protected:
    using Json = TestServer::Json;

    // The rehearsal, on data of its own

    /// Waits for a control, notes its place and look under its name, or under `sight` where one control looks
    /// different in different places, and taps it.
    void Rehearse(const std::string& control, const std::string& sight = {});
    /// Notes a control's place and look, and drags it by `by` (design pixels).
    void RehearseDrag(const std::string& control, Engine::Vec2 by);
    /// Notes, under a name, how the screen now looks around a point (design pixels from the lower left).
    /// A control's sight may be found a few pixels apart; a state's, such as a bar's progress, only in its place.
    void Memorize(const std::string& name, Engine::Vec2 point, bool isControl = false);

    // The program

    /// Its data directory.
    std::filesystem::path Home() const { return home_.Path() / "Orbireel"; }
    /// Empty while it has no account.
    std::string AccountOnDisk() const;

    void Launch();
    /// Signals it, and expects it to end by that signal if it is SIGKILL, or else with success, and to have logged no
    /// error.
    void EndWith(int signal);

    /// What the last run has logged.
    std::string ProgramLog() const;

    /// Waits in real time. Fails, with the log and a screenshot, if the program ends or much time passes first.
    [[nodiscard]] testing::AssertionResult Await(const std::function<bool()>& condition);
    [[nodiscard]] testing::AssertionResult AwaitSight(const std::string& name);
    /// Each control in turn, once it shows.
    [[nodiscard]] testing::AssertionResult Click(std::initializer_list<std::string> controls);
    /// A control whose own look is not steady (a button that breathes), once another sight shows.
    [[nodiscard]] testing::AssertionResult ClickWhenSeen(const std::string& control, const std::string& sight);
    /// Once it shows, the control as it was dragged in the rehearsal.
    [[nodiscard]] testing::AssertionResult Drag(const std::string& control);

private:
    /// On this desktop the game opens its smallest window, the cheapest to draw, in the middle.
    static constexpr glm::ivec2 kDesktopSize{753, 480};
    static constexpr glm::ivec2 kWindowSize{640, 360};
    static constexpr glm::ivec2 kWindowCorner{(kDesktopSize.x - kWindowSize.x) / 2,
                                              (kDesktopSize.y - kWindowSize.y) / 2};

    struct Sight {
        glm::ivec2 Position;  // in the window
        Engine::Bitmap Picture;
        glm::ivec2 Drag{};  // window pixels, from the upper left
        bool IsControl = false;
    };

    static glm::ivec2 InWindow(Engine::Vec2 point);

    bool Shows(const std::string& name) const;

    TempDirectory home_;
    VirtualDesktop desktop_{kDesktopSize};
    std::optional<Process> program_;
    std::map<std::string, Sight> sights_;
};

}  // namespace Testing
