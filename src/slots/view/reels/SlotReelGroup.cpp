/*
 * Connects a machine's reels with the slot that drives them. Init subscribes to the slot's state
 * machine, prepares every reel and fills it, and must come before any spin. On STARTING each
 * controller gets its strip and is started, SetCombination later hands out the windows to land on,
 * and the controllers' state changes come back as triggers for the slot's machine. The operations
 * on a single cell find their reel through FindReel, which logs a wrong number and gives none.
 */
#include "slots/view/reels/SlotReelGroup.h"

#include <algorithm>

#include "slots/engine/SlotConstants.h"
#include "slots/engine/SlotMainData.h"
#include "slots/engine/control/SlotMain.h"
#include "slots/engine/states/SlotStateMachine.h"
#include "slots/view/icons/IconFactory.h"
#include "slots/view/reels/ReelsConfigurator.h"
#include "slots/view/reels/motion/BaseMoveController.h"
#include "slots/view/reels/motion/ReelRotators.h"
#include "slots/view/reels/motion/ReelStarters.h"
#include "slots/view/reels/motion/ReelStoppers.h"
#include "util/log/AppLogger.h"
#include "util/scene/SceneObjectUtils.h"

namespace SlotsEngine {
namespace {

using Core::AppLogger::LogErrorCh;
using SlotsLoggerChannels::SlotsGlobal;

// The strips depend on whether free spins are on, so they are looked up again for every fill and
// every spin.
const std::vector<std::vector<int>>& CurrentStrips() {
    SlotMainData& data = *SlotMainData::Instance();
    return data.SlotModel->Layout(data.FreespinModel().IsFreespins).Strips;
}

bool IsIdle(const Ref<BaseReel>& reel) {
    return reel->RotateController->State() == RotatorState::IDLE;
}

template <class Phase>
void Share(const SceneObject& group, SceneObject& reel) {
    // Searches by the abstract type, so a starter, rotator or stopper of whatever kind on the reel
    // keeps the group's from being copied.
    const Ref<Phase> shared = group.Find<Phase>();
    if (shared && !reel.Find<Phase>()) Core::SceneObjectUtils::CopyComponent(shared, reel);
}

}  // namespace

void SlotReelGroup::Init() {
    if (!SlotMain::Active() || !SlotMainData::Active()) {
        return LogErrorCh(SlotsGlobal, "Could not instantiate ReelGroup - SlotMain is missing.");
    }
    SlotMain::Instance()->StateMachine->Subscribe(SlotStates::STARTING, Bind(this, &SlotReelGroup::StartSpin));
    // Has to subscribe before ReInitReels raises OnReelInit, or the first fill would pass without
    // the server's settings.
    ReelsConfigurator::Create(*this, SlotMainData::Instance()->SlotModel->AdditionalConfig.ReelsConfig);
    // Connecting precedes the fill because ReInit reads the group's mask template and the factory,
    // and the configurator looks its settings up by ReelId.
    for (int i = 0; i < std::ssize(Reels); ++i) Connect(*Reels[i], i);
    ReInitReels();
}

void SlotReelGroup::ReInitReels() {
    const auto& strips = CurrentStrips();
    for (size_t i = 0; i < Reels.size(); ++i) {
        BaseMoveController& controller = *Reels[i]->RotateController;
        // Throws when there are fewer strips than reels, whereas StartSpin leaves the reels
        // without a strip standing.
        controller.ReelMap = strips.at(i);
        Reels[i]->ReInit();
        // Follows ReInit, which discards the icons that were on the reel.
        controller.AddStartBordersIcons();
    }
    AfterReelInit();
}

void SlotReelGroup::StartSpin() {
    if (!SlotMain::Active()) return;
    const auto& strips = CurrentStrips();
    for (size_t i = 0; i < std::min(Reels.size(), strips.size()); ++i) {
        Reels[i]->RotateController->ReelMap = strips[i];
        Reels[i]->RotateController->StartSpin();
    }
}

void SlotReelGroup::SetCombination(const ReelMatrix& combination) {
    const std::vector<int>& locked = SlotMainData::Instance()->UserData->LockedReels();
    for (int i = 0; i < std::ssize(Reels) && i < combination.ReelCount(); ++i) {
        BaseMoveController& controller = *Reels[i]->RotateController;
        // The list of locked reels may be shorter than the group, and a reel past its end counts
        // as free. With {0, 1} and three reels, reel 1 is told to expect no combination while
        // reels 0 and 2 get their windows.
        if (i < std::ssize(locked) && locked[i] == 1) {
            controller.ExpectNoCombination();
        } else {
            controller.SetCombination(combination[i]);
        }
    }
}

bool SlotReelGroup::IsAnyReelIdle() const {
    return std::ranges::any_of(Reels, IsIdle);
}

void SlotReelGroup::SetLockIcons(const ReelMatrix& reelIcons, const ReelMatrix& lockIcons, bool needBackForLock) {
    lockIcons.ForEachCell([&](SlotIconPosition cell, int isLocked) {
        // Cells of reels past the group's end are skipped here, so FindReel does not log each of
        // them.
        if (isLocked == 0 || cell.ReelId >= std::ssize(Reels)) return;
        SetLockIcon(cell.ReelId, cell.Position, reelIcons.At(cell.ReelId, cell.Position), needBackForLock);
    });
}

void SlotReelGroup::SetLockIcon(int reelId, int iconPos, int iconId, bool needBackForLock) {
    if (const auto reel = FindReel(reelId)) {
        reel->AddLockIconAtIndex(IconFactory()->GetIcon(iconId), iconPos, needBackForLock);
    }
}

bool SlotReelGroup::UnlockIcons() {
    bool hadLocks = false;
    // Goes through all the reels even after a lock has been found, since each must be cleared.
    for (const Ref<BaseReel>& reel : Reels) {
        if (reel->LockedIcons().empty()) continue;
        reel->UnlockIcons();
        hadLocks = true;
    }
    return hadLocks;
}

Ref<IReelIcon> SlotReelGroup::GetIconAtIndex(int reel, int icon) const {
    const auto found = FindReel(reel);
    return found ? found->GetIconAtIndex(icon) : nullptr;
}

void SlotReelGroup::SetIconAtIndex(int reel, const Ref<IReelIcon>& newIcon, int iconIndex, bool setPosition) {
    if (const auto found = FindReel(reel)) found->SetIconAtIndex(newIcon, iconIndex, setPosition);
}

Ref<IReelIcon> SlotReelGroup::RemoveIconAtIndex(int reel, int iconIndex, bool destroy) {
    const auto found = FindReel(reel);
    return found ? found->RemoveIconAtIndex(iconIndex, destroy) : nullptr;
}

Engine::Vec3 SlotReelGroup::GetIconDefaultPosition(int reel, int iconIndex) const {
    const auto found = FindReel(reel);
    // A reel that does not exist gives the world's origin, which a caller cannot tell from a real
    // position.
    return found ? found->Object().Position() + found->GetIconDefaultPosition(iconIndex) : Engine::Vec3(0);
}

int SlotReelGroup::GetIconsCount() const {
    if (!iconsCount_) {
        iconsCount_ = 0;
        for (const Ref<BaseReel>& reel : Reels) *iconsCount_ += reel->IconCount;
    }
    return *iconsCount_;
}

Ref<IconFactory> SlotReelGroup::IconFactory() const {
    // The qualified name is needed because inside this class IconFactory means this method.
    return Object().Find<SlotsEngine::IconFactory>();
}

void SlotReelGroup::Connect(BaseReel& reel, int reelId) {
    reel.Group = this;
    // A factory already set on the reel takes precedence over the group's.
    if (!reel.IconFactory) reel.IconFactory = IconFactory();
    // The controller enters itself on the reel in its OnCreate, which must have run by now.
    reel.RotateController->ReelId = reelId;
    reel.RotateController->OnStateChanged.AddOnce(Bind(this, &SlotReelGroup::OnReelStateChanged));
    Share<AbstractReelStarter>(Object(), reel.Object());
    Share<AbstractReelStopper>(Object(), reel.Object());
    Share<AbstractReelRotator>(Object(), reel.Object());
}

// The first reel to turn and the first to begin its landing move the machine on, which drops the same trigger from the
// others; the spin has stopped when the last reel stands.
void SlotReelGroup::OnReelStateChanged(RotatorState state) {
    if (!SlotMain::Active()) return;
    SlotStateMachine& machine = *SlotMain::Instance()->StateMachine;
    switch (state) {
        case RotatorState::STARTING: break;
        case RotatorState::SPINNING: machine.Fire(SlotStateTrigger::SPIN_STARTED); break;
        case RotatorState::STOPPING: machine.Fire(SlotStateTrigger::STOP_SPIN); break;
        case RotatorState::IDLE:
            // A controller stores its new state before raising the event, so the reel reporting
            // here already counts as idle. Reels that were not started count as well.
            if (std::ranges::all_of(Reels, IsIdle)) machine.Fire(SlotStateTrigger::SPIN_STOPPED);
            break;
    }
}

Ref<BaseReel> SlotReelGroup::FindReel(int reel) const {
    if (reel >= 0 && reel < std::ssize(Reels) && Reels[reel]) return Reels[reel];
    LogErrorCh(SlotsGlobal, "No reels with id: {}", reel);
    return nullptr;
}

}  // namespace SlotsEngine
