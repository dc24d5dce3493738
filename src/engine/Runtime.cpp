#include "engine/Runtime.h"

#include <chrono>
#include <thread>

#include "engine/EngineClasses.h"
#include "engine/audio/Audio.h"
#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "engine/content/Resources.h"
#include "engine/content/Scenes.h"
#include "engine/device/DataDirectory.h"
#include "engine/device/Http.h"
#include "engine/device/Jobs.h"
#include "engine/device/Preferences.h"
#include "engine/device/UrlOpener.h"
#include "engine/motion/TweenRun.h"
#include "engine/objects/World.h"
#include "engine/physics/Triggers.h"
#include "engine/reflect/ClassTable.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/Pointer.h"
#include "engine/window/DeveloperGui.h"
#include "engine/window/Window.h"

namespace Engine {

namespace {

constexpr std::chrono::seconds kClosingTime{3};
constexpr std::chrono::milliseconds kClosingPollInterval{2};

void SavePreferences() {
    if (auto* const preferences = FindService<Preferences>()) preferences->Save();
}

}  // namespace

Runtime::Runtime(RuntimeConfig config) : waitsForWork_(config.Headless) {
    DestroyServices();
    const RuntimeConfig& run = MakeService<RuntimeConfig>(std::move(config));
    if (run.Headless) Clock::MakeVirtual(run.StartTime);
    if (run.Seed) Random::Seed(*run.Seed);
    if (!run.DataDir.empty()) Service<DataDirectory>();
    Service<Jobs>();
    Service<Http>();
    MakeService<UrlOpener>(run.Headless ? UrlOpener::Mode::Record : UrlOpener::Mode::Launch);
    MakeService<Audio>(run.Headless ? Audio::Output::None : Audio::Output::Device);
    Service<World>();
    Service<Triggers>();
    Service<Routines>();
    AddEngineClasses(Service<ClassTable>());
    MakeService<Resources>(run);
    Service<Scenes>();
}

Runtime::~Runtime() {
    Service<World>().Clear();
    Service<Jobs>().Wait();  // a job may still be saving through a service that is newer than its own
    DestroyServices();
}

void Runtime::Step(bool draw) {
    if (paused_) return DeliverFinishedWork();

    World& world = Service<World>();
    Clock::BeginFrame();

    // 1. What has come from outside
    Service<Input>().Update();
    Service<Pointer>().Update();
    DeliverFinishedWork();

    // 2. Updates
    world.StartPending();
    world.Update();

    // 3. Motion, and then the boxes that it made meet or part
    Service<Routines>().Update();
    Service<Tweens>().Update();
    Service<Triggers>().Step();
    Service<Audio>().Update();

    // 4. Late updates, then drawing
    world.StartPending();
    world.LateUpdate();

    world.StartPending();
    if (auto* const gui = FindService<DeveloperGui>()) gui->Update();
    if (draw) Service<Window>().Draw();

    // 5. Between the frames
    Service<Routines>().EndFrame();
    world.DestroyDeferred();
    const bool hasArrived = Service<Scenes>().CarryOutRequests();
    world.FreeDead();
    if (hasArrived) Resources::ReleaseUnused();
}

void Runtime::DeliverFinishedWork() {
    if (waitsForWork_) {
        Service<Http>().Wait();
        Service<Jobs>().Wait();
    }
    Service<Http>().Update();
    Service<Jobs>().Update();
    if (auto* const preferences = FindService<Preferences>()) preferences->Update();
}

void Runtime::SetPaused(bool paused) {
    if (std::exchange(paused_, paused) == paused) return;
    Service<World>().NotifyPause(paused);
    Service<Audio>().SetPaused(paused);
    if (paused) SavePreferences();
}

void Runtime::SetFocused(bool focused) {
    if (std::exchange(focused_, focused) == focused) return;
    Service<World>().NotifyFocus(focused);
}

void Runtime::Close() {
    paused_ = false;  // A minimised game hears of it too: what it sent at that pause may have failed.
    SetPaused(true);

    Service<Http>().AbortStreams();  // A download is resumed in the next run; it must not hold up this one's end.
    waitsForWork_ = false;           // Waiting knows no deadline.
    const auto deadline = std::chrono::steady_clock::now() + kClosingTime;
    while (!(Service<Http>().IsIdle() && Service<Jobs>().IsIdle()) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(kClosingPollInterval);
        DeliverFinishedWork();
    }
    SavePreferences();
}

}  // namespace Engine
