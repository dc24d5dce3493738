#pragma once

#include "engine/base/Ref.h"
#include "engine/reflect/Describe.h"
#include "slots/engine/control/AnimationSequence.h"

namespace SlotsEngine {

class AutospinController;
class BaseFreespinController;
class BaseLinesAnimator;
class ISlotController;
class SlotMediator;
class SlotReelGroup;
class SlotSoundController;
class SlotStateMachine;
class SlotUIController;

/// The parts of a slot. The scene names some of them on its controller, and `Init` finds or adds the rest.
class SlotComponents {
public:
    /// The parts subscribe to the slot's states in the order in which they are set up here, and rely on that order.
    void Init(const Ref<ISlotController>& slotController, const Ref<SlotStateMachine>& slotStateMachine,
              const Ref<SlotReelGroup>& slotReelGroup);

    bool IsAutospinOn() const;
    void StopAutospin() const;

    // From the scene

    Ref<SlotUIController> SlotUI;
    AnimationSequence PreWinAnimators;
    AnimationSequence AfterWinAnimators;
    bool NoAutospins = false;
    bool NoFreespins = false;

    // From the scene, or else from the controller's object

    Ref<SlotsEngine::AutospinController> AutospinController;
    Ref<BaseFreespinController> FreespinController;
    Ref<SlotSoundController> SoundController;

    // Set by `Init`

    Ref<BaseLinesAnimator> LinesAnimator;
    Ref<SlotReelGroup> ReelGroup;
    Ref<SlotStateMachine> StateMachine;
    /// The outermost layer.
    Ref<ISlotController> SlotController;
    Ref<SlotsEngine::SlotMediator> SlotMediator;

private:
    void AddRewardCalculators() const;

    BOOST_DESCRIBE_CLASS(SlotComponents, (),
                         (SlotUI, PreWinAnimators, AfterWinAnimators, NoAutospins, NoFreespins, AutospinController,
                          FreespinController, SoundController),
                         (), ())
};

}  // namespace SlotsEngine
