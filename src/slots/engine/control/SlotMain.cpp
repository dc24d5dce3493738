/*
 * Begins the slot's time on screen with a fresh state machine and cleared flags, ends it when a
 * scene outside the slots comes up, and lets play be stopped in between.
 */
#include "slots/engine/control/SlotMain.h"

#include "core/GameCore.h"
#include "core/events/AppEvents.h"
#include "core/scenes/GameScenes.h"
#include "core/scenes/SceneController.h"
#include "slots/engine/control/SlotBuilder.h"
#include "slots/engine/control/SlotComponents.h"
#include "slots/engine/spin/SpinController.h"

namespace SlotsEngine {

SlotMain::SlotMain() = default;
SlotMain::~SlotMain() = default;

void SlotMain::InitSlot() {
    if (!Core::GameCore::Active()) return Core::AppLogger::LogError("GameCore is not active!");

    StateMachine = std::make_unique<SlotStateMachine>();
    isHeld_ = false;
    isLeaving_ = false;
    Core::Events().AddListenerOnce(Core::AppEvents::SceneChanged, Bind(this, &SlotMain::CheckSlotUnload));
    SingletonObject::Init();
}

void SlotMain::CheckSlotUnload(const std::string& sceneName) {
    if (!Core::SceneController::IsOnSlotScene() && sceneName != Core::GameScenes::MainPreloader) DestroySlot();
}

void SlotMain::DestroySlot() {
    Object().DestroyNow();
}

void SlotMain::Destroyed() {
    // The preload queue may still be waiting for this builder's load; disposing of it ends the
    // wait.
    if (SlotBuilder) SlotBuilder->Dispose();
}

void SlotMain::Hold() {
    // Set before the trigger fires, so whatever reacts to `HOLD` already finds the slot held.
    isHeld_ = true;
    SlotComponents->StopAutospin();
    StateMachine->Fire(SlotStateTrigger::HOLD);
}

void SlotMain::StopPaidSpins() {
    isLeaving_ = true;
    SlotComponents->StopAutospin();
}

}  // namespace SlotsEngine
