#include "slots/view/reels/SlotCues.h"

#include "core/events/AppEvents.h"
#include "slots/engine/control/SlotMain.h"

namespace SlotsEngine {

void SlotCues::OnStart() {
    FollowSlot();
}

// A scene that is up before its slot's data has come starts before the slot is there, and follows it once it is.
void SlotCues::OnUpdate() {
    if (!followsSlot_) FollowSlot();
}

void SlotCues::FollowSlot() {
    if (!SlotMain::Active() || !SlotMain::Instance()->StateMachine) return;
    followsSlot_ = true;
    SlotStateMachine& machine = *SlotMain::Instance()->StateMachine;
    machine.Subscribe(SlotStates::STARTING, Bind(this, [this] { Spin.Invoke(); }));
    machine.Subscribe(SlotStates::RESPIN, Bind(this, [this] { Respin.Invoke(); }));
    machine.Subscribe(SlotStates::PRE_WIN_ANIMATION, Bind(this, [this] { Landed.Invoke(); }));
    Core::Events().AddListener(Core::AppEvents::WinChanged, Bind(this, &SlotCues::OnWinChanged));
}

void SlotCues::OnWinChanged(int64_t win) {
    if (win > 0) Won.Invoke();
}

}  // namespace SlotsEngine
