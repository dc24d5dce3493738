/*
 * Takes one reel from IDLE through STARTING, SPINNING and STOPPING back to IDLE; a step called in
 * the wrong state returns without effect. StartSpin copies the reel's icons into icons_, and that
 * copy is what turns, gains and loses icons until SpinStopped trims it and gives it back. Starter,
 * rotator and stopper are looked up on the same object and may be absent: without a starter the
 * reel turns at once, and without a stopper it is set straight onto its grid.
 */
#include "slots/view/reels/motion/BaseMoveController.h"

#include <algorithm>
#include <utility>

#include "engine/base/Clock.h"
#include "slots/engine/SlotConstants.h"
#include "slots/engine/control/SlotMain.h"
#include "slots/view/icons/IconFactory.h"
#include "slots/view/reels/BaseReel.h"
#include "slots/view/reels/motion/ReelRotators.h"
#include "slots/view/reels/motion/ReelStarters.h"
#include "slots/view/reels/motion/ReelStoppers.h"
#include "util/log/AppLogger.h"

namespace SlotsEngine {

using Engine::Vec3;

void BaseMoveController::StartSpin() {
    if (state_ != RotatorState::IDLE) return;
    // Forgets the window of the previous spin, so that this one cannot land on it.
    finalCombination_.reset();
    awaitsCombination_ = true;
    icons_ = Reel->Icons;
    // Later steps use these handles without checking them, so empty rows are dropped. A place in
    // the list may then differ from the row: if row 1 of three is empty, the icon of row 2 is at
    // place 1.
    std::erase_if(icons_, [](const Ref<IReelIcon>& icon) { return !icon; });
    SetState(RotatorState::STARTING);
    DoStartSpin();
    StackInDepth(icons_);
}

void BaseMoveController::SetCombination(std::span<const int> combination) {
    // A moving reel keeps the window until Stopping puts it on top of the list; a standing one has
    // its rows replaced directly.
    if (state_ != RotatorState::IDLE) {
        finalCombination_.emplace(combination.begin(), combination.end());
        awaitsCombination_ = false;
        return;
    }
    for (int row = 0; row < std::ssize(combination); ++row) {
        Reel->SetIconAtIndex(CreateIcon(combination[row]), row, true);
    }
    Reel->ResetDepth();
}

void BaseMoveController::Stopping() {
    if (state_ != RotatorState::SPINNING) return;
    if (const auto rotator = Object().Find<AbstractReelRotator>()) rotator->StopSpin();
    SetState(RotatorState::STOPPING);
    if (!RotateEnabled) return SpinStopped();

    if (finalCombination_) {
        // Each icon goes in at the top, so the ids are taken from last to first. A window of 5, 7,
        // 9 is inserted as 9, 7, 5 and reads 5, 7, 9 from the top, with the icons that were
        // turning pushed three places down.
        for (auto id = finalCombination_->rbegin(); id != finalCombination_->rend(); ++id) {
            AddNextIcon(CreateIcon(*id), ReelEnd::Top);
        }
    }
    // With a stopper the reel remains in STOPPING until SpinStopped is called.
    if (const auto stopper = Object().Find<AbstractReelStopper>()) return stopper->doStop(*this);
    for (int row = 0; row < std::ssize(icons_); ++row) {
        icons_[row]->Object().SetLocalPosition(Reel->GetIconDefaultPositionZOrder(row));
    }
    SpinStopped();
}

void BaseMoveController::SpinStarted() {
    if (state_ != RotatorState::STARTING) return;
    // From here the reel's own list is out of date, and the lock keeps the row operations off it.
    Reel->Locked = true;
    startRotationTime_ = Engine::Clock::GameTime();
    for (const Ref<IReelIcon>& icon : icons_) {
        icon->SetTweener({});            // after a quick stop the wind-up may still be holding it
        icon->Object().SetActive(true);  // a lock icon hid it, and it must not leave a hole as it turns away
    }
    SetState(RotatorState::SPINNING);
    if (const auto rotator = Object().Find<AbstractReelRotator>(); rotator && RotateEnabled) rotator->StartSpin(*this);
}

void BaseMoveController::SpinStopped() {
    if (state_ != RotatorState::STOPPING) return;
    RemoveTempIcons();
    // The icons are handed over and the lock lifted before IDLE is announced, so listeners find
    // the reel complete and usable.
    Reel->Icons = std::exchange(icons_, {});
    Reel->Locked = false;
    SetState(RotatorState::IDLE);
    OnReelStopped.Raise();
}

Ref<IReelIcon> BaseMoveController::GetNextRandomIcon() {
    return Reel->IconFactory->GetRandomIcon();
}

void BaseMoveController::AddNextIcon(const Ref<IReelIcon>& icon, ReelEnd end) {
    // The icon enters one row outside the window, at row -1 or at row IconCount, however long the
    // list is.
    UpdatePosition(*icon, end == ReelEnd::Top ? -1 : Reel->IconCount);
    icons_.insert(end == ReelEnd::Top ? icons_.begin() : icons_.end(), icon);
    StackInDepth(icons_);
}

void BaseMoveController::RemoveIconAt(int index) {
    // The checked access throws on a bad index before erase could use it.
    ReturnToPool(icons_.at(index));
    icons_.erase(icons_.begin() + index);
    StackInDepth(icons_);
}

void BaseMoveController::SetCustomUpdate() {
    // Keeps OnUpdate from stepping as well, which would turn the reel twice.
    UseCustomUpdate = true;
    SlotMain::Instance()->SlotController->OnUpdateListener().AddOnce(Bind(this, &BaseMoveController::DoUpdate));
}

void BaseMoveController::AddStopListener(Callback<void(BaseMoveController&)> callback) {
    OnReelStopped.Add(Bind(this, [this, callback] { callback(*this); }));
}

void BaseMoveController::AddStateChangeListener(Callback<void(BaseMoveController&, RotatorState)> callback) {
    OnStateChanged.Add(Bind(this, [this, callback](RotatorState state) { callback(*this, state); }));
}

void BaseMoveController::OnCreate() {
    if (!Reel) Reel = Object().Find<BaseReel>();
    if (!Reel) return Core::AppLogger::LogError("No BaseReel found. Rotator can't work");
    // This is how the reel and its group come to know the controller, so neither can work with it
    // earlier.
    Reel->RotateController = this;
}

void BaseMoveController::OnUpdate() {
    if (!UseCustomUpdate) DoUpdate();
}

void BaseMoveController::DoUpdate() {
    if (Object().IsActiveInScene() && state_ == RotatorState::SPINNING) RotateStep();
}

void BaseMoveController::DoStartSpin() {
    if (const auto starter = Object().Find<AbstractReelStarter>(); starter && RotateEnabled) {
        starter->doStart(*this);
    } else {
        SpinStarted();
    }
}

Ref<IReelIcon> BaseMoveController::CreateIcon(int iconId) {
    return Reel->IconFactory->GetIcon(iconId);
}

void BaseMoveController::RemoveTempIcons() {
    // Cuts from the bottom, where the icons of the last turn have been pushed. With IconCount 3
    // and NumTempIcons 2, a list of 8 shrinks to 5. A negative NumTempIcons counts as 0, so the
    // visible rows stay.
    while (std::ssize(icons_) > Reel->IconCount + std::max(NumTempIcons, 0)) {
        RemoveIconAt(static_cast<int>(icons_.size()) - 1);
    }
}

double BaseMoveController::RotationTime() const {
    return Engine::Clock::GameTime() - startRotationTime_;
}

void BaseMoveController::ReplaceIconAt(int index, const Ref<IReelIcon>& icon) {
    UpdatePosition(*icon, index);
    // The new icon takes the place before the old one goes to the pool, so the list has no gap.
    ReturnToPool(std::exchange(icons_.at(index), icon));
    StackInDepth(icons_);
}

// A listener that fails must not leave the reel half way between two states.
void BaseMoveController::SetState(RotatorState state) {
    // Stored before the event is raised, because listeners read State(): the group counts idle
    // reels that way to know when the spin has stopped.
    state_ = state;
    try {
        OnStateChanged.Raise(state);
    } catch (const std::exception& error) {
        const bool isStart = state == RotatorState::STARTING || state == RotatorState::SPINNING;
        Core::AppLogger::LogErrorCh(SlotsLoggerChannels::SlotsGlobal, "{}: {}", isStart ? "SpinStarted" : "SpinStopped",
                                    error.what());
    }
}

// Puts the icon on the grid cell of the given row, moved by the rotator's delta if there is a
// rotator. The grid position has no depth for the row, so the callers run StackInDepth afterwards.
// Scale and rotation are reset as well, since the icon may have had other values before.
void BaseMoveController::UpdatePosition(const IReelIcon& icon, int index) {
    const auto rotator = Object().Find<AbstractReelRotator>();
    const Vec3 delta = rotator ? rotator->getDelta(*this, true) : Vec3(0);
    SceneObject& object = icon.Object();
    object.SetParent(&Object());
    object.SetLocalPosition(Reel->GetIconDefaultPosition(index) + delta);
    object.SetLocalScale(Vec3(1));
    object.SetLocalRotation(Vec3(0));
}

}  // namespace SlotsEngine
