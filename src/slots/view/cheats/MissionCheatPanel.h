#pragma once

#include <string>
#include <vector>

#include "server/account/PlanetConfig.h"
#include "slots/view/cheats/BaseCheatPanel.h"

namespace View {
class MapAnchorController;
}

namespace SlotsEngine {

/// The lobby's panel for the journey: it jumps to any mission or planet. It shows while there is a map.
class MissionCheatPanel final : public BaseCheatPanel {
private:
    void OnStart() override;
    bool DrawInspector() override;

    void GetMissions();
    void MissionChanged(int missionId);
    void RefreshPlanets();

    void SetMission();
    void SetPlanet(const std::string& id);
    void ReturnToFirstPlanet(const std::string& id);

    Ref<View::MapAnchorController> mapAnchor_;
    std::vector<Core::PlanetConfig> planets_;  // in the order of the journey
    std::string missionIdStr_;                 // as typed
    bool needRefreshPlanets_ = false;
};

}  // namespace SlotsEngine
