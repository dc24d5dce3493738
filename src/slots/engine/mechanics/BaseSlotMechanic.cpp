/*
 * Builds the chain of mechanics around a slot controller, one layer per call. Each new layer keeps
 * the previous outermost one as its inner instance, then announces itself inward, so that a call
 * on `Instance()` from any depth starts at the outside.
 */
#include "slots/engine/mechanics/BaseSlotMechanic.h"

#include "slots/engine/mechanics/BlowAxisMechanic.h"
#include "slots/engine/mechanics/BlowIconsMechanic.h"
#include "slots/engine/mechanics/LockMechanics.h"

namespace SlotsEngine {

Ref<ISlotController> BaseSlotMechanic::Create(const Ref<ISlotController>& slotController,
                                              SlotMechanicsEnum mechanicType) {
    if (!slotController) return nullptr;
    switch (mechanicType) {
        case SlotMechanicsEnum::BlowAxis: return Create<BlowAxisMechanic>(slotController);
        case SlotMechanicsEnum::BlowIcons: return Create<BlowIconsMechanic>(slotController);
        case SlotMechanicsEnum::LockIcons: return Create<LockIconsMechanic>(slotController);
        case SlotMechanicsEnum::LockReels: return Create<LockReelsMechanic>(slotController);
        case SlotMechanicsEnum::LockWinLines: return Create<LockWinLinesMechanic>(slotController);
        case SlotMechanicsEnum::DisableUnlimFS:
        case SlotMechanicsEnum::Wild_3x3: break;
    }
    // These two add no layer, so the caller gets back the same chain and can go on wrapping it.
    return slotController;
}

Ref<ISlotController> BaseSlotMechanic::Wrap(const Ref<ISlotController>& inner) {
    if (BaseInstance) return inner;  // it is in the chain already, and would end up inside itself
    // Must be set before `SetInstance`, which passes the new top on through it.
    BaseInstance = inner;
    SetInstance(this);
    return this;
}

void BaseSlotMechanic::SetInstance(Ref<ISlotController> top) {
    instance_ = top;
    BaseInstance->SetInstance(std::move(top));
}

}  // namespace SlotsEngine
