/*
 * Runs a two-button bonus game whose result is settled before the first press. At the start it
 * draws all cycles, credits the whole win and only then connects the buttons. A press turns the
 * current cycle into a sector, the subclass animates to it, and `OnEndBonusGameMechanic` shows the
 * totals and moves `Cycle` on or leaves. `IsBGPlaying` shuts out presses in between.
 */
#include "slots/view/bonus/BaseBonusGameController.h"

#include "core/GameCore.h"
#include "core/events/AppEvents.h"
#include "core/scenes/LoadScene.h"
#include "core/sound/SoundManager.h"
#include "core/timers/IDelayedCallService.h"
#include "engine/text/Text.h"
#include "engine/widgets/Button.h"
#include "server/account/UserController.h"
#include "slots/engine/SlotConstants.h"
#include "slots/engine/SlotMainData.h"
#include "slots/engine/data/SlotConfigError.h"
#include "util/log/AppLogger.h"
#include "util/text/StringUtils.h"

namespace SlotsEngine {
namespace {

using Core::Sound;
using Core::StringUtils::NumberOrBlank;

constexpr float kMusicFadeSeconds = 0.5f;

}  // namespace

BonusGameModel& BaseBonusGameController::BonusGameStatus() {
    return SlotMainData::Instance()->BonusGameState;
}

const BaseBonusBalance& BaseBonusGameController::BonusGameBalance() {
    return BonusGameStatus().Balance;
}

void BaseBonusGameController::Show(const Ref<Engine::Text>& field, const std::string& text) {
    if (field) field->SetText(text);
}

int64_t BaseBonusGameController::GetBonusGameValidBet() const {
    return SlotMainData::Instance()->TotalBet();
}

// The start

void BaseBonusGameController::OnStart() {
    Sounds.LoadSounds();
    Sound().DoMusicCrossFade("BG_Music", kMusicFadeSeconds, MusicVolume, 0);
    Init();
    BGEvents.Idle.Invoke();
    // After a failed draw the game is already being left, so its buttons are never connected.
    if (!DrawAndCreditWin()) return;
    MultSectors = FillMultFields(BonusGameBalance().Mult);

    BlueBTN->OnDown.Add(Bind(this, &BaseBonusGameController::ClickSoundBlue));
    RedBTN->OnDown.Add(Bind(this, &BaseBonusGameController::ClickSoundRed));
    BlueBTN->OnClick.Add(Bind(this, [this] { ClickedBGButton(BGcase::Blue); }));
    RedBTN->OnClick.Add(Bind(this, [this] { ClickedBGButton(BGcase::Red); }));
    Show(WinField, "Win: " + NumberOrBlank(GetTotalWin()));
    Show(MultField, "x" + NumberOrBlank(CurrentMult));
}

// Has to run before `PreCalculateWin`, which dereferences the generator made here.
void BaseBonusGameController::Init() {
    BGEvents.OnInit.Invoke();
    SeedGenerator.emplace(std::string(kBonusGameStreams), Core::RandomGeneratorsTypes::Xorshift32);
}

void BaseBonusGameController::PreCalculateWin() {
    BonusOutcome outcome = DrawWheelGame(*SeedGenerator, BonusGameBalance(), GetBonusGameValidBet());
    BonusGameStatus().UserData->FillData(outcome.WinMult, GetBonusGameValidBet());
    Cycles = std::move(outcome.Cycles);
    Cycle = 0;
}

// Catches only `SlotConfigError`; any other exception passes through with the game still owed. The
// debt is cleared after the draw has succeeded, and the coins are added before the game comes off
// the record.
bool BaseBonusGameController::DrawAndCreditWin() {
    try {
        PreCalculateWin();
    } catch (const SlotConfigError& error) {
        EndUnpaid(error);
        return false;
    }
    BonusGameModel& bonus = BonusGameStatus();
    bonus.IsOwed = false;
    Core::UserController& user = *Core::Game().User;
    user.SetCoins(user.Coins() + bonus.UserData->CurrentWin());
    SlotMainData::Instance()->TakeBonusGameOffRecord();
    return true;
}

void BaseBonusGameController::EndUnpaid(const SlotConfigError& error) {
    BonusGameStatus().IsOwed = false;
    SlotMainData::Instance()->TakeBonusGameOffRecord();
    Core::AppLogger::LogErrorCh(SlotsLoggerChannels::SlotsGlobal, "{}", error.what());
    // The qualified call skips a subclass's `EndBonusGame`, so no final panel appears for a game
    // that paid nothing.
    BaseBonusGameController::EndBonusGame();
}

// Reads every second entry, as neighbours share a multiplier. A table of 2, 2, 3, 3, 2, 2 gives 2
// the sectors 0, 1, 4, 5 and 3 the sectors 2, 3.
BaseBonusGameController::SectorMap BaseBonusGameController::FillMultFields(std::span<const int> multsArray) const {
    SectorMap sectors;
    for (int blue = 0; blue < std::ssize(multsArray); blue += 2) {
        std::vector<int>& ofMultiplier = sectors[multsArray[blue]];
        ofMultiplier.insert(ofMultiplier.end(), {blue, blue + 1});
    }
    return sectors;
}

// A cycle

void BaseBonusGameController::ClickSoundBlue() {
    Sound().PlaySfx("BG_ButtonBlue");
}

void BaseBonusGameController::ClickSoundRed() {
    Sound().PlaySfx("BG_ButtonRed");
}

void BaseBonusGameController::ClickedBGButton(BGcase bgCase) {
    if (IsBGPlaying) return;
    const BonusCycle& cycle = Cycles.at(Cycle);
    // A won cycle lands on the pressed colour and a lost one on the other: a lost cycle after a
    // Red press gives false == false, thus Blue.
    const bool landsOnBlue = cycle.IsWon == (bgCase == BGcase::Blue);
    // The first multiplier replaces the initial 1 instead of adding to it, so cycles of 2 and 3
    // show 2 and then 5.
    CurrentMult = Cycle == 0 ? cycle.Mult : CurrentMult + cycle.Mult;
    StartBGMechanic(MultSectors.at(cycle.Mult).at(landsOnBlue ? 0 : 1));
}

// An override should call this one too, since it is what closes the buttons while the cycle is
// shown.
void BaseBonusGameController::StartBGMechanic(int /*sector*/) {
    Sound().PlaySfx("BG_MechanicStart");
    BGEvents.OnStartMechanic.Invoke();
    IsBGPlaying = true;
}

void BaseBonusGameController::OnEndBonusGameMechanic() {
    AnnounceCycle();
    for (const auto& field : {WinField, WinFinalField}) Show(field, NumberOrBlank(GetTotalWin()));
    for (const auto& field : {MultField, MultFinalField}) Show(field, "x" + NumberOrBlank(CurrentMult));
    AdvanceCycle();
}

void BaseBonusGameController::AnnounceCycle() {
    // Copied into the delayed call because `AdvanceCycle` may have moved `Cycle` on, even past the
    // end, by the time it runs.
    const bool isWon = Cycles.at(Cycle).IsWon;
    (isWon ? BGEvents.OnWin : BGEvents.OnLoss).Invoke();
    Core::Timers().DelayedCall(Delay,
                               Bind(this, [this, isWon] { (isWon ? BGEvents.Idle : BGEvents.OnFinal).Invoke(); }));
}

void BaseBonusGameController::AdvanceCycle() {
    // A lost cycle ends the game without moving on; a won one ends it only if it was the last.
    if (!Cycles.at(Cycle).IsWon || ++Cycle == Cycles.size()) return EndBonusGame();
    // Not simply false: if the game is already being left, the buttons stay closed.
    IsBGPlaying = isLeaving_;
}

// The end

void BaseBonusGameController::EndBonusGame() {
    IsBGPlaying = true;
    // The old value tells whether this is a repeat, so the event and the scene change happen once.
    if (std::exchange(isLeaving_, true)) return;
    Core::Events().Broadcast(Core::AppEvents::BonusGameFinished);

    // The slot's data is gone if the game was opened without one, as a developer may.
    const SlotMainData& data = *SlotMainData::Instance();
    const bool isBackToSlot = data.SlotModel && !data.BonusGameState.IsSlotLeft;
    isBackToSlot ? Core::LoadScene::Slot(data.SlotModel->SlotId) : Core::LoadScene::Lobby();
}

void BaseBonusGameController::OnDestroy() {
    if (SlotMainData::Active()) BonusGameStatus().InBonus = false;
    Sounds.UnLoadSounds();
    Sounds.PauseSoundtrack();
}

}  // namespace SlotsEngine
