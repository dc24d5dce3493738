#include <algorithm>
#include <array>
#include <chrono>
#include <future>
#include <optional>
#include <span>
#include <thread>

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <time.h>

#include "app/Application.h"
#include "core/GameCore.h"
#include "core/actions/CoreActions.h"
#include "core/popups/PopupManager.h"
#include "core/scenes/GameScenes.h"
#include "core/scenes/LoadScene.h"
#include "core/scenes/SceneController.h"
#include "engine/base/Clock.h"
#include "engine/draw/FrameBuilder.h"
#include "engine/draw/Sprite.h"
#include "engine/objects/World.h"
#include "engine/reflect/Describe.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Input.h"
#include "server/account/UserController.h"
#include "slots/engine/SlotMainData.h"
#include "slots/engine/control/SlotMain.h"
#include "slots/engine/states/SlotStateMachine.h"
#include "slots/view/bonus/meteor/Enemy.h"
#include "slots/view/bonus/meteor/LevelController.h"
#include "support/MeteorPilot.h"
#include "support/engine/TempDirectory.h"
#include "util/prefs/PlayerPrefsConst.h"
#include "util/prefs/PlayerPrefsManager.h"

namespace {

using Clock = std::chrono::steady_clock;
using SlotsEngine::SlotMain;

constexpr char kSlot[] = "1_Vivudar";
// Windows of the first planet's machine, reel by reel, for the developer's panel that sets the next spin.
/// Five of the best symbol on the middle line and more on the others: a big win.
constexpr char kBigWin[] = "[[6, 2, 3], [6, 0, 4], [0, 6, 2], [6, 0, 4], [6, 1, 2]];";
/// A long evening's spins, in turn: a loss, a line, a respin, a line.
constexpr const char* kEvening[] = {
    "[[2, 2, 3], [8, 3, 3], [1, 2, 5], [8, 8, 2], [2, 6, 6]];",
    "[[1, 2, 3], [1, 5, 6], [1, 3, 2], [5, 6, 4], [3, 1, 2]];",
    "[[1, 2, 3], [4, 5, 6], [7, 3, 1], [5, 7, 4], [3, 1, 7]];[[1, 2, 3], [1, 5, 6], [1, 3, 2], [5, 6, 4], [3, 1, 2]];",
    "[[1, 2, 3], [1, 5, 6], [1, 3, 2], [5, 6, 4], [3, 1, 2]];",
};
constexpr int64_t kDeepPockets = 1'000'000'000'000;
constexpr double kSlowFrame = 8;  // milliseconds of a frame's work, over which it counts as slow
constexpr int kUsualLoadFrames = 5 * Engine::Clock::kFramesPerSecond;

double Seconds(Clock::duration duration) {
    return std::chrono::duration<double>(duration).count();
}

/// The processor time of this thread, which a busy machine does not inflate by taking the core away.
double ThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double Percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    const auto at = values.begin() + static_cast<std::ptrdiff_t>(share * static_cast<double>(values.size() - 1));
    std::nth_element(values.begin(), at, values.end());
    return *at;
}

/// What the allocator has handed out and not had back.
double HeapMegabytes() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd) / 1e6;
}

/// The whole game, headless and with the server inside it, as a player starts it for the first time. Every frame is
/// updated and turned into draw calls, and its new pictures are decoded, as a window would: only the making of
/// textures and the rasterising are left out. A frame's work is its update and draw calls.
class Game {
public:
    Game() : startedAt_(Clock::now()), application_({.DataDir = home_.Path(), .Headless = true, .Seed = 1}) {
        Core::PlayerPrefsManager().SetInt(Core::PlayerPrefsConst::GDPR, 1);
        Engine::Service<Engine::NewImages>().AreMadeAhead = true;
    }

    /// Frames until the scene is on screen and the work queued around its load is done. False if that takes a minute.
    bool Reach(std::string_view scene) {
        for (int frames = 0; frames < 60 * Engine::Clock::kFramesPerSecond; ++frames) {
            if (Core::SceneController::CurrentSceneName() == scene && AreQueuesIdle()) return true;
            // The server works by the real clock, which a busy disk can hold up: past a usual load, the frames wait
            // for it a little, so that the game's clock does not run out before the answer comes.
            if (frames > kUsualLoadFrames) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Frame();
        }
        return false;
    }

    /// Lets the server's answers come when they are ready, as in a window, rather than waiting for them in the frame
    /// that needs them: a frame's work is then the game's alone.
    void LetServerWorkApart() { application_.Runtime().SetWaitsForWork(false); }

    /// From the moment of the constructor.
    double SecondsSinceLaunch() const { return Seconds(Clock::now() - startedAt_); }

    /// The longest frame's work since the last call, in milliseconds.
    double TakeLongestFrame() { return std::exchange(longestFrame_, 0.0); }
    /// The most processor time that a frame's work took on the main thread since the last call, in milliseconds: on a
    /// busy machine the clock also counts the time that the thread waited for a core.
    double TakeBusiestFrame() { return std::exchange(busiestFrame_, 0.0); }
    /// Of all frames, and of the slow ones.
    int64_t FrameCount() const { return frameCount_; }
    int64_t SlowFrames() const { return slowFrames_; }
    /// Every frame's work since the last call, in milliseconds.
    std::vector<double> TakeFrames() { return std::exchange(frames_, {}); }
    /// What the frames since the last call waited for their new pictures to be decoded, and the main thread's processor
    /// time in them, in seconds.
    std::pair<double, double> TakeDecodingAndProcessorTime() {
        return {std::exchange(decodingSeconds_, 0.0), std::exchange(processorSeconds_, 0.0)};
    }

    void Frame() {
        const double cpuBegin = ThreadMilliseconds();
        const auto begin = Clock::now();
        application_.Runtime().Step();
        builder_.Build();
        const double milliseconds = Seconds(Clock::now() - begin) * 1e3;
        busiestFrame_ = std::max(busiestFrame_, ThreadMilliseconds() - cpuBegin);
        longestFrame_ = std::max(longestFrame_, milliseconds);
        slowFrames_ += milliseconds > kSlowFrame;
        ++frameCount_;
        frames_.push_back(milliseconds);
        const auto decodingBegins = Clock::now();
        DecodeNewImages();
        decodingSeconds_ += Seconds(Clock::now() - decodingBegins);
        processorSeconds_ += (ThreadMilliseconds() - cpuBegin) / 1e3;
    }

    /// Steps without drawing, as a test does.
    void StepOnly() {
        application_.Runtime().Step();
        Engine::Service<Engine::NewImages>().clear();
    }

    /// Plays one paid spin in the machine on screen, from rest to rest. Space starts it and, if `hurries`, stops the
    /// reels of each step as soon as they turn and skips the lines; popups are closed with Escape. False if it takes
    /// ten game minutes.
    bool Spin(bool hurries, bool draws = true) {
        using SlotsEngine::SlotStates;
        const int64_t before = Core::Game().User->Coins();
        bool isPaid = false;
        SlotsEngine::SlotStateName was = SlotStates::HOLD;
        int framesInState = 0;
        for (int frame = 0; frame < 600 * Engine::Clock::kFramesPerSecond; ++frame) {
            if (!SlotMain::Instance()) return false;  // a bonus game has taken the machine's place
            const SlotsEngine::SlotStateMachine& machine = *SlotMain::Instance()->StateMachine;
            const bool isAtRest = machine.IsState(SlotStates::IDLE);
            const SlotsEngine::SlotStateName state = machine.State().Name;
            framesInState = std::exchange(was, state) == state ? framesInState + 1 : 0;
            const bool isNew = framesInState == 0;
            if (isPaid && isAtRest && !Core::PopupManager::CurrentPopup()) return true;
            if (Core::PopupManager::CurrentPopup()) {
                if (frame % 20 == 0) Press(Engine::Key::Escape);
            } else if (framesInState % 60 == 59) {
                ClickFreeSpin();
            } else if ((isAtRest && !isPaid && framesInState % 60 == 0) ||
                       (hurries && isNew && state == SlotStates::ONE_LINE_ANIMATION)) {
                Press(Engine::Key::Space);
            }
            draws ? Frame() : StepOnly();
            isPaid = isPaid || Core::Game().User->Coins() < before;
        }
        return false;
    }

    /// What a window would hold in textures for the pictures that are loaded now.
    double TextureMegabytes() {
        std::erase_if(textureBytes_, [](const auto& image) { return image.first.expired(); });
        double bytes = 0;
        for (const auto& image : textureBytes_) bytes += image.second;
        return bytes / 1e6;
    }

private:
    static bool AreQueuesIdle() {
        if (!Core::GameCore::Active()) return false;
        const Core::CoreActions& queues = *Core::Game().CoreActions;
        return queues.IsGameLoaded() && !queues.IsPassRunning();
    }

    static void Press(Engine::Key key) { Engine::Service<Engine::Input>().Push(Engine::KeyPressed{key}); }

    /// Space is for the spin button alone: a series of free spins waits for its own.
    static void ClickFreeSpin() {
        for (const Ref<Engine::Button>& button : Engine::FindAllInScene<Engine::Button>()) {
            if (button->Object().Name() == "FreeSpin" && button->IsRunning()) return button->SimulateClick();
        }
    }

    /// Decodes the new pictures, on all cores, as a window does before it makes their textures, and notes their size.
    void DecodeNewImages() {
        std::vector<std::pair<std::weak_ptr<const Engine::Image>, std::future<std::vector<Engine::Bitmap>>>> decoding;
        for (const auto& image : Engine::Service<Engine::NewImages>().Take()) {
            if (const auto alive = image.lock()) {
                decoding.emplace_back(image, std::async(std::launch::async, &Engine::Image::Levels, alive));
            }
        }
        if (textureBytes_.size() > 2 * knownImages_) {
            std::erase_if(textureBytes_, [](const auto& image) { return image.first.expired(); });
            knownImages_ = textureBytes_.size();
        }
        for (auto& [image, levels] : decoding) {
            double bytes = 0;
            for (const Engine::Bitmap& level : levels.get()) bytes += 4.0 * level.Width * level.Height;
            textureBytes_.emplace_back(image, bytes);
        }
    }

    Testing::TempDirectory home_;
    Clock::time_point startedAt_;
    App::Application application_;
    Engine::FrameBuilder builder_;
    std::vector<double> frames_;
    double longestFrame_ = 0;
    double busiestFrame_ = 0;
    double decodingSeconds_ = 0;
    double processorSeconds_ = 0;
    int64_t frameCount_ = 0;
    int64_t slowFrames_ = 0;
    std::vector<std::pair<std::weak_ptr<const Engine::Image>, double>> textureBytes_;
    size_t knownImages_ = 0;  // alive at the last count
};

/// Opens the machine from the lobby with the call that a tap on its planet makes, and gives the seconds it took.
double OpenSlot(Game& game, const std::string& slotId = kSlot) {
    const auto begin = Clock::now();
    Core::LoadScene::Slot(slotId);
    if (!game.Reach("Slot_" + slotId)) throw std::runtime_error("the slot does not open");
    return Seconds(Clock::now() - begin);
}

double OpenLobby(Game& game) {
    const auto begin = Clock::now();
    Core::LoadScene::Lobby();
    if (!game.Reach(Core::GameScenes::Lobby)) throw std::runtime_error("the lobby does not open");
    return Seconds(Clock::now() - begin);
}

/// `windows`, in turn, if there are any.
void Play(Game& game, int spins, bool hurries, bool draws = true, std::span<const char* const> windows = {}) {
    for (int spin = 0; spin < spins; ++spin) {
        if (!windows.empty()) SlotsEngine::SlotMainData::Instance()->SetCheatReels(windows[spin % windows.size()]);
        if (game.Spin(hurries, draws)) continue;
        const auto popup = Core::PopupManager::CurrentPopup();
        throw std::runtime_error(fmt::format(
            "spin {} does not end, in {} under {}, in state {}", spin, Core::SceneController::CurrentSceneName(),
            popup ? popup->Object().Name() : "no popup",
            SlotMain::Instance() ? Engine::EnumName(SlotMain::Instance()->StateMachine->State().Name) : "none"));
    }
}

/// A new player's launch until the lobby is up, on a virtual clock: what is measured is the work, not the waits.
/// The budget is 0.2 s.
void LaunchToLobby(benchmark::State& state) {
    for (auto _ : state) {
        Game game;
        if (!game.Reach(Core::GameScenes::Lobby)) state.SkipWithError("the lobby does not open");
        state.SetIterationTime(game.SecondsSinceLaunch());
        state.counters["game_s"] = Engine::Clock::RealTime();
    }
}
BENCHMARK(LaunchToLobby)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

/// From the lobby to a machine whose scene is a bundle that has been downloaded before. The budget is 0.05 s.
void LobbyToCachedSlot(benchmark::State& state, const std::string& slotId) {
    Game game;
    game.Reach(Core::GameScenes::Lobby);
    OpenSlot(game, slotId);  // downloads the bundle
    OpenLobby(game);
    std::vector<double> times;
    for (auto _ : state) {
        const double gameTime = Engine::Clock::GameTime();
        const double seconds = OpenSlot(game, slotId);
        state.counters["game_s"] = Engine::Clock::GameTime() - gameTime;
        times.push_back(seconds);
        state.SetIterationTime(seconds);
        OpenLobby(game);
    }
    state.counters["longest_s"] = *std::ranges::max_element(times);
}
BENCHMARK_CAPTURE(LobbyToCachedSlot, Service, "2_Service")
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);

/// From the lobby to each of the four downloaded machines in turn, each visited once before: the tap to a machine
/// whose bundle is cached and whose pictures were let go when another machine came. The budget is 0.05 s.
void LobbyToAnotherCachedSlot(benchmark::State& state) {
    constexpr std::array kDownloaded{"2_Service", "3_Moon", "4_Mars", "5_Meteor"};
    Game game;
    game.Reach(Core::GameScenes::Lobby);
    for (const char* slotId : kDownloaded) {
        OpenSlot(game, slotId);
        OpenLobby(game);
    }
    std::vector<double> times;
    double decoding = 0;
    double processor = 0;
    for (auto _ : state) {
        game.TakeDecodingAndProcessorTime();
        const double seconds = OpenSlot(game, kDownloaded[times.size() % kDownloaded.size()]);
        const auto [waited, worked] = game.TakeDecodingAndProcessorTime();
        decoding += waited;
        processor += worked;
        times.push_back(seconds);
        state.SetIterationTime(seconds);
        OpenLobby(game);
    }
    state.counters["longest_s"] = *std::ranges::max_element(times);
    // Of a tap on average: the frames' wait for their pictures, and the main thread's processor time.
    state.counters["decoding_s"] = decoding / static_cast<double>(times.size());
    state.counters["cpu_s"] = processor / static_cast<double>(times.size());
}
BENCHMARK(LobbyToAnotherCachedSlot)->UseManualTime()->Iterations(12)->Unit(benchmark::kMillisecond);

/// The frames of spins that end in a big win, shown in full. The budget for the 99th percentile is 1 ms.
void BigWinFrame(benchmark::State& state) {
    Game game;
    game.Reach(Core::GameScenes::Lobby);
    Core::Game().User->SetCoins(kDeepPockets);
    OpenSlot(game);
    game.LetServerWorkApart();
    Play(game, 3, true, true, kEvening);
    game.TakeFrames();
    for (auto _ : state) {
        SlotsEngine::SlotMainData::Instance()->SetCheatReels(kBigWin);
        if (!game.Spin(false)) state.SkipWithError("the big win does not end");
        SlotsEngine::SlotMainData::Instance()->SetCheatReels("");
    }
    const std::vector<double> frames = game.TakeFrames();
    state.counters["frames"] = static_cast<double>(frames.size());
    state.counters["p50_ms"] = Percentile(frames, 0.5);
    state.counters["p99_ms"] = Percentile(frames, 0.99);
    state.counters["max_ms"] = *std::ranges::max_element(frames);
}
BENCHMARK(BigWinFrame)->Iterations(20)->Unit(benchmark::kMillisecond);

/// 10,000 spins over 100 visits to the machine of 100 spins each, which are 200 scene changes. Measures what the heap
/// grows by after the first visit (budget 2 MB), the heap and textures in the slot (250 MB), and the longest frame's
/// work once a scene has opened (4 ms), by the clock and by the main thread's processor time.
void LongEvening(benchmark::State& state) {
    for (auto _ : state) {
        const auto spinsAVisit = static_cast<int>(state.range(1));
        const auto visits = static_cast<int>(state.range(0));
        Game game;
        game.Reach(Core::GameScenes::Lobby);
        Core::Game().User->SetCoins(kDeepPockets);
        game.LetServerWorkApart();

        const int64_t framesBefore = game.FrameCount();
        const int64_t slowBefore = game.SlowFrames();
        double heapAfterFirstVisit = 0;
        double heapAfterTenthVisit = 0;
        double longestFrame = 0;
        double busiestFrame = 0;
        double heapInSlot = 0;
        double texturesInSlot = 0;
        for (int visit = 0; visit < visits; ++visit) {
            OpenSlot(game);
            game.TakeLongestFrame();
            game.TakeBusiestFrame();
            Play(game, spinsAVisit, true, true, kEvening);
            longestFrame = std::max(longestFrame, game.TakeLongestFrame());
            busiestFrame = std::max(busiestFrame, game.TakeBusiestFrame());
            if (visit == 0) {
                heapInSlot = HeapMegabytes();
                texturesInSlot = game.TextureMegabytes();
            }
            OpenLobby(game);
            game.TakeFrames();
            if (visit == 0) heapAfterFirstVisit = HeapMegabytes();
            if (visit == 9) heapAfterTenthVisit = HeapMegabytes();
        }
        state.counters["heap_in_slot_MB"] = heapInSlot;
        state.counters["textures_in_slot_MB"] = texturesInSlot;
        state.counters["growth_MB"] = HeapMegabytes() - heapAfterFirstVisit;
        state.counters["growth_after_10_MB"] = HeapMegabytes() - heapAfterTenthVisit;
        state.counters["longest_frame_ms"] = longestFrame;
        state.counters["longest_frame_cpu_ms"] = busiestFrame;
        state.counters["frames"] = static_cast<double>(game.FrameCount() - framesBefore);
        state.counters["frames_over_8ms"] = static_cast<double>(game.SlowFrames() - slowBefore);
    }
}
BENCHMARK(LongEvening)->Args({100, 100})->Iterations(1)->Unit(benchmark::kSecond);

/// Ten minutes of play by the game's clock, stepped as the tests step it: a player who lets every spin and win run its
/// course. The budget is 6 s.
void TenGameMinutes(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        Game game;
        game.Reach(Core::GameScenes::Lobby);
        Core::Game().User->SetCoins(kDeepPockets);
        OpenSlot(game);
        state.ResumeTiming();
        const double end = Engine::Clock::GameTime() + 600;
        int spins = 0;
        while (Engine::Clock::GameTime() < end) {
            Play(game, 1, false, false);
            ++spins;
        }
        state.counters["spins"] = spins;
    }
}
BENCHMARK(TenGameMinutes)->Iterations(1)->Unit(benchmark::kSecond);

// The bonus games and the heaviest moments

/// Windows, reel by reel, that launch each machine's bonus game on the next spin.
constexpr char kMoonBonus[] = "[[1, 101, 3, 4], [5, 6, 7, 8], [101, 10, 11, 12], [1, 2, 3, 4], [5, 6, 101, 8]];";
constexpr char kMeteorTargets[] = "[[1, 2, 3, 4], [5, 101, 7, 8], [2, 3, 101, 1], [6, 7, 8, 5], [101, 4, 1, 2]];";
/// Of each machine's shape, in turn: a loss and a line.
constexpr const char* kThreeRows[] = {
    "[[1, 2, 3], [4, 5, 6], [2, 3, 1], [5, 6, 4], [3, 1, 2]];",
    "[[1, 2, 3], [1, 5, 6], [1, 3, 2], [5, 6, 4], [3, 1, 2]];",
};
/// The Moon's lines lock and respin on its own reels, which may land its card game: its spins lose.
constexpr const char* kMoonSpins[] = {
    "[[1, 2, 3, 4], [5, 6, 7, 8], [2, 3, 4, 1], [6, 7, 8, 5], [3, 4, 1, 2]];",
};
constexpr const char* kMeteorSpins[] = {
    "[[1, 2, 3, 4], [5, 6, 7, 8], [2, 3, 4, 1], [6, 7, 8, 5], [3, 4, 1, 2]];",
    "[[1, 2, 3, 4], [1, 6, 7, 8], [1, 3, 4, 1], [6, 7, 8, 5], [3, 4, 1, 2]];",
};
const std::pair<const char*, std::span<const char* const>> kMachines[] = {
    {"1_Vivudar", kThreeRows}, {"2_Service", kThreeRows},  {"3_Moon", kMoonSpins},
    {"4_Mars", kThreeRows},    {"5_Meteor", kMeteorSpins},
};
constexpr int kSpinsInEachMachine = 30;

/// Spins once onto `window` and plays frames until the bonus game's scene is up. False if that takes a minute.
bool LaunchBonusGame(Game& game, const std::string& slotId, const char* window) {
    SlotsEngine::SlotMainData::Instance()->SetCheatReels(window);
    Engine::Service<Engine::Input>().Push(Engine::KeyPressed{Engine::Key::Space});
    return game.Reach("BG_" + slotId);
}

/// The meteor shooter flown by the tests' pilot from its first frame to its final panel: its busiest frame is one of
/// the last wave, with the boss firing. Each frame's update and draw calls; the budget for the busiest is 1 ms.
void ShooterFrame(benchmark::State& state) {
    for (auto _ : state) {
        Game game;
        game.Reach(Core::GameScenes::Lobby);
        Core::Game().User->SetCoins(kDeepPockets);
        OpenSlot(game, "5_Meteor");
        game.LetServerWorkApart();
        if (!LaunchBonusGame(game, "5_Meteor", kMeteorTargets)) return state.SkipWithError("no shooter");
        Testing::MeteorPilot pilot{[](Engine::InputEvent event) { Engine::Service<Engine::Input>().Push(event); }};
        const auto level = Engine::FindInScene<SlotsEngine::LevelController>();
        if (!level) return state.SkipWithError("the shooter has no level");

        game.TakeFrames();
        std::vector<double> frames;
        std::vector<double> cpuFrames;  // the same frames' processor time, and their pictures' decoding
        std::vector<double> bossFrames;
        double heap = 0;
        double textures = 0;
        for (int frame = 0; frame < 600 * Engine::Clock::kFramesPerSecond && level && !level->HasEnded(); ++frame) {
            pilot.Steer();
            const bool hasBoss = !Engine::FindAllInScene<SlotsEngine::BossEnemy>().empty();
            const double cpuBefore = ThreadMilliseconds();
            game.Frame();
            cpuFrames.push_back(ThreadMilliseconds() - cpuBefore);
            frames.push_back(game.TakeFrames().back());
            if (hasBoss) bossFrames.push_back(frames.back());
            heap = std::max(heap, HeapMegabytes());
            textures = std::max(textures, game.TextureMegabytes());
        }
        pilot.Release();
        if (frames.empty()) return state.SkipWithError("the shooter ran no frame");
        state.counters["frames"] = static_cast<double>(frames.size());
        state.counters["boss_frames"] = static_cast<double>(bossFrames.size());
        state.counters["p99_ms"] = Percentile(frames, 0.99);
        state.counters["max_ms"] = *std::ranges::max_element(frames);
        state.counters["boss_max_ms"] = bossFrames.empty() ? 0 : *std::ranges::max_element(bossFrames);
        state.counters["cpu_max_ms"] = *std::ranges::max_element(cpuFrames);
        // The last frame is the one that opens the final panel, with the win in large letters.
        state.counters["cpu_max_in_play_ms"] = *std::max_element(cpuFrames.begin(), cpuFrames.end() - 1);
        state.counters["cpu_final_ms"] = cpuFrames.back();
        state.counters["cpu_p99_ms"] = Percentile(cpuFrames, 0.99);
        state.counters["cpu_over_1ms"] =
            static_cast<double>(std::ranges::count_if(cpuFrames, [](double ms) { return ms > 1; }));
        state.counters["busiest_at_s"] = static_cast<double>(std::ranges::max_element(cpuFrames) - cpuFrames.begin()) /
                                         Engine::Clock::kFramesPerSecond;
        state.counters["heap_MB"] = heap;
        state.counters["textures_MB"] = textures;
    }
}
BENCHMARK(ShooterFrame)->Iterations(1)->Unit(benchmark::kSecond);

/// What a machine's spins leave in the heap and the textures, in MB.
std::pair<double, double> SpinIn(Game& game, const std::string& slotId, std::span<const char* const> windows) {
    OpenSlot(game, slotId);
    Play(game, kSpinsInEachMachine, true, true, windows);
    return {HeapMegabytes(), game.TextureMegabytes()};
}

/// The same two figures two seconds into a machine's bonus game.
std::pair<double, double> EnterBonusGame(Game& game, const std::string& slotId, const char* window) {
    OpenSlot(game, slotId);
    if (!LaunchBonusGame(game, slotId, window)) throw std::runtime_error("the bonus game does not open");
    for (int frame = 0; frame < 2 * Engine::Clock::kFramesPerSecond; ++frame) game.Frame();
    return {HeapMegabytes(), game.TextureMegabytes()};
}

Game& NewPlayerInLobby(std::optional<Game>& game) {
    game.emplace();
    game->Reach(Core::GameScenes::Lobby);
    Core::Game().User->SetCoins(kDeepPockets);
    game->LetServerWorkApart();
    return *game;
}

void Report(benchmark::State& state, const std::string& name, std::pair<double, double> figures) {
    state.counters[name + "_MB"] = figures.first + figures.second;
    state.counters[name + "_heap_MB"] = figures.first;
}

/// Heap and textures on a first visit from the lobby to each machine, after its spins, and two seconds into the Moon's
/// card game and the meteor shooter, each in a game of its own. The budget is 200 MB in any of them.
void HeapAndTextures(benchmark::State& state) {
    for (auto _ : state) {
        std::optional<Game> game;
        for (const auto& [slotId, windows] : kMachines)
            Report(state, slotId, SpinIn(NewPlayerInLobby(game), slotId, windows));
        Report(state, "BG_3_Moon", EnterBonusGame(NewPlayerInLobby(game), "3_Moon", kMoonBonus));
        Report(state, "BG_5_Meteor", EnterBonusGame(NewPlayerInLobby(game), "5_Meteor", kMeteorTargets));
    }
}
BENCHMARK(HeapAndTextures)->Iterations(1)->Unit(benchmark::kSecond);

/// The same figures in one game that visits every machine in turn, from the lobby, and then both bonus games: a
/// bundle stays loaded once its scene has been left.
void HeapAndTexturesAfterEveryMachine(benchmark::State& state) {
    for (auto _ : state) {
        std::optional<Game> game;
        NewPlayerInLobby(game);
        for (const auto& [slotId, windows] : kMachines) {
            Report(state, slotId, SpinIn(*game, slotId, windows));
            OpenLobby(*game);
        }
        Report(state, "BG_3_Moon", EnterBonusGame(*game, "3_Moon", kMoonBonus));
        OpenLobby(*game);
        Report(state, "BG_5_Meteor", EnterBonusGame(*game, "5_Meteor", kMeteorTargets));
    }
}
BENCHMARK(HeapAndTexturesAfterEveryMachine)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
