#pragma once

#include "features/missions/types/CountingMission.h"

// Missions that add up coins won.
namespace SlotsEngine::Missions {

/// All that the reels pay.
class WinNCoinsMission final : public CountingMission {
public:
    void Inject() override;

private:
    void CollectCoins(int64_t win) { Add(win); }
};

/// The total of each free-spin series, when it is paid.
class WinNCoinsOnFreeSpinsMission final : public CountingMission {
public:
    void Inject() override;

private:
    void CollectCoins(int64_t win);
};

/// Each paying respin or cascade adds the spin's whole win so far, not only its own share; the targets allow for that.
class WinNCoinsOnRespinMission final : public CountingMission {
public:
    void Inject() override;

private:
    void CollectCoins(int64_t win);
};

class WinNCoinsInBonusGameMission final : public CountingMission {
public:
    void Inject() override;

private:
    void Collect();
};

}  // namespace SlotsEngine::Missions
