/*
 * Photographs a rehearsed route in the headless game, then looks for the same pictures on the
 * virtual desktop where the real program runs. Rehearsing fills sights_ with a window position, a
 * picture of the whole window and, for a drag, its travel. The clicks, drags and waits look these
 * up by name, so a name must be memorized before it is used. They wait through Await, which polls
 * in real time and gives up when the program ends. Launch and EndWith enclose one run each, while
 * sights_ stays, so one rehearsal serves several runs.
 */
#include "journeys/real/RealGameFixture.h"

#include <csignal>
#include <thread>

#include <gmock/gmock.h>

#include "engine/device/Files.h"
#include "engine/draw/Screen.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/window/Window.h"

namespace Testing {
namespace {

using namespace std::chrono_literals;
using Engine::Bitmap;
namespace Screen = Engine::Screen;

constexpr auto kPatience = 120s;
constexpr auto kGlancePeriod = 20ms;
constexpr double kSettlingSeconds = 2;

constexpr int kPatchRadius = 12;   // pixels around a control's middle that are compared
constexpr double kTolerance = 12;  // their mean difference, of 255; a control may pulse or glint
constexpr int kDrift = 6;          // pixels that a control may sit apart from its rehearsed place, or pulse by
constexpr int kSettlingGlances = 40;
constexpr double kGlanceSeconds = 0.5;
constexpr double kSettledDifference = 1;

// Averages, over a patch around both points, the largest channel difference of each pair of
// pixels: (10, 20, 30) against (13, 20, 25) counts 5. The patch is clipped to the first picture
// only. A point 5 pixels from its left edge compares 17 columns instead of 24, and the mean is
// taken over what remains. The second picture must cover the same patch; on the desktop, the
// margins of 56 and 60 pixels around the window leave room for the drift.
double Difference(const Bitmap& one, glm::ivec2 inOne, const Bitmap& other, glm::ivec2 inOther) {
    const glm::ivec2 from = glm::max(-inOne, -kPatchRadius);
    const glm::ivec2 to = glm::min(glm::ivec2(one.Width, one.Height) - inOne, kPatchRadius);
    int sum = 0;
    for (int y = from.y; y < to.y; ++y) {
        for (int x = from.x; x < to.x; ++x) {
            const Engine::Pixel a = one.At(inOne.x + x, inOne.y + y);
            const Engine::Pixel b = other.At(inOther.x + x, inOther.y + y);
            sum += std::max({std::abs(a.R - b.R), std::abs(a.G - b.G), std::abs(a.B - b.B)});
        }
    }
    return static_cast<double>(sum) / ((to.x - from.x) * (to.y - from.y));
}

}  // namespace

void RealGameFixture::Rehearse(const std::string& control, const std::string& sight) {
    Screen::SetPixelSize(kWindowSize);
    ASSERT_TRUE(WaitUntil([&] { return bool(CanTap(control)); })) << CanTap(control).message();
    RunFor(kSettlingSeconds);

    Engine::Vec2 point;
    ASSERT_TRUE(WidgetQuery(control).Aim(point));
    // The picture must be taken before the tap, which may change the screen.
    Memorize(sight.empty() ? control : sight, point, true);
    Tap(control);
}

void RealGameFixture::RehearseDrag(const std::string& control, Engine::Vec2 by) {
    Screen::SetPixelSize(kWindowSize);
    ASSERT_TRUE(WaitUntil([&] { return bool(CanTap(control)); })) << CanTap(control).message();
    RunFor(kSettlingSeconds);

    Engine::Vec2 point;
    ASSERT_TRUE(WidgetQuery(control).Aim(point));
    Memorize(control, point, true);
    // Memorize writes a fresh Sight, so the travel can only be added after it. It is the
    // difference of two converted points, because InWindow also flips the vertical axis and would
    // shift a bare distance by the window's height.
    sights_.at(control).Drag = InWindow(point + by) - InWindow(point);
    EngineFixture::Drag(control, by);
}

void RealGameFixture::Memorize(const std::string& name, Engine::Vec2 point, bool isControl) {
    // A slow build may still be painting the letters there in their own size, which the program shows finished when
    // it is looked for: the picture is the first that a glance later shows unchanged there with every letter painted,
    // or the last of a few glances at a control that keeps moving.
    const glm::ivec2 position = InWindow(point);
    Bitmap picture = Engine::Service<Engine::Window>().Capture();
    // At most 40 glances of half a second, so 20 seconds.
    for (int glance = 0; glance < kSettlingGlances; ++glance) {
        RunFor(kGlanceSeconds);
        Bitmap later = Engine::Service<Engine::Window>().Capture();
        const bool isSettled = Difference(picture, position, later, position) < kSettledDifference &&
                               Engine::Service<Engine::GlyphAtlas>().IsAtRest();
        picture = std::move(later);
        if (isSettled) break;
    }
    sights_[name] = {.Position = position, .Picture = std::move(picture), .IsControl = isControl};
}

// Design points count upwards from the lower left, window pixels downwards from the upper left. On
// a design screen of 1280 by 720, the point (320, 180) is flipped to (320, 540) and scaled to
// (160, 270).
glm::ivec2 RealGameFixture::InWindow(Engine::Vec2 point) {
    point.y = Screen::Size().y - point.y;
    return point / Screen::Size() * Engine::Vec2(kWindowSize);
}

std::string RealGameFixture::AccountOnDisk() const {
    const std::filesystem::path file = Home() / "preferences.json";
    return exists(file) ? Json::parse(Engine::ReadFile(file)).value("UID", "") : "";
}

void RealGameFixture::Launch() {
    // The desktop bus's library, which SDL starts with a real window, loses one buffer.
    Engine::ReplaceFile(home_.Path() / "leaks", "leak:libdbus-1.so\n");
    const std::string home = home_.Path();
    // env takes the leading words with an equals sign as variables and runs the first word without
    // one, so the program's path must come last. The log starts empty at each launch.
    program_.emplace(std::vector<std::string>{desktop_.Variable(), "XDG_DATA_HOME=" + home, "XDG_RUNTIME_DIR=" + home,
                                              "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy", "LP_NUM_THREADS=2",
                                              "LSAN_OPTIONS=suppressions=" + home + "/leaks",
                                              BuiltContentDir().parent_path() / "bin" / "orbireel"},
                     home_.Path() / "log");
}

void RealGameFixture::EndWith(int signal) {
    program_->Signal(signal);
    // Wait comes before the log is read, so that the log is complete. A killed program must report
    // 137; after another signal it must have shut down by itself with success.
    EXPECT_EQ(program_->Wait(), signal == SIGKILL ? 128 + SIGKILL : EXIT_SUCCESS) << ProgramLog();
    EXPECT_THAT(ProgramLog(), testing::Not(testing::HasSubstr("error: ")));
    // Await takes an ended program for a failure, so this one must be gone before the wait below.
    program_.reset();

    // The next run must not be taken for ready on the strength of this one's last picture.
    const auto showsNothing = [&] {
        return std::ranges::none_of(sights_, [&](const auto& sight) { return Shows(sight.first); });
    };
    EXPECT_TRUE(Await(showsNothing));
}

testing::AssertionResult RealGameFixture::Await(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    // The condition is tested before the program's end, so a program that fulfils it and then ends
    // still passes.
    while (!condition()) {
        const bool hasEnded = program_ && program_->HasEnded();
        if (hasEnded || std::chrono::steady_clock::now() > deadline) {
            const auto file = BuiltContentDir().parent_path() / "real-game-failure.png";
            Engine::ReplaceFile(file, desktop_.Picture().ToPng());
            return testing::AssertionFailure()
                   << (hasEnded ? fmt::format("the game has ended with {}", program_->Wait()) : "it did not happen")
                   << "; see " << file << " and the log:\n"
                   << ProgramLog();
        }
        std::this_thread::sleep_for(kGlancePeriod);
    }
    return testing::AssertionSuccess();
}

// A control is tried at 13 by 13 offsets, up to 6 pixels each way, against one screenshot; the
// first that is close enough will do. Other sights get the single offset (0, 0), since a progress
// bar found slightly to the side would mean another value.
bool RealGameFixture::Shows(const std::string& name) const {
    const Sight& sight = sights_.at(name);
    const Bitmap picture = desktop_.Picture();
    const int drift = sight.IsControl ? kDrift : 0;
    for (int dy = -drift; dy <= drift; ++dy) {
        for (int dx = -drift; dx <= drift; ++dx) {
            const glm::ivec2 there = kWindowCorner + sight.Position + glm::ivec2(dx, dy);
            if (Difference(sight.Picture, sight.Position, picture, there) < kTolerance) return true;
        }
    }
    return false;
}

testing::AssertionResult RealGameFixture::AwaitSight(const std::string& name) {
    testing::AssertionResult seen = Await([&] { return Shows(name); });
    if (seen) return seen;
    // What the rehearsal saw there, to set beside what the desktop showed.
    const auto file = BuiltContentDir().parent_path() / "real-game-expected.png";
    Engine::ReplaceFile(file, sights_.at(name).Picture.ToPng());
    return seen << "waiting to see " << name << ", as " << file << " shows it";
}

testing::AssertionResult RealGameFixture::Click(std::initializer_list<std::string> controls) {
    for (const std::string& control : controls) {
        if (const auto seen = AwaitSight(control); !seen) return seen;
        // Sights are placed within the window, clicks within the desktop: (100, 50) becomes (156,
        // 110).
        desktop_.Click(kWindowCorner + sights_.at(control).Position);
    }
    return testing::AssertionSuccess();
}

testing::AssertionResult RealGameFixture::ClickWhenSeen(const std::string& control, const std::string& sight) {
    if (const auto seen = AwaitSight(sight); !seen) return seen;
    // Only the other sight is checked; the control is clicked blindly at its rehearsed place.
    desktop_.Click(kWindowCorner + sights_.at(control).Position);
    return testing::AssertionSuccess();
}

testing::AssertionResult RealGameFixture::Drag(const std::string& control) {
    if (const auto seen = AwaitSight(control); !seen) return seen;
    const Sight& sight = sights_.at(control);
    // The travel is zero unless the control was rehearsed with RehearseDrag.
    desktop_.Drag(kWindowCorner + sight.Position, kWindowCorner + sight.Position + sight.Drag);
    return testing::AssertionSuccess();
}

std::string RealGameFixture::ProgramLog() const {
    return Engine::ReadFile(home_.Path() / "log");
}

}  // namespace Testing
