#pragma once

#include <optional>

#include "slots/view/hud/BaseAutospinController.h"

namespace SlotsEngine {

/// Holding the spin button makes the slot spin by itself, until the player stops it, the coins run out, free spins
/// begin or the slot is held.
class AutospinController : public BaseAutospinController {
public:
    void Init() override;
    void DoSpin() override;

    bool IsAutospins() const { return IsAutospinEnabled; }
    /// Switches it, swaps the spin and stop buttons and raises the event, even if it was so already.
    void SetAutospins(bool enable);

    Event<> OnAutoSpinStarts;
    Event<> OnAutoSpinEnds;

protected:
    void OnUpdate() override;
    void SpinButtonDown() override;
    void SpinButtonUp() override { spinButtonHoldStart_.reset(); }
    virtual void AutoSpinButtonDown() { SetAutospins(false); }

private:
    std::optional<double> spinButtonHoldStart_;  // game time

    BOOST_DESCRIBE_CLASS(AutospinController, (BaseAutospinController), (), (), ())
};

}  // namespace SlotsEngine
