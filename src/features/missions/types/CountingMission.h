#pragma once

#include "features/missions/MissionModel.h"

namespace SlotsEngine::Missions {

/// A mission whose target is a whole number of something.
class CountingMission : public MissionModel {
protected:
    void Add(int64_t amount) { SetCount(count_ + amount); }
    /// A target once reached stays reached, since the mission may have to wait for free spins before it can end.
    void Restart() {
        if (!IsComplete()) SetCount(0);
    }

private:
    double Done() const final { return static_cast<double>(count_); }
    void UpdateFromUserMissionData() final { count_ = StoredCount(); }

    void SetCount(int64_t count) {
        count_ = count;
        Progress();  // keeps the record current where no console reads it, as in a bonus game
    }

    int64_t count_ = 0;
};

}  // namespace SlotsEngine::Missions
