#include "slots/view/reels/motion/SimpleMoveController.h"

#include "slots/view/reels/SlotReelGroup.h"
#include "slots/view/reels/motion/ReelStarters.h"

namespace SlotsEngine {
namespace {

/// So that a quick stop right after the start is still seen as a spin.
constexpr double kQuickStopSeconds = 0.5;

}  // namespace

void SimpleMoveController::QuickStop() {
    if (!CanQuickStop()) return;
    if (State() != RotatorState::STOPPING) {
        RemoveDelays();
        SpinStarted();
    }
    PlayStopSound = false;
    isQuickStop_ = true;
}

void SimpleMoveController::DoStartSpin() {
    isQuickStop_ = false;
    quickStopTime_.reset();
    PlayStopSound = true;
    if (RotateEnabled) AddBorderIcons();
    RealReelsMoveController::DoStartSpin();
}

void SimpleMoveController::RotateStep() {
    const double now = RotationTime();
    if (isQuickStop_ && !quickStopTime_) quickStopTime_ = Reel->Group->IsAnyReelIdle() ? now : now + kQuickStopSeconds;
    const bool isDue = now > RotateTime || (quickStopTime_ && now >= *quickStopTime_);
    if (isDue && !IsWaitingForCombination()) Stopping();
}

void SimpleMoveController::RemoveTempIcons() {
    RealReelsMoveController::RemoveTempIcons();
    if (std::ssize(Icons()) > Reel->IconCount) postReelIconId_ = Icons()[Reel->IconCount]->IconId();
}

void SimpleMoveController::AddBorderIcons() {
    if (std::ssize(Icons()) <= Reel->IconCount) {
        AddNextIcon(postReelIconId_ ? CreateIcon(*postReelIconId_) : GetNotRealIcon(), ReelEnd::Bottom);
    }
    AddNextIcon(GetNextRandomIcon(), ReelEnd::Top);
    // Art that overhangs its cell would otherwise appear in the window before the reel moves.
    SceneObject& top = Icons().front()->Object();
    top.SetLocalPosition(top.LocalPosition() + Engine::Vec3(0, Reel->IconHeight / 2, 0));
}

void SimpleMoveController::RemoveDelays() {
    // A turning column must stay as it is: moving its top icon alone would open a gap.
    if (State() == RotatorState::STARTING && Object().Find<AbstractReelStarter>()) SnapTopIcon();
}

void SimpleMoveController::SnapTopIcon() {
    if (RotateEnabled && !Icons().empty()) Icons().front()->Object().SetLocalPosition(Reel->GetIconDefaultPosition(-1));
}

}  // namespace SlotsEngine
