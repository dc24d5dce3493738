#include "slots/engine/SlotMainData.h"

#include <algorithm>

#include "core/GameCore.h"
#include "core/events/AppEvents.h"
#include "core/scenes/GameScenes.h"
#include "core/scenes/LoadScene.h"
#include "server/account/UserController.h"
#include "server/sync/ServerSyncService.h"
#include "slots/engine/SlotConstants.h"
#include "slots/engine/data/SlotConfigError.h"
#include "slots/engine/spin/FeatureRules.h"
#include "slots/engine/spin/SeedGenerator.h"
#include "util/json/Serializer.h"
#include "util/log/AppLogger.h"
#include "util/text/Parse.h"

namespace SlotsEngine {
namespace {

using Core::AppEvents;
using Core::Events;
using Core::Game;
using Core::GameCore;

bool BelongsToSlot(std::string_view sceneName) {
    using namespace Core::GameScenes;
    const auto contains = [&](std::string_view prefix) { return sceneName.find(prefix) != std::string_view::npos; };
    return contains(SlotPrefix) || contains(BonusGamePrefix) || contains(HourlyBonusPrefix) ||
           sceneName == MainPreloader;
}

}  // namespace

void SlotMainData::InitSlot() {
    if (!GameCore::Active()) return Core::AppLogger::LogError("GameCore is not active!");

    Events().AddListenerOnce(AppEvents::SceneChanged, Bind(this, &SlotMainData::CheckSlotUnload));
    Events().AddListenerOnce(AppEvents::GameTeardown, Bind(this, &SlotMainData::SettleAndSync));
    Events().AddListenerOnce(AppEvents::FreespinsStarted, Bind(this, &SlotMainData::SyncSlotUserData));
    Events().AddListenerOnce(AppEvents::FreespinsFinished, Bind(this, &SlotMainData::SyncSlotUserData));
    SingletonObject::Init();
    PayBonusGameOnRecord();
}

void SlotMainData::CheckSlotUnload(const std::string& sceneName) {
    if (BelongsToSlot(sceneName)) return;
    // The owed game's scene reads the table, the bet and the user data from here. If the slot was left during the
    // icons' celebration, the game opens now rather than after it.
    if (BonusGameState.IsOwed) {
        BonusGameState.IsSlotLeft = true;
        return OpenOwedBonusGame();
    }
    DestroySlot();
}

void SlotMainData::OpenOwedBonusGame() {
    if (!BonusGameState.IsOwed || std::exchange(BonusGameState.IsOpened, true)) return;
    Core::LoadScene::BonusGame(BonusGameState.SlotId);
}

void SlotMainData::DestroySlot() {
    Object().DestroyNow();
}

// A won game whose scene never opened (a relogin, after a scene that could not be loaded too, or a spin left before its
// end) stays owed on the record, which the next visit pays. Paying it here would need the wallet and the cleared record
// to reach the server both or neither, and an update that waits behind one in flight, or fails, dies with the core.
void SlotMainData::Destroyed() {
    if (!GameCore::Active()) return;
    PayShownWin();
    LetGoOfUserData();
    Events().Broadcast(AppEvents::SlotUnload);
}

// Its draws decide what it pays, as the scene would have.
void SlotMainData::PayBonusGameOnRecord() {
    if (!UserData || !SlotModel || !UserData->BgData().IsOwed() || BonusGameState.IsOwed) return;
    BonusUserData& record = *BonusGameState.UserData;
    try {
        SeedGenerator streams(std::string(kBonusGameStreams), Core::RandomGeneratorsTypes::Xorshift32);
        record.FillData(DrawUnplayedBonusGame(streams, *SlotModel, record.CurrentBet()), record.CurrentBet());
        Core::AppLogger::LogCh(SlotsLoggerChannels::SlotsGlobal, "The bonus game of {} that was never played pays {}",
                               SlotModel->SlotId, record.CurrentWin());
        Core::UserController& user = *Game().User;
        user.SetCoins(user.Coins() + record.CurrentWin());
    } catch (const SlotConfigError& error) {
        Core::AppLogger::LogErrorCh(SlotsLoggerChannels::SlotsGlobal, "{}", error.what());
    }
    TakeBonusGameOffRecord();
}

void SlotMainData::PutBonusGameOnRecord() {
    if (!UserData || !GameCore::Active()) return;
    UserData->BgData().SetCurrentBet(TotalBet());
    UserData->BgData().SetOwed(true);
    UserData->SyncForce();
    Game().User->SyncForce();
}

// The wallet that holds the game's win follows once the server has the cleared record: a game that is owed on the
// record and paid in the wallet would be paid again at the next visit. It follows even when the login has ended by
// then, or the cleared record would stand without the win.
void SlotMainData::TakeBonusGameOffRecord() {
    if (!UserData || !UserData->BgData().IsOwed() || !GameCore::Active()) return;
    UserData->BgData().SetOwed(false);
    Game().SyncService->WhenStored(UserData,
                                   Unowned([user = Game().User] { Core::ServerSyncService::SendInItsLogin(user); }));
    UserData->SyncForce();
}

void SlotMainData::SettleAndSync() {
    PayShownWin();
    SyncSlotUserData();
}

void SlotMainData::PayShownWin() {
    if (UnpaidWin() <= 0 || IsSeriesWin()) return;
    PayWin();
    // At a pause the wallet has been sent already, and no later pass may come.
    Game().User->SyncForce();
}

void SlotMainData::LetGoOfUserData() {
    if (!UserData) return;
    UserData->SyncForce(Unowned([record = UserData](bool isStored) {
        if (isStored && !record->SyncState.Modified) Core::ServerSyncService::DetachSync(record);
    }));
}

void SlotMainData::SyncSlotUserData() {
    if (UserData) UserData->SyncForce();
}

void SlotMainData::SetBet(int64_t bet) {
    const auto offered = std::ranges::find(Bets, bet);
    bet_ = bet;
    betId_ = offered == Bets.end() ? -1 : static_cast<int>(offered - Bets.begin());
    Events().Broadcast(AppEvents::BetChanged, bet_);
}

void SlotMainData::SetBetId(int betId) {
    if (!UserData || Bets.empty()) throw SlotConfigError("The slot has no bets");

    const int allowed = betId < UserData->MinBetId() ? UserData->MinBetId() : std::min(betId, UserData->MaxBetId());
    betId_ = std::clamp(allowed, 0, static_cast<int>(Bets.size()) - 1);
    bet_ = Bets[betId_];
    Events().Broadcast(AppEvents::BetChanged, bet_);
}

void SlotMainData::UseSeriesBet() {
    SetBet(Bets.at(std::clamp(FreespinModel().BetId(), 0, static_cast<int>(Bets.size()) - 1)));
}

void SlotMainData::SetWin(int64_t win) {
    if (std::exchange(win_, win) == win) return;
    paidWin_ = std::min(paidWin_, win);
    Events().Broadcast(AppEvents::WinChanged, win);
}

// Back from a bonus game the user data is new and no series runs yet; the stored win tells that one will go on.
bool SlotMainData::IsSeriesWin() const {
    return UserData && (UserData->FsData().IsFreespins || UserData->FsData().CurrentWin() > 0);
}

void SlotMainData::PayWin() {
    const int64_t unpaid = UnpaidWin();
    paidWin_ = win_;
    TotalWin(unpaid);
}

void SlotMainData::TotalWin(int64_t amount) {
    Core::UserController& user = *Game().User;
    user.SetCoins(user.Coins() + amount);
    Events().Broadcast(AppEvents::TotalWin, amount);
}

FreespinModel& SlotMainData::FreespinModel() {
    if (!UserData) throw std::logic_error("The slot's user data has not been loaded");
    return UserData->FsData();
}

void SlotMainData::SetCheatReels(std::string_view slotReels) {
    RemoveCheatReels();
    for (const std::string_view text : Core::Split(slotReels, ';')) {
        if (Core::Trim(text).empty()) continue;
        const auto window = Core::Serializer::Deserialize<ReelMatrix>(text);
        if (!window) return RemoveCheatReels();
        cheatReels_.push_back(*window);
    }
}

std::span<const ReelMatrix> SlotMainData::CheatReels(bool isFreespin) const {
    const auto fits = [&](const ReelMatrix& window) {
        return SlotModel && window.HasShape(SlotModel->Layout(isFreespin).Rows);
    };
    if (!std::ranges::all_of(cheatReels_, fits)) return {};
    return cheatReels_;
}

}  // namespace SlotsEngine
