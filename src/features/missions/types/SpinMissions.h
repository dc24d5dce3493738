#pragma once

#include "features/missions/types/CountingMission.h"

// Missions that count the spins that the player starts. Respins, cascades and free spins are none of those.
namespace SlotsEngine::Missions {

class DoNSpinsMission final : public CountingMission {
public:
    void Inject() override;

private:
    void OnSpin();
};

/// Only spins at the top bet.
class DoMaxBetNTimesMission : public CountingMission {
public:
    void Inject() override;

private:
    void AddBets();
};

/// Spins at the top bet, on the house.
class FreeMaxBetNTimesMission final : public DoMaxBetNTimesMission {
public:
    void Inject() override;
};

}  // namespace SlotsEngine::Missions
