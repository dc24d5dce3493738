#include "slots/view/bonus/meteor/LevelController.h"

#include "core/GameCore.h"
#include "core/events/AppEvents.h"
#include "core/scenes/LoadScene.h"
#include "core/sound/SoundManager.h"
#include "core/timers/IDelayedCallService.h"
#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "engine/reflect/Instantiate.h"
#include "engine/text/Text.h"
#include "engine/widgets/AnchoredRect.h"
#include "server/account/UserController.h"
#include "slots/engine/SlotConstants.h"
#include "slots/engine/SlotMainData.h"
#include "slots/view/bonus/meteor/Player.h"
#include "slots/view/bonus/meteor/Scenery.h"
#include "slots/view/bonus/meteor/Wave.h"
#include "util/log/AppLogger.h"
#include "util/text/StringUtils.h"

namespace SlotsEngine {
namespace {

using Core::Sound;
using Core::StringUtils::NumberOrBlank;

constexpr float kMusicFadeSeconds = 0.5f;
constexpr double kTutorialSeconds = 2;
constexpr double kFirstPlanetSeconds = 10;
constexpr float kLeaveDelaySeconds = 2;

bool HasSlot() {
    return SlotMainData::Active() && SlotMainData::Instance()->SlotModel;
}

}  // namespace

int64_t LevelController::GetBonusGameValidBet() const {
    return HasSlot() ? SlotMainData::Instance()->TotalBet() : MaxMult;
}

// The start

void LevelController::OnStart() {
    // A relogin ends the core before the scene: the level must go first, while it can still credit its win.
    if (Core::GameCore::Active()) Core::Game().DestroyWithCore(&Object());
    playerIsInstanceNotNull_ = static_cast<bool>(Player::Instance());
    Sounds.LoadSounds();
    Sound().DoMusicCrossFade("BG_Music", kMusicFadeSeconds, MusicVolume, 0);
    if (tutorial) {
        tutorial->Object().SetActive(true);
        StartRoutine(HideTutorialLater());
    }

    winValue = GetBonusGameValidBet() * rewardForEnemy;
    ShowWin();
    // The running win's numerals, and the final panel's letters, are painted while the tutorial shows and the level
    // plays, so that neither a hit nor the frame which opens the panel paints any.
    if (winField) winField->PaintAhead();
    if (FinalPanel) {
        for (const Ref<Engine::Text>& label :
             FinalPanel->Object().FindAllInChildren<Engine::Text>(Engine::Search::IncludeInactive))
            label->PaintAhead();
    }
    // From here the level pays its own win, hit by hit.
    if (HasSlot()) SlotMainData::Instance()->BonusGameState.IsOwed = false;
    PayRunningWin();
    if (HasSlot()) SlotMainData::Instance()->TakeBonusGameOffRecord();

    for (size_t i = 0; i < enemyWaves.size(); ++i) {
        const EnemyWaves& entry = enemyWaves[i];
        StartRoutine(CreateEnemyWave(entry.timeToStart, entry.wave, i + 1 == enemyWaves.size()));
    }
    if (!enemyWaves.empty()) SetRewardForEnemy();
    StartRoutine(PlanetsCreation());
}

void LevelController::SetRewardForEnemy() {
    // A `Wave` on the level itself makes the reward a share of all its waves' enemies; otherwise of `MaxMult`.
    const auto own = Object().Find<Wave>();
    const int64_t divisor = own ? static_cast<int64_t>(own->count) * std::ssize(enemyWaves) : MaxMult;
    if (divisor <= 0) {
        Core::AppLogger::LogErrorCh(SlotsLoggerChannels::SlotsGlobal,
                                    "The meteor level's reward divisor is {}: the reward stays {}", divisor,
                                    rewardForEnemy);
        return;
    }
    rewardForEnemy = GetTotalWin() / divisor;
}

Engine::Routine LevelController::CreateEnemyWave(float delay, Ref<SceneObject> wave, bool isLastWave) {
    if (delay != 0) co_await Engine::Seconds(delay);
    if (playerIsInstanceNotNull_ && wave) Engine::Instantiate(wave);
    if (isLastWave) EndBonusGame();
}

Engine::Routine LevelController::PlanetsCreation() {
    if (planets.empty()) co_return;
    planetsList_ = planets;
    co_await Engine::Seconds(kFirstPlanetSeconds);
    while (true) {
        const int index = Engine::Random::Range(0, static_cast<int>(planetsList_.size()));
        const auto planet = Engine::Instantiate(planetsList_.at(index));
        planetsList_.erase(planetsList_.begin() + index);
        if (planetsList_.empty()) planetsList_ = planets;
        if (const auto mover = planet->Find<DirectMoving>()) mover->speed = planetsSpeed;
        co_await Engine::Seconds(std::max(timeBetweenPlanets, Engine::Clock::DeltaTime()));
    }
}

Engine::Routine LevelController::HideTutorialLater() {
    co_await Engine::Seconds(kTutorialSeconds);
    HideTutorial();
}

void LevelController::HideTutorial() {
    if (!tutorial) return;
    tutorial->MoveTo(Engine::Vec2(MoveFinalPoup), duration).SetSnapping(Snapping).SetEase(Engine::Ease::InOutBack);
    // Off at once, so the move is never seen: the tutorial has always simply vanished after its two seconds.
    tutorial->Object().SetActive(false);
}

// The win

void LevelController::UpdateWinFiled() {
    if (HasEnded()) return;
    winValue += rewardForEnemy;
    ShowWin();
    PayRunningWin();
}

void LevelController::ShowWin() {
    const std::string text = NumberOrBlank(winValue);
    if (winField) winField->SetText(text);
    if (FinalWinField) {
        FinalWinField->SetText(text);
        // At the size that the win's digits take now, which a longer win may shrink.
        FinalWinField->PaintAhead();
    }
}

void LevelController::PayRunningWin() {
    if (!Core::GameCore::Active() || !Core::Game().User) return;
    const int64_t unpaid = winValue - credited_;
    if (unpaid <= 0) return;
    credited_ = winValue;
    Core::UserController& user = *Core::Game().User;
    user.SetCoins(user.Coins() + unpaid);
}

void LevelController::CreditRunningWin() {
    if (!Core::GameCore::Active() || !Core::Game().User) return;
    PayRunningWin();
    Core::UserController& user = *Core::Game().User;
    user.SyncForce();
    if (HasSlot()) {
        SlotMainData& data = *SlotMainData::Instance();
        data.BonusGameState.UserData->SetCurrentWin(winValue);
        data.SyncSlotUserData();
    }
}

// The end

void LevelController::EndBonusGame() {
    if (std::exchange(IsFinalPopupShowed, true)) return;
    ShowWin();
    if (FinalPanel) {
        FinalPanel->Object().SetActive(true);
        FinalPanel->MoveTo(Engine::Vec2(MoveFinalPoup), duration).SetSnapping(Snapping).SetEase(Engine::Ease::OutBack);
    }
    Sound().PlaySfx("BG_FinalPopupAppear");
    if (!Core::GameCore::Active()) return;

    CreditRunningWin();
    Core::Timers().DelayedCall(kLeaveDelaySeconds, Bind(this, &LevelController::ExitBonusGame));
    // The missions count this game's win from the bonus data.
    if (HasSlot()) SlotMainData::Instance()->BonusGameState.UserData->SetCurrentWin(winValue);
    Core::Events().Broadcast(Core::AppEvents::BonusGameFinished);
}

void LevelController::ExitBonusGame() {
    if (std::exchange(isLeaving_, true)) return;
    HasSlot() ? Core::LoadScene::Slot(SlotMainData::Instance()->SlotModel->SlotId) : Core::LoadScene::Lobby();
}

void LevelController::OnPause(bool paused) {
    if (paused) CreditRunningWin();
}

void LevelController::OnDestroy() {
    CreditRunningWin();
    if (SlotMainData::Active()) SlotMainData::Instance()->BonusGameState.InBonus = false;
    Sounds.UnLoadSounds();
    Sounds.PauseSoundtrack();
}

}  // namespace SlotsEngine
