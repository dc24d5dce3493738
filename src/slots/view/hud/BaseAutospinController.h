#pragma once

#include "engine/objects/Component.h"

namespace SlotsEngine {

class SlotComponents;
class SlotUIController;

/// Presses the spin button for the player wherever the slot would wait: at rest, and when lines are shown one by one.
class BaseAutospinController : public Engine::Component {
public:
    /// Once, during the slot's assembly.
    virtual void Init();
    virtual void DoSpin();
    void SetScreenSleepMode(bool neverSleep);

    bool IsAutospinEnabled = false;
    /// Lets a win of a single line have its turn. It has no all-lines show, and would otherwise pass unseen.
    bool WaitsForLoneLine = false;

protected:
    virtual void SpinButtonDown() = 0;
    virtual void SpinButtonUp() = 0;
    virtual void OnIdle() { DoSpin(); }
    virtual void OnOneLineAnimation();
    virtual void OnLinesRepresentAnimation() { DoSpin(); }

    /// A screen held awake for autospin sleeps again a minute after the slot has gone.
    void OnDestroy() override;

    bool Inited() const { return bool(slotComponents_); }
    SlotComponents& Components() const { return *slotComponents_; }
    SlotUIController& Hud() const;

private:
    Ref<SlotComponents> slotComponents_;
    bool holdsScreenAwake_ = false;

    BOOST_DESCRIBE_CLASS(BaseAutospinController, (Engine::Component), (WaitsForLoneLine, SetScreenSleepMode), (), ())
};

}  // namespace SlotsEngine
