#include "engine/Runtime.h"

#include "engine/EngineClasses.h"
#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "engine/content/Resources.h"
#include "engine/content/Scenes.h"
#include "engine/motion/TweenRun.h"
#include "engine/objects/World.h"
#include "engine/reflect/ClassTable.h"
#include "engine/widgets/Input.h"
#include "engine/window/DeveloperGui.h"
#include "engine/window/Window.h"

namespace Engine {

Runtime::Runtime(RuntimeConfig config) {
    DestroyServices();
    const RuntimeConfig& run = MakeService<RuntimeConfig>(std::move(config));
    if (run.Headless) Clock::MakeVirtual(run.StartTime);
    if (run.Seed) Random::Seed(*run.Seed);
    Service<World>();
    Service<Routines>();
    AddEngineClasses(Service<ClassTable>());
    MakeService<Resources>(run);
    Service<Scenes>();
}

Runtime::~Runtime() {
    Service<World>().Clear();
    DestroyServices();
}

void Runtime::Step(bool draw) {
    if (paused_) return DeliverFinishedWork();

    World& world = Service<World>();
    Clock::BeginFrame();

    // 1. What has come from outside
    Service<Input>().Update();
    DeliverFinishedWork();

    // 2, 3. Updates
    world.StartPending();
    world.Update();

    // 4. Motion
    Service<Routines>().Update();
    Service<Tweens>().Update();

    // 5. Late updates
    world.StartPending();
    world.LateUpdate();

    // 6. Drawing
    world.StartPending();
    if (auto* const gui = FindService<DeveloperGui>()) gui->Update();
    if (draw) Service<Window>().Draw();

    // 7. Between the frames
    Service<Routines>().EndFrame();
    world.DestroyDeferred();
    Service<Scenes>().CarryOutRequests();
    world.FreeDead();
}

void Runtime::DeliverFinishedWork() {}

void Runtime::SetPaused(bool paused) {
    if (std::exchange(paused_, paused) == paused) return;
    Service<World>().NotifyPause(paused);
}

void Runtime::SetFocused(bool focused) {
    if (std::exchange(focused_, focused) == focused) return;
    Service<World>().NotifyFocus(focused);
}

void Runtime::Close() {
    SetPaused(true);
}

}  // namespace Engine
