/*
 * Measures a mission in seconds. Inject frees the top bet and waits for a spin to start; the first
 * start sets up a repeating timer, whose ticks add to the time that Done reports to the base
 * class.
 */
#include "features/missions/types/FreeMaxBetNSecMission.h"

#include "core/timers/IDelayedCallService.h"

namespace SlotsEngine::Missions {
namespace {

constexpr float kTickSeconds = 0.5f;

}  // namespace

void FreeMaxBetNSecMission::Inject() {
    MissionModel::Inject();
    GiveFreeMaxBet();
    Subscribe(SlotStates::STARTING, Bind(this, &FreeMaxBetNSecMission::CheckFirstSpin));
}

void FreeMaxBetNSecMission::CheckFirstSpin() {
    // The flag lives as long as the model, so a spin in a later slot scene does not add a second
    // timer, which would count the time twice.
    if (std::exchange(isStarted_, true)) return;
    const auto tick = [this](float elapsed, Core::DisposableObject&, bool) { UpdateTime(elapsed); };
    connection_ += Core::Timers().UpdateCall(kTickSeconds, Bind(this, tick));
}

void FreeMaxBetNSecMission::UpdateTime(float elapsed) {
    curTime_ += elapsed;
}

float FreeMaxBetNSecMission::GetTimeLeft() const {
    return static_cast<float>(static_cast<double>(Config().Value1) - curTime_);
}

void FreeMaxBetNSecMission::UpdateFromUserMissionData() {
    // Resumes at a whole second: a stored 0.25 of 60 goes on from 15.
    curTime_ = static_cast<double>(StoredCount());
}

}  // namespace SlotsEngine::Missions
