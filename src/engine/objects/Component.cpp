/*
 * Moves a component through its stages and calls its hooks. `SetEnabled` and `RunDestroyHooks`
 * change a switch and leave it to `Refresh` to compare what should run with `running_`, so that
 * `OnEnable` and `OnDisable` alternate. The state is set before a hook is called, so a hook may
 * change the switches again.
 */
#include "engine/objects/Component.h"

#include <boost/core/demangle.hpp>

#include "engine/base/Log.h"
#include "engine/objects/World.h"

namespace Engine {

Component::~Component() = default;

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    if (object_) Refresh();
}

void Component::Destroy() {
    if (!dying_) Service<World>().doomedComponents_.emplace_back(this);
}

void Component::DestroyNow() {
    if (dying_) return;
    RunDestroyHooks();
    MarkDead();
    object_->Remove(*this);
}

const Routine& Component::StartRoutine(const Routine& routine) {
    if (dying_ || !object_->IsActiveInScene()) {
        routine.Stop();
        return routine;
    }
    std::erase_if(routines_, [](const Routine& each) { return each.IsDone(); });
    // Listed before it runs, so that a routine that deactivates its own object is found and
    // stopped.
    routines_.push_back(routine);
    Service<Routines>().Start(routine);
    return routine;
}

void Component::StopAllRoutines() {
    for (const Routine& routine : std::exchange(routines_, {})) routine.Stop();
}

// Runs whichever hooks bring the component in line with its own and its object's switches.
void Component::Refresh() {
    if (stage_ == Stage::Added && object_->IsActiveInScene() && !dying_) {
        // While `OnCreate` runs, a nested call neither creates again nor enables yet, since this
        // stage comes before `Created`.
        stage_ = Stage::Creating;
        RunHook(&Component::OnCreate);
        stage_ = Stage::Created;
    }

    const bool hosted = object_->IsActiveInScene() && !dying_;
    if (!hosted) StopAllRoutines();

    const bool shouldRun = hosted && enabled_ && stage_ >= Stage::Created;
    if (shouldRun == running_) return;
    running_ = shouldRun;
    if (running_ && stage_ == Stage::Created) {
        stage_ = Stage::StartPending;
        Service<World>().starting_.emplace_back(this);
    }
    RunHook(running_ ? &Component::OnEnable : &Component::OnDisable);
}

void Component::RunDestroyHooks() {
    // With this set, `Refresh` stops the routines and disables the component before `OnDestroy`
    // runs.
    dying_ = true;
    Refresh();
    if (stage_ != Stage::Added) RunHook(&Component::OnDestroy);
}

void Component::LogHookFault() const {
    Log::CurrentException(fmt::format("{} on {}", boost::core::demangle(typeid(*this).name()), object_->Path()));
}

}  // namespace Engine
