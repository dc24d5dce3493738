#pragma once

#include <memory>
#include <string>

#include "core/base/SingletonObject.h"
#include "slots/engine/control/ISlotController.h"
#include "slots/engine/states/SlotStateMachine.h"

namespace SlotsEngine {

class SlotBuilder;
class SlotReelGroup;
class SpinController;

/// The working parts of the slot on screen:
///
///     SlotMain::Instance()->StateMachine->Subscribe(SlotStates::IDLE, Bind(this, &Lamp::Dim));
///
/// They are there once it is `Active()`: before the slot's scene starts, or, when the scene came before the slot's
/// data, as soon as that data has come. It ends with the slot's scene, also for a bonus game; what must last longer is
/// in `SlotMainData`.
class SlotMain final : public Core::SingletonObject<SlotMain> {
public:
    SlotMain();
    ~SlotMain() override;

    /// Call when the slot's scene is up. Makes the state machine.
    void InitSlot();
    void DestroySlot();

    /// Ends play on this visit: the present spin is still shown and paid, but no other starts. Call it only while
    /// the controller `IsFinished`: free spins would press the refused button for ever.
    void Hold();
    bool IsHeld() const { return isHeld_; }
    /// The player is leaving: autospin stops and no paid spin starts. The spin under way goes on as usual until the
    /// scene goes; a series of free spins begins no further spin, and goes on at the next visit.
    void StopPaidSpins();
    bool IsLeaving() const { return isLeaving_; }

    /// The outermost layer.
    Ref<ISlotController> SlotController;
    Ref<SlotReelGroup> ReelGroup;
    std::unique_ptr<SlotStateMachine> StateMachine;
    std::unique_ptr<SpinController> Spin;
    Ref<SlotsEngine::SlotComponents> SlotComponents;
    /// Only until the slot has been assembled.
    std::unique_ptr<SlotsEngine::SlotBuilder> SlotBuilder;

private:
    void Init() override {}
    void Destroyed() override;

    void CheckSlotUnload(const std::string& sceneName);

    bool isHeld_ = false;
    bool isLeaving_ = false;
};

}  // namespace SlotsEngine
