#include "slots/engine/control/SlotBuilder.h"

#include <stdexcept>

#include "core/GameConfig.h"
#include "core/GameCore.h"
#include "core/actions/CoreActions.h"
#include "core/events/AppEvents.h"
#include "core/scenes/SceneController.h"
#include "features/missions/MissionsManager.h"
#include "server/account/UserController.h"
#include "server/account/UserMissionData.h"
#include "server/requests/RequestBuilder.h"
#include "server/sync/ServerSyncService.h"
#include "slots/engine/SlotConstants.h"
#include "slots/engine/SlotMainData.h"
#include "slots/engine/control/BaseSlotController.h"
#include "slots/engine/control/SlotMain.h"
#include "slots/engine/data/BaseSlotDataLoader.h"
#include "slots/engine/mechanics/BaseSlotMechanic.h"
#include "slots/engine/spin/SpinController.h"
#include "slots/view/cheats/SlotCheatPanel.h"
#include "slots/view/reels/SlotReelGroup.h"

namespace SlotsEngine {
namespace {

using Core::AppEvents;
using Core::CoreActionResult;
using Core::Game;
using Core::GameCore;

constexpr int64_t kCoinsPerBetUnit = 1000;
constexpr std::string_view kReelGroupName = "SlotReelGroup";

void AddMissingLocks(BaseSlotUserData& user, const BaseSlotBalance& balance) {
    if (user.LockedReels().size() < balance.Reels.size()) user.SetLockedReels(std::vector<int>(balance.Reels.size()));
    if (user.LockedReelsFS().size() < balance.ReelsFreespins.size()) {
        user.SetLockedReelsFS(std::vector<int>(balance.ReelsFreespins.size()));
    }
}

/// The record on hand is newer than the loaded one if an update of it has failed or is still on its way. Going by the
/// server's would lose free spins, or play and pay them again.
void CarryOver(const std::shared_ptr<BaseSlotUserData>& from, BaseSlotUserData& to) {
    to.SetFsData(from->FsData());
    to.SetBgData(from->BgData());
    to.FsData().IsInterrupted = std::exchange(to.FsData().IsFreespins, false);
    Core::ServerSyncService::DetachSync(from);
}

void ReplaceUserData(SlotMainData& slot, const BaseSlotDataLoader& loader) {
    const std::shared_ptr<BaseSlotUserData>& loaded = loader.SlotUserData;
    const bool hadSeriesWin = slot.IsSeriesWin();
    const auto previous = std::exchange(slot.UserData, loaded);
    if (hadSeriesWin) slot.SetWin(0);  // the series has stored it, and brings it back when it resumes

    const bool isBackFromBonusGame = previous && previous->Criteria() == loaded->Criteria();
    if (isBackFromBonusGame) return CarryOver(previous, *loaded);
    if (previous) previous->Dispose();
    if (loader.UnconfirmedUserData) CarryOver(loader.UnconfirmedUserData, *loaded);
}

}  // namespace

SlotBuilder::SlotBuilder(std::string promoId) : promoId_(std::move(promoId)) {}
SlotBuilder::~SlotBuilder() = default;

Ref<SlotBuilder> SlotBuilder::Install(std::unique_ptr<SlotBuilder> builder) {
    if (!GameCore::Active()) return nullptr;

    StaticDestroy();
    const Ref<SlotBuilder> installed = builder.get();
    SlotMain::Instance()->SlotBuilder = std::move(builder);
    Core::Events().AddListener(AppEvents::SceneChanged, Bind(installed, &SlotBuilder::OnSceneLoaded));
    installed->AddPreloadActions();
    SlotMainData::Instance()->RemoveCheatReels();
    return installed;
}

void SlotBuilder::StaticDestroy() {
    const Ref<SlotMain> slot = SlotMain::Instance();
    if (slot && slot->SlotBuilder) std::exchange(slot->SlotBuilder, nullptr)->Dispose();
}

void SlotBuilder::OnDispose() {
    MarkDead();
    FinishLoad();  // a pass may be waiting for it, with the next builder's loads behind
}

// Loading

void SlotBuilder::AddPreloadActions() {
    AddLoad(&SlotBuilder::LoadBalance);
    // Back from a bonus game the mission is still running, and its record is newer than the server's. A record on
    // hand without a model was fetched for a visit that this one replaced before its scene came (Play tapped twice).
    const Missions::MissionsManager& missions = *Game().MissionsManager;
    if (missions.IsMission() && !missions.Model() && !missions.UserData()) AddLoad(&SlotBuilder::LoadUserMissionData);
}

void SlotBuilder::AddLoad(void (SlotBuilder::*load)()) {
    Game().CoreActions->PreloadActions.AddAction(Bind(this, [this, load] {
        waitForLoadBalance_ = CoreActionResult::Make(CoreActionResult::Status::Wait);
        (this->*load)();
        return waitForLoadBalance_;
    }));
}

void SlotBuilder::FinishLoad() {
    if (waitForLoadBalance_) waitForLoadBalance_->Result = CoreActionResult::Status::Success;
}

void SlotBuilder::LoadBalance() {
    dataLoader_ = std::make_unique<BaseSlotDataLoader>(promoId_);
    dataLoader_->OnSuccess.Add(Bind(this, &SlotBuilder::ProcessBalance));
    dataLoader_->OnFailure.Add(Bind(this, &SlotBuilder::GiveUp));
    dataLoader_->Load(Game().MissionsManager->IsMission());
}

// The scene queued behind the load is dropped with the builder, even by a pass that no longer waits for the load: it
// would come without its data, a slot whose Spin starts nothing, and take the core's notice away with the loading
// screen. The notice stays, and leads back to the lobby.
void SlotBuilder::GiveUp() {
    MarkDead();
}

void SlotBuilder::LoadUserMissionData() {
    Core::RequestBuilder(StartMissionPayload{Game().User->CurrentMission()})
        .SetSync(true)
        .CreateRequest(Core::ServerEndPoints::UserMissionData)
        .SendRequest<Core::UserMissionData>(Bind(this, &SlotBuilder::OnUserMissionData));
}

void SlotBuilder::OnUserMissionData(std::shared_ptr<Core::UserMissionData> record) {
    Missions::MissionsManager& missions = *Game().MissionsManager;
    if (missions.UserData()) {
        Core::AppLogger::LogErrorCh(SlotsLoggerChannels::SlotsMissions, "UserMissionData is not cleared");
        if (record) Core::ServerSyncService::DetachSync(record);
    }
    missions.SetUserData(std::move(record));
    FinishLoad();
}

void SlotBuilder::ProcessBalance() {
    if (!GameCore::Active()) throw std::logic_error("GameCore not inited.");

    const BaseSlotBalance& balance = *dataLoader_->SlotBalance;
    const std::shared_ptr<BaseSlotUserData>& user = dataLoader_->SlotUserData;
    // The event, unlike a call to the core, also ends the pass that is waiting here.
    if (user->Bets().empty()) return Core::Events().Broadcast(AppEvents::Error, Core::AppFail::ServerError);

    SlotMainData& slot = *SlotMainData::Instance();
    slot.SlotModel = dataLoader_->SlotBalance;
    ReplaceUserData(slot, *dataLoader_);
    AddMissingLocks(*user, balance);
    slot.Lines = static_cast<int>(balance.PaylineMap.size());
    slot.ReelsCount = static_cast<int>(balance.Reels.size());
    slot.BonusGameState = BonusGameModel(user);
    slot.SpinResult = {};

    slot.Bets.clear();
    for (const int64_t bet : user->Bets()) slot.Bets.push_back(bet * kCoinsPerBetUnit);
    slot.SetBetId(GetCurrentBetId());
    if (slot.FreespinModel().IsPending()) slot.UseSeriesBet();

    hasData_ = true;
    FinishLoad();
    // A pass that starts while this load is awaited drops the wait, and the scene queued behind may come first. The
    // slot that is being left is still on screen until the loading screen comes.
    const std::string& scene = Core::SceneController::CurrentSceneName();
    if (scene.ends_with(promoId_)) OnSceneLoaded(scene);
}

int SlotBuilder::GetCurrentBetId() const {
    BaseSlotUserData& user = *dataLoader_->SlotUserData;
    const int betId = std::clamp(user.DefaultBetId(), 0, static_cast<int>(user.Bets().size()) - 1);
    if (Game().MissionsManager->IsMission()) return betId;
    Game().User->SetBet(user.Bets().at(betId));
    user.BetId = betId;
    return betId;
}

// Assembling

void SlotBuilder::OnSceneLoaded(const std::string& /*sceneName*/) {
    if (Core::SceneController::IsOnSlotScene() && hasData_ && !isSlotInited_) InitSlot();
}

void SlotBuilder::InitSlot() {
    isSlotInited_ = true;
    SlotMainData& data = *SlotMainData::Instance();
    SlotMain& slot = *SlotMain::Instance();
    data.InitSlot();
    slot.InitSlot();

    const Ref<SceneObject> reels = Engine::FindObject(kReelGroupName);
    slot.ReelGroup = reels ? reels->Find<SlotReelGroup>() : nullptr;
    Ref<ISlotController> top = Engine::FindInScene<BaseSlotController>();
    if (!slot.ReelGroup || !top) throw std::runtime_error("Slot does not instantiated correctly.");

    for (const SlotMechanicsEnum mechanic : data.SlotModel->AdditionalConfig.SpecialMechanics) {
        top = BaseSlotMechanic::Create(top, mechanic);
    }
    slot.SlotController = top;
    slot.SlotComponents = {&top->SlotComponents(), top->GetSceneObject()};
    slot.Spin = std::make_unique<SpinController>(promoId_);

    if (Game().MissionsManager->IsMission()) Game().MissionsManager->PrepareAndInjectMission();
    slot.SlotComponents->Init(top, slot.StateMachine.get(), slot.ReelGroup);
    top->Init();
    if (Core::GameConfig::EnableCheats()) top->GetSceneObject().Add<SlotCheatPanel>();
    Core::Timers().DoInMainThread(Bind(this, [] { StaticDestroy(); }));
}

}  // namespace SlotsEngine
