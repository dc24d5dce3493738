#pragma once

#include "slots/view/reels/motion/SimpleMoveController.h"

namespace SlotsEngine {

/// The reel of a real machine: it knows the open slot and its tuning, and the spin button's quick stop reaches it.
class ScatterSimpleMoveController : public SimpleMoveController {
public:
    void QuickStop() override;
    void SpinStopped() override;

    std::string GetSlotId() const override;
    std::string GetServerSlotId() const override;

protected:
    void RemoveDelays() override;

private:
    BOOST_DESCRIBE_CLASS(ScatterSimpleMoveController, (SimpleMoveController), (), (), ())
};

}  // namespace SlotsEngine
