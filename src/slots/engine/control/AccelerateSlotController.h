#pragma once

#include "slots/engine/control/BaseSlotController.h"

namespace SlotsEngine {

/// The controller of a machine that has tuned reel speeds. They apply once `InitSlot` has been called.
class AccelerateSlotController : public BaseSlotController {
public:
    void InitSlot() override;
    bool NeedAccelerate() const { return needAccelerate_; }

protected:
    virtual void InitAccelerator();

private:
    bool needAccelerate_ = false;

    BOOST_DESCRIBE_CLASS(AccelerateSlotController, (BaseSlotController), (), (), ())
};

}  // namespace SlotsEngine
