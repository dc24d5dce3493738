/*
 * Gathers the parts of a slot around its controller, sets them up in a fixed order, and names to
 * the spin controller the reward calculators that this slot needs. `Init` does all of this in one
 * pass, so `SlotMain` must already hold its `Spin`, and `SlotMainData` its model. The autospin
 * helpers then work on the part that it found.
 */
#include "slots/engine/control/SlotComponents.h"

#include "slots/engine/SlotMainData.h"
#include "slots/engine/control/SlotMain.h"
#include "slots/engine/control/SlotMediator.h"
#include "slots/engine/spin/SpinController.h"
#include "slots/view/freespins/BaseFreespinController.h"
#include "slots/view/hud/AutospinController.h"
#include "slots/view/hud/SlotUIController.h"
#include "slots/view/reels/SlotReelGroup.h"
#include "slots/view/sound/SlotSoundController.h"
#include "slots/view/wins/BaseLinesAnimator.h"
#include "slots/view/wins/BaseSlotAnimator.h"

namespace SlotsEngine {
namespace {

// A part named by the scene wins, then one already on the object. Only if both are missing is a
// new one added.
template <class T>
void FindOrAdd(Ref<T>& part, SceneObject& object) {
    if (!part) part = object.Find<T>();
    if (!part) part = object.Add<T>();
}

}  // namespace

void SlotComponents::Init(const Ref<ISlotController>& slotController, const Ref<SlotStateMachine>& slotStateMachine,
                          const Ref<SlotReelGroup>& slotReelGroup) {
    SlotController = slotController;
    StateMachine = slotStateMachine;
    ReelGroup = slotReelGroup;
    SceneObject& object = SlotController->GetSceneObject();

    if (!NoAutospins) {
        FindOrAdd(AutospinController, object);
        AutospinController->Init();
    }
    // `NoFreespins` skips only the set-up, so this part exists either way, while `NoAutospins`
    // skips the search as well.
    FindOrAdd(FreespinController, object);
    if (!NoFreespins) FreespinController->Init();
    if (!SoundController) SoundController = object.Find<SlotSoundController>();
    if (SoundController) SoundController->Init();

    LinesAnimator = object.Find<BaseLinesAnimator>();
    // The interface and the lines animator have no fallback here: the scene must supply both.
    SlotUI->Init();
    LinesAnimator->GenerateLines();
    ReelGroup->Init();
    SlotMediator = object.Add<SlotsEngine::SlotMediator>();
    AddRewardCalculators();
}

// The animators' requirements and the keys of the balance's rewards are not compared, so a name
// found in both is passed twice.
void SlotComponents::AddRewardCalculators() const {
    SpinController& spin = *SlotMain::Instance()->Spin;
    for (const AnimationSequence* sequence : {&PreWinAnimators, &AfterWinAnimators}) {
        for (const Ref<BaseSlotAnimator>& animator : sequence->Animations) {
            const std::string_view name = animator->Requirements().RewardCalculator;
            if (!name.empty()) spin.AddRewardCalculator(name);
        }
    }
    for (const auto& [name, prizes] : SlotMainData::Instance()->SlotModel->AdditionalConfig.Rewards) {
        spin.AddRewardCalculator(name);
    }
}

// Without an autospin part, as `NoAutospins` may leave it, the answer is false.
bool SlotComponents::IsAutospinOn() const {
    return AutospinController && AutospinController->IsAutospins();
}

void SlotComponents::StopAutospin() const {
    if (IsAutospinOn()) AutospinController->SetAutospins(false);
}

}  // namespace SlotsEngine
