#pragma once

#include <cstdint>
#include <vector>

#include "engine/objects/Component.h"
#include "slots/view/bonus/BonusGameSounds.h"

namespace Engine {
class AnchoredRect;
class Text;
}  // namespace Engine

namespace SlotsEngine {

/// One entry of the wave schedule.
struct EnemyWaves {
    float timeToStart = 0;  // seconds of game time from the level's start
    Ref<SceneObject> wave;  // a template with a `Wave`; none for the schedule's end marker

    BOOST_DESCRIBE_CLASS(EnemyWaves, (), (timeToStart, wave), (), ())
};

/// The meteor shooter's level: it runs the wave schedule, counts the running win, and ends when the ship is destroyed
/// or the last entry's time comes. Its win is not drawn in advance; every hit and kill adds one reward to it.
///
/// The running win is never lost: a pause or the scene's end credits whatever of it has not been credited, and the
/// level's end credits only the rest. After the end the win stands still.
class LevelController final : public Engine::Component {
public:
    /// The total bet of the spin that won the game; `MaxMult` when the scene runs without a slot.
    int64_t GetBonusGameValidBet() const;
    int64_t GetTotalWin() const { return GetBonusGameValidBet(); }

    /// Adds one reward, until the level ends.
    void UpdateWinFiled();
    /// Ends the level: the final panel, the credit, the missions' notice and the way back. Only the first call acts.
    void EndBonusGame();
    /// Goes back to the slot, or to the lobby without one; once however often it is called.
    void ExitBonusGame();
    void HideTutorial();

    bool HasEnded() const { return IsFinalPopupShowed; }
    /// Of `winValue`, what the coins have received so far.
    int64_t Credited() const { return credited_; }

    std::vector<EnemyWaves> enemyWaves;
    bool IsFinalPopupShowed = false;
    Ref<SceneObject> powerUp;  // not read: power-ups come with the waves
    float timeForNewPowerup = 0;
    std::vector<Ref<SceneObject>> planets;
    float timeBetweenPlanets = 10;  // seconds
    float planetsSpeed = 0;
    Ref<Engine::Text> winField;
    /// The usual reward divisor, and the total bet when there is no slot.
    int64_t MaxMult = 50;
    Ref<Engine::Text> FinalWinField;
    Engine::Vec3 MoveFinalPoup{0};  // x and y: where the final panel and the tutorial go
    Ref<Engine::AnchoredRect> FinalPanel;
    int64_t rewardForEnemy = 1;
    int64_t winValue = 0;
    bool Snapping = false;
    float duration = 0.5f;  // seconds of the panel moves
    Ref<Engine::AnchoredRect> tutorial;
    float MusicVolume = 1;
    BonusGameSounds Sounds;

private:
    void OnStart() override;
    void OnPause(bool paused) override;
    void OnDestroy() override;

    void ShowWin();
    /// Pays what of `winValue` is not paid yet, so that any synchronisation of the wallet, which may already hold the
    /// stake, carries the win with it: a process that is killed loses neither alone.
    void PayRunningWin();
    /// Pays it and sends it to the server.
    void CreditRunningWin();
    void SetRewardForEnemy();

    Engine::Routine CreateEnemyWave(float delay, Ref<SceneObject> wave, bool isLastWave);
    Engine::Routine PlanetsCreation();
    Engine::Routine HideTutorialLater();

    std::vector<Ref<SceneObject>> planetsList_;
    bool playerIsInstanceNotNull_ = false;
    bool isLeaving_ = false;
    int64_t credited_ = 0;

    BOOST_DESCRIBE_CLASS(LevelController, (Engine::Component),
                         (enemyWaves, IsFinalPopupShowed, powerUp, timeForNewPowerup, planets, timeBetweenPlanets,
                          planetsSpeed, winField, MaxMult, FinalWinField, MoveFinalPoup, FinalPanel, rewardForEnemy,
                          winValue, Snapping, duration, tutorial, MusicVolume, Sounds),
                         (), ())
};

}  // namespace SlotsEngine
