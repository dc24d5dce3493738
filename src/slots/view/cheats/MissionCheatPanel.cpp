/*
 * Moves the player along the journey by changing the account and letting the missions manager
 * catch up. The panel keeps its own sorted copy of the planets and the mission number as text,
 * both refilled by GetMissions when missions load or change. A jump to a planet ends later:
 * SetPlanet raises `needRefreshPlanets_`, and the next MissionChanged event redraws the lobby.
 * SetMission acts at once on the typed text.
 */
#include "slots/view/cheats/MissionCheatPanel.h"

#include <algorithm>

#include "core/GameCore.h"
#include "core/events/AppEvents.h"
#include "core/events/GameEvents.h"
#include "engine/objects/World.h"
#include "features/missions/MissionsManager.h"
#include "features/missions/view/MissionsPopup.h"
#include "lobby/LobbyController.h"
#include "lobby/map/MapAnchorController.h"
#include "server/account/UserController.h"
#include "server/account/UserMissionData.h"
#include "server/requests/RequestBuilder.h"
#include "util/log/AppLogger.h"
#include "util/text/Converter.h"

namespace SlotsEngine {
namespace {

using Core::Game;
using Core::PlanetConfig;
using Missions::MissionsManager;

constexpr Engine::Vec2 kMissionFieldSize{25, 15};
constexpr int kNoMission = -1;
constexpr int kFirstMission = 1;

bool HasJourney() {
    return Core::GameCore::Active() && Game().MissionsManager && Game().User;
}

void ClosePopups() {
    if (const auto trail = Engine::FindInScene<Missions::MissionsPopup>()) trail->ClosePopup(true);
}

/// Its priority, which counts from 1; 0 for an unknown planet.
int GetPlanetIndex(const std::string& id) {
    const std::vector<PlanetConfig>& planets = Game().MissionsManager->Planets;
    const auto found = std::ranges::find(planets, id, &PlanetConfig::Id);
    return found == planets.end() ? 0 : found->Priority;
}

/// Null past the last planet.
const std::string* GetPlanetId(int index) {
    // `index` counts from 1, and `at` throws for 0, so callers check it first. This is the place
    // in the list, whereas GetPlanetIndex gives the Priority; the two agree while the manager
    // lists its planets by priority from 1 without gaps.
    const std::vector<PlanetConfig>& planets = Game().MissionsManager->Planets;
    return index <= std::ssize(planets) ? &planets.at(index - 1).Id : nullptr;
}

void ResetProgress(const std::string& missionId) {
    // Apart from the mission id the record keeps its default values, and these are what is sent in
    // place of the progress made.
    Core::UserMissionData fresh;
    fresh.MissionId = missionId;
    Core::RequestBuilder(fresh)
        .SetSync(false)
        .Put()
        .CreateRequest(Core::ServerEndPoints::UserMissionData)
        .SendRequest();
}

}  // namespace

void MissionCheatPanel::OnStart() {
    // Without a journey at this moment the panel stays inactive and hears no events, even if the
    // missions arrive later.
    if (!HasJourney()) return;
    GetMissions();
    IsActive = true;
    Core::GameEvents::AddListener(*Game().MissionsManager, MissionsManager::kMissionsLoaded,
                                  Callback<void()>(Bind(this, &MissionCheatPanel::GetMissions)));
    Core::Events().AddListener(Core::AppEvents::MissionChanged, Bind(this, &MissionCheatPanel::MissionChanged));
}

bool MissionCheatPanel::DrawInspector() {
    // The search is repeated every frame until the map is found, as it may appear after the panel.
    if (!mapAnchor_) mapAnchor_ = Engine::FindInScene<View::MapAnchorController>();
    if (!HasJourney() || !mapAnchor_) return false;

    PanelHeight = DefaultPanelHeight + BtnHeight / CurrentScale() * static_cast<float>(planets_.size());
    if (!BaseCheatPanel::DrawInspector()) return false;

    if (PlaceButton("Set Mission")) SetMission();
    Space();
    AddEditStringField(missionIdStr_, kMissionFieldSize.x, kMissionFieldSize.y);

    std::string chosen;  // choosing may replace `planets_`
    for (const PlanetConfig& planet : planets_) {
        Space();
        if (PlaceButton(planet.Name)) chosen = planet.Id;
    }
    if (!chosen.empty()) SetPlanet(chosen);
    return true;
}

void MissionCheatPanel::GetMissions() {
    // A copy is sorted, so the manager's own order, on which GetPlanetId relies, is untouched.
    planets_ = Game().MissionsManager->Planets;
    std::ranges::stable_sort(planets_, {}, &PlanetConfig::Priority);
    // Replaces whatever was typed but not yet sent with "Set Mission".
    missionIdStr_ = std::to_string(Game().User->CurrentMission());
}

void MissionCheatPanel::MissionChanged(int /*missionId*/) {
    GetMissions();
    RefreshPlanets();
}

void MissionCheatPanel::RefreshPlanets() {
    // The flag is lowered before the work, so a MissionChanged raised by the redraw cannot start
    // it again. Mission changes that did not come from SetPlanet stop here.
    if (!std::exchange(needRefreshPlanets_, false)) return;
    if (const auto lobby = Engine::FindInScene<View::LobbyController>()) lobby->UpdateView(true);
    Core::Events().Broadcast(Core::AppEvents::PlanetChanged);
}

void MissionCheatPanel::SetMission() {
    ClosePopups();
    Game().User->SetCurrentMission(Core::Converter::ToInt32(missionIdStr_));
    Game().User->SyncForce();
    Engine::Guarded("Leaving the mission", [] { Game().MissionsManager->Clear(); });
    ResetProgress(missionIdStr_);
}

// The manager only ever moves on by one planet, so the player is put on the planet before the chosen one.
void MissionCheatPanel::SetPlanet(const std::string& id) {
    if (id == Game().User->CurrentPlanet()) return;
    ClosePopups();
    // Raised before the account changes, so that it is already set when MissionChanged comes.
    needRefreshPlanets_ = true;

    const int previousIndex = GetPlanetIndex(id) - 1;
    // Covers the first planet, index 1 - 1 = 0, and an unknown one, 0 - 1 = -1: neither has a
    // planet before it. For a planet of priority 3 the result is 2, so the player is put on planet
    // 2 and GetNewMissions moves on to 3.
    if (previousIndex < 1) return ReturnToFirstPlanet(id);

    const std::string* const previous = GetPlanetId(previousIndex);
    if (!previous) Core::AppLogger::LogError("Planet index={} not found", previousIndex);
    // If the list is too short to hold the previous planet, the player is put on the chosen one
    // itself.
    Game().User->SetCurrentPlanet(previous ? *previous : id);
    Game().MissionsManager->GetNewMissions();
}

void MissionCheatPanel::ReturnToFirstPlanet(const std::string& id) {
    using Response = MissionsManager::GetMissionsResponse;

    Game().User->SetCurrentPlanet(id);
    // The player has no mission until the answer arrives and sets the first.
    Game().User->SetCurrentMission(kNoMission);
    Game().MissionsManager->PlanetChanged = true;
    // It needs no panel, so the player gets a mission even after leaving the lobby.
    Core::RequestBuilder(MissionsManager::GetMissionsPayload{id})
        .CreateRequest(Core::ServerEndPoints::MissionsBalance)
        .SendRequest<Response>([](const std::shared_ptr<Response>& answer) {
            // The missions are stored before the first of them becomes current. Without an answer
            // the list stays as it was, but the mission is still set to 1.
            if (answer) Game().MissionsManager->SetMissions(answer->Missions);
            Game().User->SetCurrentMission(kFirstMission);
        });
}

}  // namespace SlotsEngine
