#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "server/account/MissionConfig.h"
#include "server/account/PlanetConfig.h"

namespace Core {
class UserMissionData;
}

namespace SlotsEngine::Missions {

class MissionModel;

/// The player's journey: the planets, the current planet's missions and the one being played. It is
/// `Game().MissionsManager`.
///
/// A mission is chosen on the trail, injected into its slot, completed and paid there, and has its story told at the
/// next start of the lobby.
class MissionsManager final : public Engine::Tracked {
public:
    using MissionList = std::vector<Core::MissionConfig>;

    /// The request to "api/missions", and its answer.
    struct GetMissionsPayload {
        std::string PlanetId;

        BOOST_DESCRIBE_CLASS(GetMissionsPayload, (), (PlanetId), (), ())
    };
    struct GetMissionsResponse {
        MissionList Missions;

        BOOST_DESCRIBE_CLASS(GetMissionsResponse, (), (Missions), (), ())
        ENGINE_JSON_KEYS(GetMissionsResponse, {"Missions", "missions"})
    };

    /// The game event by which this manager repeats `MissionsLoaded`.
    static constexpr char kMissionsLoaded[] = "MissionsLoaded";

    MissionsManager();
    ~MissionsManager();

    // The journey

    /// The current planet's, in trail order. Absent until the login has been answered.
    const std::optional<MissionList>& Missions() const { return missions_; }
    /// Raises `MissionsLoaded`.
    void SetMissions(MissionList missions);
    /// These two are null when there is none.
    const Core::MissionConfig* GetConfigById(int number) const;
    const Core::PlanetConfig* GetPlanetByConfigId(int number) const;
    /// Moves the player to the next planet, if there is one, and fetches its missions.
    void GetNewMissions();

    // The chosen mission

    /// Chooses it and opens its slot. One that cannot be played is logged and refused with the error popup.
    void StartMission(int number);
    /// A mission is being played, or its story is still to be told.
    bool IsMission() const { return config_.has_value(); }
    const std::optional<Core::MissionConfig>& Config() const { return config_; }
    const std::shared_ptr<Core::UserMissionData>& UserData() const { return userData_; }
    /// For both, the first value holds until `Clear`.
    void SetConfig(const Core::MissionConfig& config);
    void SetUserData(std::shared_ptr<Core::UserMissionData> userData);
    bool HasFirstCharacterForStoryMod() const;
    bool HasSecondCharacterForStoryMod() const;

    // In its slot

    /// Call for each slot scene of the mission, once there is a state machine and before anything else subscribes.
    Ref<MissionModel> PrepareAndInjectMission();
    /// Empty outside a mission's slot.
    Ref<MissionModel> Model() const;
    /// Ends the mission if its target is reached and the slot has nothing left to play.
    void CheckCompletion();
    /// Leaves the mission and saves its progress. A completed one stays chosen until its story has been told.
    void Clear();

    // In the lobby

    /// Call when the lobby starts. True when a story is due; FeatureFirstShowAvailable then comes with the trail that
    /// follows it, and not at all when the story leads to a new planet.
    bool InLobbyActions();
    /// What follows a story: the flight to a new planet, the journey's celebration after the last mission, or else
    /// the trail.
    void StoryModelClosed();
    /// Every mission of the last planet has been done.
    bool IsJourneyComplete() const;
    /// Opens the current planet's trail; with `fastShow` the planet does not grow in first.
    static void ShowMissionsPopup(bool fastShow);

    /// In map order.
    std::vector<Core::PlanetConfig> Planets;
    /// The map still has to show the flight to the current planet, and clears this when it does.
    bool PlanetChanged = false;
    /// The chosen mission has been completed, and what follows its story has not run yet.
    bool MissionEnded = false;
    Event<> MissionsLoaded;

private:
    bool IsStoryPending() const;
    std::vector<Core::PlanetConfig>::const_iterator CurrentPlanet() const;
    void OnNewMissions(const std::shared_ptr<GetMissionsResponse>& answer);
    void Advance();
    void Celebrate();
    void CelebrateJourney();
    void ReturnToLobby();

    std::optional<MissionList> missions_;
    std::optional<Core::MissionConfig> config_;
    std::shared_ptr<Core::UserMissionData> userData_;
    std::unique_ptr<MissionModel> model_;
};

}  // namespace SlotsEngine::Missions
