#pragma once

#include "features/missions/MissionModel.h"

namespace SlotsEngine::Missions {

/// Spins at the top bet are on the house for `Value1` seconds of real time. The clock starts with the first spin, and
/// then runs through idle time, popups and bonus games.
class FreeMaxBetNSecMission final : public MissionModel {
public:
    void Inject() override;

    bool HasTimer() const override { return true; }
    /// Below zero from when the time is up until a spin ends the mission.
    float GetTimeLeft() const override;

private:
    double Done() const override { return curTime_; }
    void UpdateFromUserMissionData() override;

    void CheckFirstSpin();
    void UpdateTime(float elapsed);

    double curTime_ = 0;  // seconds
    bool isStarted_ = false;
};

}  // namespace SlotsEngine::Missions
