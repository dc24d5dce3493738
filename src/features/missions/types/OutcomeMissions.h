#pragma once

#include "features/missions/types/CountingMission.h"

namespace SlotsEngine::Missions {

/// Judges each spin once, when it is paid. A free-spin series is judged at its end, as one spin, and a spin that
/// starts a bonus game not at all.
class OutcomeMission : public CountingMission {
public:
    void Inject() final;

private:
    virtual void Collector(int64_t win) = 0;

    void OnStarting();
    void OnTotalWin(int64_t win);

    bool isJudged_ = false;
};

/// Spins with a winning line of five.
class FiveInARowNTimesMission final : public OutcomeMission {
    void Collector(int64_t win) override;
};

/// The same, one after the other.
class FiveInARowNTimesInRowMission final : public OutcomeMission {
    void Collector(int64_t win) override;
};

/// Winning spins, one after the other.
class WinCombinationNTimesInRowMission final : public OutcomeMission {
    void Collector(int64_t win) override;
};

}  // namespace SlotsEngine::Missions
