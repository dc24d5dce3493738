/*
 * Adds the open slot's settings to the self-stopping reel. When acceleration is on, a quick stop
 * may replace the rotation time, and each landing passes the reel and server slot to the
 * accelerate model.
 */
#include "slots/view/reels/motion/ScatterSimpleMoveController.h"

#include "slots/engine/SlotMainData.h"
#include "slots/view/reels/AccelerateModel.h"
#include "slots/view/reels/SlotsConst.h"
#include "util/collections/Contains.h"

namespace SlotsEngine {

void ScatterSimpleMoveController::QuickStop() {
    // Tested before the base call, which marks the quick stop as used and would make this false.
    if (CanQuickStop() && AccelerateModel::NeedAccelerate().value_or(false)) {
        const AccelerateData* const data = Engine::Service<AccelerateModel>().Find(GetServerSlotId());
        if (data) RotateTime = data->QuickSpinSpeed;
    }
    SimpleMoveController::QuickStop();
}

void ScatterSimpleMoveController::SpinStopped() {
    // The base class ignores a late call too, but without this check the speed would still be set.
    if (State() != RotatorState::STOPPING) return;
    SimpleMoveController::SpinStopped();
    if (AccelerateModel::NeedAccelerate().value_or(false)) {
        Engine::Service<AccelerateModel>().SetSpeed(ReelId, GetServerSlotId());
    }
}

std::string ScatterSimpleMoveController::GetSlotId() const {
    return SlotMainData::Instance()->SlotModel->SlotId;
}

std::string ScatterSimpleMoveController::GetServerSlotId() const {
    return SlotMainData::Instance()->SlotModel->VirtualServerSlotId();
}

void ScatterSimpleMoveController::RemoveDelays() {
    const bool isListed = Core::Contains(SlotsConst::SpecialReelMoveLogicSlots, GetServerSlotId());
    // Runs before the quick stop calls SpinStarted, so a reel cut off in its wind-up is still
    // STARTING here.
    if (isListed && State() == RotatorState::STARTING) SnapTopIcon();
}

}  // namespace SlotsEngine
