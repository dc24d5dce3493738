#pragma once

#include "features/missions/types/CountingMission.h"

namespace SlotsEngine {
struct SpinStepModel;
}

namespace SlotsEngine::Missions {

/// Gathers the icon `Value2` from every step of a spin, once the spin has been shown.
class CollectMission : public CountingMission {
public:
    void Inject() final;

    int IconId() const { return static_cast<int>(Config().Value2); }
    /// What one step of a spin adds to the count; the journey's simulation counts with it too.
    virtual int CountIn(const SpinStepModel& step, bool isLastStep) const = 0;

private:
    void Collector();
};

/// Anywhere on the reels. An icon that stays for the next step counts only in the last step that shows it.
class CollectNSymbolsOfMMission final : public CollectMission {
public:
    int CountIn(const SpinStepModel& step, bool isLastStep) const override;
};

/// The cells of that icon's winning lines; one that several lines share counts once.
class CollectNSymbolsOfMInWinLinesMission final : public CollectMission {
public:
    int CountIn(const SpinStepModel& step, bool isLastStep) const override;
};

}  // namespace SlotsEngine::Missions
