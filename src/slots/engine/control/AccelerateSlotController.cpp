/*
 * Looks up during InitSlot whether the machine has tuned reel speeds and, if so, passes its id to
 * AccelerateModel; until then NeedAccelerate() is false.
 */
#include "slots/engine/control/AccelerateSlotController.h"

#include "engine/base/Service.h"
#include "slots/view/reels/AccelerateModel.h"

namespace SlotsEngine {

void AccelerateSlotController::InitSlot() {
    needAccelerate_ = Engine::Service<AccelerateModel>().IsAvailable(GetServerSlotId());
    if (needAccelerate_) InitAccelerator();
}

void AccelerateSlotController::InitAccelerator() {
    Engine::Service<AccelerateModel>().SetNormalAcceleration(GetServerSlotId());
}

}  // namespace SlotsEngine
