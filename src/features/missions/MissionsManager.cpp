/*
 * Carries a mission from its choice on the trail to the story told after it. StartMission stores
 * the config and loads the slot, where PrepareAndInjectMission makes the model or joins it to the
 * new scene. CheckCompletion, run in several slot states, ends and pays the mission, and Celebrate
 * leads back to the lobby through Clear. There InLobbyActions takes up a pending story, and
 * StoryModelClosed picks what follows. MissionEnded, PlanetChanged and the retained config_ carry
 * the outcome across the change of scene.
 */
#include "features/missions/MissionsManager.h"

#include <algorithm>

#include "core/GameCore.h"
#include "core/events/AppEvents.h"
#include "core/events/GameEvents.h"
#include "core/popups/PopupManager.h"
#include "core/scenes/LoadScene.h"
#include "features/missions/MissionModel.h"
#include "features/missions/view/JourneyCompletePopup.h"
#include "features/missions/view/MissionCompletePopup.h"
#include "features/missions/view/MissionsPopup.h"
#include "features/missions/view/StoryModePopup.h"
#include "server/account/UserController.h"
#include "server/account/UserMissionData.h"
#include "server/requests/RequestBuilder.h"
#include "slots/engine/SlotConstants.h"
#include "slots/engine/control/SlotMain.h"
#include "util/collections/Contains.h"

namespace SlotsEngine::Missions {
namespace {

using Core::AppEvents;
using Core::Events;
using Core::Game;
using Core::MissionConfig;
using Core::PlanetConfig;
namespace AppLogger = Core::AppLogger;
namespace PopupManager = Core::PopupManager;

constexpr std::string_view kChannel = SlotsLoggerChannels::SlotsMissions;
// CheckCompletion does nothing while the slot still has something to play, so a target reached
// early is tested again in a later state.
constexpr SlotStateName kCheckedStates[] = {SlotStates::LINES_REPRESENT_ANIMATION, SlotStates::FINAL_STEP,
                                            SlotStates::IDLE};

/// Empty for a mission that can be played.
std::string_view FaultOf(const MissionConfig* mission, const PlanetConfig* planet) {
    // The null test has to come first, as the next two read the mission.
    if (!mission) return "the server has not sent it";
    if (!MissionModel::IsKnownType(mission->Type)) return "its type is unknown";
    // MissionModel::Progress divides by this target.
    if (mission->Value1 <= 0) return "its target is not positive";
    if (!planet) return "no planet holds it";
    return {};
}

}  // namespace

MissionsManager::MissionsManager() {
    MissionsLoaded.Add(Bind(this, [this] { Core::GameEvents::Broadcast(*this, kMissionsLoaded); }));
    Events().AddListener(AppEvents::StoryModeClosed, Bind(this, &MissionsManager::StoryModelClosed));
    Events().AddListener(AppEvents::SlotUnload, Bind(this, &MissionsManager::Clear));
}

MissionsManager::~MissionsManager() = default;

void MissionsManager::SetMissions(MissionList missions) {
    missions_ = std::move(missions);
    MissionsLoaded.Raise();
}

const MissionConfig* MissionsManager::GetConfigById(int number) const {
    if (!missions_) return nullptr;
    const auto found = std::ranges::find(*missions_, number, &MissionConfig::Number);
    // The pointer leads into missions_, so it is good only until the next SetMissions.
    // StartMission has the config copied at once.
    return found == missions_->end() ? nullptr : &*found;
}

const PlanetConfig* MissionsManager::GetPlanetByConfigId(int number) const {
    const auto found = std::ranges::find_if(
        Planets, [number](const PlanetConfig& planet) { return Core::Contains(planet.Missions, number); });
    return found == Planets.end() ? nullptr : &*found;
}

std::vector<PlanetConfig>::const_iterator MissionsManager::CurrentPlanet() const {
    return std::ranges::find(Planets, Game().User->CurrentPlanet(), &PlanetConfig::Id);
}

void MissionsManager::GetNewMissions() {
    const auto current = CurrentPlanet();
    // A current planet that is not in the list leads to the first one. On the last planet, or with
    // no planets, the function returns before PlanetChanged is set, so StoryModelClosed can go on
    // to test for the journey's end.
    const auto next = current == Planets.end() ? Planets.cbegin() : current + 1;
    if (next == Planets.end()) return;

    // The planet changes before its missions arrive: until OnNewMissions runs, missions_ still
    // holds the previous planet's list.
    Game().User->SetCurrentPlanet(next->Id);
    PlanetChanged = true;
    Core::RequestBuilder(GetMissionsPayload{next->Id})
        .CreateRequest(Core::ServerEndPoints::MissionsBalance)
        .SendRequest<GetMissionsResponse>(Bind(this, &MissionsManager::OnNewMissions));
}

void MissionsManager::OnNewMissions(const std::shared_ptr<GetMissionsResponse>& answer) {
    // Throwing here leaves the old list and the current mission as they were.
    if (!answer) throw std::runtime_error("the missions answer is empty");
    SetMissions(answer->Missions);
    // Replaces the number that Advance moved past the old list. An empty answer leaves that number
    // alone.
    if (!answer->Missions.empty()) Game().User->SetCurrentMission(answer->Missions.front().Number);
}

void MissionsManager::StartMission(int number) {
    const MissionConfig* mission = GetConfigById(number);
    const PlanetConfig* planet = GetPlanetByConfigId(number);
    if (const std::string_view fault = FaultOf(mission, planet); !fault.empty()) {
        AppLogger::LogErrorCh(kChannel, "Mission {} cannot be started: {}", number, fault);
        return Game().OnError(Core::AppFail::ScriptError);
    }
    SetConfig(*mission);
    Core::LoadScene::Slot(planet->Slot);
}

void MissionsManager::SetConfig(const MissionConfig& config) {
    // Returning before MissionEnded is reset lets a pending story keep both its config and its
    // flag.
    if (config_) return;
    config_ = config;
    MissionEnded = false;
}

void MissionsManager::SetUserData(std::shared_ptr<Core::UserMissionData> userData) {
    if (!userData_) userData_ = std::move(userData);
}

bool MissionsManager::HasFirstCharacterForStoryMod() const {
    return config_ && !config_->Character1Id.empty() && !config_->Character1Message.empty();
}

bool MissionsManager::HasSecondCharacterForStoryMod() const {
    return config_ && !config_->Character2Id.empty() && !config_->Character2Message.empty();
}

bool MissionsManager::IsStoryPending() const {
    return MissionEnded && (HasFirstCharacterForStoryMod() || HasSecondCharacterForStoryMod());
}

Ref<MissionModel> MissionsManager::PrepareAndInjectMission() {
    // Throws if no mission has been chosen. User data must also be set by now, since the model
    // takes it only when it is made.
    const MissionConfig& config = config_.value();
    // After a bonus game the slot's scene is new, but the model goes on counting.
    if (!model_ || model_->Config().Type != config.Type) {
        // The old model has to give the bets back before the new one saves them in Inject, or the
        // narrowed range would be saved as the slot's own.
        if (model_) model_->Dispose();
        model_ = MissionModel::Create(config, userData_);
    }
    model_->Inject();
    // Subscriptions end with the slot scene, so they are renewed even when the model is kept. They
    // follow Inject, so the model's own handlers are registered before the check.
    for (const SlotStateName state : kCheckedStates) {
        SlotMain::Instance()->StateMachine->Subscribe(state, Bind(this, &MissionsManager::CheckCompletion));
    }
    return Model();
}

Ref<MissionModel> MissionsManager::Model() const {
    return model_.get();
}

void MissionsManager::CheckCompletion() {
    // MissionEnded keeps the later checked states from paying the reward again.
    if (!config_ || MissionEnded) return;
    if (!model_) return AppLogger::LogErrorCh(kChannel, "Mission model is null");
    SlotMain& slot = *SlotMain::Instance();
    // IsComplete goes first because it also writes the progress, which is wanted even while the
    // slot is still busy.
    if (!model_->IsComplete() || !slot.SlotController->IsFinished()) return;

    slot.Hold();
    // Must be set before Clear runs, or the config would be dropped along with its story.
    // Celebrate can reach Clear at once when no popup opens.
    MissionEnded = true;

    // The advance and the reward go in one update, so that no quit can come between them.
    Core::UserController& user = *Game().User;
    // Advance may send for another planet's missions; the reward below is read from config_, which
    // is a copy and does not depend on that list.
    Advance();
    user.SetGems(user.Gems() + config_->Gems);
    user.SetCoins(user.Coins() + config_->Coins);
    user.SyncForce();
    Celebrate();
}

void MissionsManager::Advance() {
    Core::UserController& user = *Game().User;
    const MissionList& missions = missions_.value();
    const auto current = std::ranges::find(missions, user.CurrentMission(), &MissionConfig::Number);
    // With missions 4, 5 and 6 and 5 as the current one, the next is 6. A current number that is
    // not in the list leads to the first mission.
    const auto next = current == missions.end() ? missions.begin() : current + 1;
    if (next != missions.end()) return user.SetCurrentMission(next->Number);

    // After the last mission, 6, the number becomes 7. On the last planet it stays there, and
    // IsJourneyComplete recognises the end by it; otherwise the new planet's answer overwrites it.
    user.SetCurrentMission(user.CurrentMission() + 1);
    GetNewMissions();
}

void MissionsManager::Celebrate() {
    const auto popup = PopupManager::AddPopup<MissionCompletePopup>();
    // Without a popup there is no closing to wait for, so the return must start here.
    if (!popup) return ReturnToLobby();
    popup->Events.OnClose.Add(Bind(this, &MissionsManager::ReturnToLobby));
    popup->Show(config_->Coins, config_->Gems, 0);
}

void MissionsManager::ReturnToLobby() {
    Clear();
    Core::LoadScene::Lobby();
}

void MissionsManager::Clear() {
    // The member is emptied before Dispose runs, so a further Clear, as from SlotUnload after
    // ReturnToLobby, finds no model to dispose. The record is disposed after the model that shares
    // it.
    if (const auto model = std::move(model_)) model->Dispose();
    if (!IsStoryPending()) config_.reset();
    if (const auto userData = std::move(userData_)) userData->Dispose();
}

bool MissionsManager::InLobbyActions() {
    if (!IsStoryPending()) return false;

    // Taking the config out means the story is told once and the mission is no longer chosen.
    // MissionEnded stays set, because StoryModelClosed still needs it.
    const MissionConfig story = *std::exchange(config_, std::nullopt);
    // One character with an id and a message makes a story pending, but the popup needs both ids.
    // With only the first character filled in, StoryModelClosed runs directly, so the next step
    // still follows.
    const bool hasCast = !story.Character1Id.empty() && !story.Character2Id.empty();
    if (const auto popup = hasCast ? PopupManager::AddPopup<StoryModePopup>() : nullptr) {
        popup->Show(story.Character1Id, story.Character1Message, story.Character2Id, story.Character2Message);
    } else {
        StoryModelClosed();
    }
    return true;
}

void MissionsManager::StoryModelClosed() {
    // A new planet takes precedence over the trail. With neither flag set, a closed story opens
    // nothing.
    if (PlanetChanged) {
        Events().Broadcast(AppEvents::PlanetChanged);
    } else if (MissionEnded && IsJourneyComplete()) {
        CelebrateJourney();
    } else if (MissionEnded) {
        ShowMissionsPopup(true);
    }
    MissionEnded = false;
}

// The last planet has no next one to fly to, so its current mission goes on past its list.
bool MissionsManager::IsJourneyComplete() const {
    const auto planet = CurrentPlanet();
    // The end test must precede planet + 1, which is not valid on an end iterator.
    if (planet == Planets.end() || planet + 1 != Planets.end() || !missions_ || missions_->empty()) return false;
    // If the last planet's list ends at 40, then 40 is still to be played and 41 means that all is
    // done.
    return Game().User->CurrentMission() > missions_->back().Number;
}

// It comes after the story of the journey's last mission, which is told once, so it too is never shown again.
void MissionsManager::CelebrateJourney() {
    const auto popup = PopupManager::AddPopup<JourneyCompletePopup>();
    if (!popup) return ShowMissionsPopup(true);
    popup->Events.OnClose.Add(Bind(this, [] { ShowMissionsPopup(true); }));
    size_t missions = 0;
    // The total comes from the planets' own lists, since missions_ holds a single planet's.
    for (const PlanetConfig& planet : Planets) missions += planet.Missions.size();
    popup->Show(static_cast<int>(Planets.size()), static_cast<int>(missions));
}

void MissionsManager::ShowMissionsPopup(bool fastShow) {
    if (!Core::GameCore::Active()) return;
    // A trail that is already open is left as it is, but the broadcast below still goes out.
    if (!PopupManager::HasPopup<MissionsPopup>()) {
        const MissionsManager& self = *Game().MissionsManager;
        const auto planet = self.CurrentPlanet();
        const auto popup = PopupManager::AddPopup<MissionsPopup>();
        if (popup) popup->Show(planet == self.Planets.end() ? "" : planet->Name, fastShow);
    }
    Events().Broadcast(AppEvents::FeatureFirstShowAvailable);
}

}  // namespace SlotsEngine::Missions
