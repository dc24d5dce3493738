#include <numeric>

#include <gmock/gmock.h>

#include "core/GameCore.h"
#include "core/events/AppEvents.h"
#include "core/events/EventManager.h"
#include "core/scenes/LoadScene.h"
#include "engine/base/Clock.h"
#include "engine/device/Http.h"
#include "engine/objects/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/reflect/Instantiate.h"
#include "engine/text/Text.h"
#include "server/account/UserController.h"
#include "slot-sim/Simulator.h"
#include "slots/view/bonus/meteor/Enemy.h"
#include "slots/view/bonus/meteor/FollowThePath.h"
#include "slots/view/bonus/meteor/LevelController.h"
#include "slots/view/bonus/meteor/Player.h"
#include "slots/view/bonus/meteor/PlayerShooting.h"
#include "slots/view/bonus/meteor/Projectile.h"
#include "slots/view/bonus/meteor/Scenery.h"
#include "slots/view/bonus/meteor/Wave.h"
#include "support/Bookkeeper.h"
#include "support/Diary.h"
#include "support/MeteorPilot.h"
#include "support/SlotFixture.h"

namespace {

using namespace SlotsEngine;
using Engine::Vec2;
using Engine::Vec3;

// Pure rules, on the engine alone

Ref<SceneObject> Template(std::string name, std::string_view tag, Vec2 size = Vec2(20)) {
    auto object = SceneObject::CreateDetached(std::move(name));
    object->SetTag(std::string(tag));
    object->Add<Engine::BoxCollider>()->SetSize(size);
    return object;
}

class MeteorRules : public Testing::EngineFixture {};

TEST_F(MeteorRules, APathIsASmoothCurveThroughItsPoints) {
    const std::vector<Vec3> path{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}};
    const auto points = CreatePoints(path);
    ASSERT_EQ(points.size(), 5u);
    EXPECT_EQ(points.front(), Vec3(-10, 0, 0));
    EXPECT_EQ(points.back(), Vec3(10, 20, 0));

    for (const auto& [t, expected] : {std::pair(0.0f, Vec3(0, 0, 0)),
                                      {0.25f, Vec3(5.625f, -0.625f, 0)},
                                      {0.5f, Vec3(10, 0, 0)},
                                      {0.75f, Vec3(10.625f, 4.375f, 0)},
                                      {1.0f, Vec3(10, 10, 0)}}) {
        EXPECT_LT(glm::distance(Interpolate(points, t), expected), 1e-4f) << "t " << t;
    }

    // A closed path turns through its start as smoothly as anywhere else.
    const std::vector<Vec3> ring{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 0, 0}};
    const auto closed = CreatePoints(ring);
    EXPECT_EQ(closed.front(), ring[2]);
    EXPECT_EQ(closed.back(), ring[1]);
    const Vec3 before = Interpolate(closed, 1) - Interpolate(closed, 0.999f);
    const Vec3 after = Interpolate(closed, 0.001f) - Interpolate(closed, 0);
    EXPECT_LT(glm::distance(glm::normalize(before), glm::normalize(after)), 0.05f) << "no corner";
}

TEST_F(MeteorRules, AnEnemyFliesItsPathInItsTimeAndGoesAtTheEndUnlessItLoops) {
    std::vector<Ref<SceneObject>> points;
    for (const Vec2 at : {Vec2(0, 500), Vec2(300, 0), Vec2(0, -500)}) {
        points.push_back(SceneObject::Create("point"));
        points.back()->SetLocalPosition(at);
    }
    for (const bool loop : {false, true}) {
        const auto flier = SceneObject::Create("flier")->Add<FollowThePath>();
        flier->path = points;
        flier->speed = 10;
        flier->loop = loop;
        flier->rotationByPath = true;
        flier->SetPath();
        EXPECT_EQ(flier->Object().Position(), Vec3(0, 500, 0));
        RunFor(5);
        // Flying down and away from the right, its nose (down its -y axis) leads.
        const Vec3 nose = flier->Object().ToWorld({0, -1, 0}) - flier->Object().Position();
        EXPECT_LT(nose.y, -0.5f);
        RunFor(4.99);
        EXPECT_TRUE(flier);
        RunFor(0.05);
        EXPECT_EQ(static_cast<bool>(flier), loop) << (loop ? "a looping enemy" : "an enemy") << " after 10 s";
        if (loop) flier->Object().Destroy();
    }
}

TEST_F(MeteorRules, ABackgroundTileBelowItsSizeJumpsUpByTwiceIt) {
    const auto tile = SceneObject::Create("tile");
    tile->Add<RepeatingBackground>()->verticalSize = 10;
    tile->Add<DirectMoving>()->speed = 0;
    tile->SetLocalPosition(Vec2(3, -10));
    Step();
    EXPECT_EQ(tile->Position(), Vec3(3, -10, 0));
    tile->SetLocalPosition(Vec2(3, -10.5f));
    Step();
    EXPECT_EQ(tile->Position(), Vec3(3, 9.5f, 0));

    tile->Find<DirectMoving>()->speed = -60;
    tile->SetLocalAngle(180);  // its own y axis points down: it drifts up
    Step();
    EXPECT_NEAR(tile->Position().y, 10.5f, 1e-4f);
}

/// A ship with its three guns apart, and a bullet whose clones the test can count. The guns are heard, so the game
/// is there.
class Guns : public Testing::LobbyFixture {
protected:
    void SetUp() override {
        LobbyFixture::SetUp();
        Ship = SceneObject::Create("Ship");
        Ship->SetLocalPosition(Vec2(0, -300));
        Shooting = Ship->Add<PlayerShooting>();
        for (const auto& [gun, x] : {std::pair(&SlotsEngine::Guns::leftGun, -30.0f),
                                     {&SlotsEngine::Guns::centralGun, 0.0f},
                                     {&SlotsEngine::Guns::rightGun, 30.0f}}) {
            Shooting->guns.*gun = SceneObject::Create("Gun", Ship);
            (Shooting->guns.*gun)->SetLocalPosition(Vec2(x, 40));
        }
        Shooting->projectileObject = Template("Lazer", "Projectile");
        Shooting->shootingIsActive = false;
        Step();
    }

    /// The bullets in the scene, as (x offset of the gun, angle), and takes them away.
    std::vector<std::pair<float, float>> TakeShots() {
        std::vector<std::pair<float, float>> shots;
        for (const auto& shot : Engine::FindAllInScene<Engine::BoxCollider>()) {
            shots.emplace_back(shot->Object().Position().x, shot->Object().LocalAngle());
            shot->Object().DestroyNow();
        }
        return shots;
    }

    Ref<SceneObject> Ship;
    Ref<PlayerShooting> Shooting;
};

TEST_F(Guns, AVolleyHasTheBulletsOfItsWeaponPower) {
    using Shots = std::vector<std::pair<float, float>>;
    const std::pair<int, Shots> volleys[] = {
        {0, {}},
        {1, {{0, 0}}},
        {2, {{30, 0}, {-30, 0}}},
        {3, {{0, 0}, {30, -5}, {-30, 5}}},
        {4, {{0, 0}, {30, -5}, {-30, 5}, {-30, 15}, {30, -15}}},
        {5, {}},
    };
    for (const auto& [power, expected] : volleys) {
        Shooting->weaponPower = power;
        Shooting->MakeAShot();
        EXPECT_EQ(TakeShots(), expected) << "weapon power " << power;
    }
}

TEST_F(Guns, FireAVolleyEveryReciprocalOfTheFireRate) {
    Shooting->fireRate = 2;
    Shooting->shootingIsActive = true;
    std::vector<double> times;
    while (times.size() < 5) {
        Step();
        if (!TakeShots().empty()) times.push_back(Engine::Clock::GameTime());
    }
    for (size_t i = 1; i < times.size(); ++i) EXPECT_NEAR(times[i] - times[i - 1], 0.5, 1e-6);
}

TEST_F(Guns, ANonPositiveFireRateIsRefused) {
    for (const float rate : {0.0f, -1.0f}) {
        Log.ExpectError(fmt::format("A fire rate of {} fires nothing", rate));
        const auto ship = SceneObject::Create("Other");
        const auto shooting = ship->Add<PlayerShooting>();
        shooting->projectileObject = Shooting->projectileObject;
        shooting->guns.centralGun = ship;
        shooting->fireRate = rate;
        RunFor(1);
        EXPECT_THAT(TakeShots(), testing::IsEmpty());
        ship->DestroyNow();
    }
}

// The level and its money, in a slot's scene

/// A level at a total bet of 1,000 on the Service station's slot, built in its scene: the ship at the bottom, its
/// bullets and the enemies' made on demand.
class Meteor : public Testing::SlotFixture {
protected:
    static constexpr int64_t kTotalBet = 1000;

    void SetUp() override {
        SlotFixture::SetUp();
        OpenSlot("2_Service");
        ASSERT_TRUE(WaitForRest());
        ASSERT_EQ(kTotalBet % Data().Lines, 0);
        Data().SetBet(kTotalBet / Data().Lines);
        Ledger = Coins();
        Core::Events().AddListener(Core::AppEvents::BonusGameFinished, Unowned([this] { ++Finishes; }));
    }

    /// With an empty end marker at `endsAt`.
    Ref<LevelController> MakeLevel(float endsAt = 100) {
        const auto level = SceneObject::Create("Level")->Add<LevelController>();
        level->winField = SceneObject::Create("Win", &level->Object())->Add<Engine::Text>();
        level->FinalWinField = SceneObject::Create("FinalWin", &level->Object())->Add<Engine::Text>();
        level->enemyWaves.push_back({.timeToStart = endsAt, .wave = nullptr});
        return level;
    }

    Ref<SceneObject> MakeShip(int health = 1) {
        const auto ship = Engine::Instantiate(Template("Ship", MeteorTags::Player));
        ship->SetLocalPosition(Vec2(960, 200));
        ship->Add<Player>()->Health = health;
        ship->Find<Player>()->destructionFX = Template("Explosion", "Effect", Vec2(1));
        return ship;
    }

    Ref<Enemy> MakeEnemy(int health, Vec2 at = {960, 800}) {
        const auto object = Engine::Instantiate(Template("Enemy", MeteorTags::Enemy));
        object->SetLocalPosition(at);
        const auto enemy = object->Add<Enemy>();
        enemy->health = health;
        return enemy;
    }

    Ref<BossEnemy> MakeBoss(Vec2 at = {960, 800}) {
        const auto object = Engine::Instantiate(Template("Boss", MeteorTags::Enemy, Vec2(200)));
        object->SetLocalPosition(at);
        const auto boss = object->Add<BossEnemy>();
        boss->health = 5;
        return boss;
    }

    /// Bullets at `at`, all in this frame.
    void Fire(Vec2 at, int count = 1, bool enemyBullet = false, int damage = 1) {
        for (int i = 0; i < count; ++i) {
            const auto bullet = Engine::Instantiate(Template("Bullet", MeteorTags::Projectile, Vec2(8)));
            bullet->SetLocalPosition(at);
            const auto projectile = bullet->Add<Projectile>();
            projectile->enemyBullet = enemyBullet;
            projectile->damage = damage;
        }
    }

    int Explosions() const {
        int count = 0;
        for (const auto& object : Engine::Service<Engine::World>().Root().Children())
            count += object->Name() == "Explosion(Clone)";
        return count;
    }

    int Finishes = 0;
};

TEST_F(Meteor, StartsAtOneTotalBetAndEachRewardAddsAFiftiethOfIt) {
    const auto level = MakeLevel();
    Step();
    EXPECT_EQ(level->winField->Content(), "1,000");
    EXPECT_EQ(level->rewardForEnemy, 20);
    level->UpdateWinFiled();
    level->UpdateWinFiled();
    EXPECT_EQ(level->winField->Content(), "1,040");
    EXPECT_EQ(level->FinalWinField->Content(), "1,040");
    EXPECT_EQ(Coins(), Ledger + 1'040) << "the win is paid as it grows, so that a kill loses none of it";
}

TEST_F(Meteor, AReplacedDivisorOrATinyBetShapesTheReward) {
    struct Case {
        int64_t Bet;  // on one line
        int64_t MaxMult;
        int64_t Reward;
    };
    for (const Case& each : {Case{1, 50, 0}, {kTotalBet / Data().Lines, 20, 50}, {kTotalBet / Data().Lines, 0, 1}}) {
        Data().SetBet(each.Bet);
        if (each.MaxMult == 0) Log.ExpectError("reward divisor is 0: the reward stays 1");
        const auto level = MakeLevel();
        level->MaxMult = each.MaxMult;
        Step();
        EXPECT_EQ(level->rewardForEnemy, each.Reward) << "bet " << each.Bet << ", divisor " << each.MaxMult;
        level->Object().DestroyNow();
    }
}

TEST_F(Meteor, AnEnemyOfHealthThreePaysFourRewardsAndNothingOnceDestroyed) {
    const auto level = MakeLevel();
    MakeShip();
    const auto enemy = MakeEnemy(3);
    Step();
    for (int hit = 1; hit <= 3; ++hit) {
        Fire({960, 800});
        Step(2);
    }
    EXPECT_FALSE(enemy);
    EXPECT_EQ(level->winValue, kTotalBet + 4 * 20);

    // Two bullets in one step: the second finds the enemy gone.
    MakeEnemy(1);
    Step();
    Fire({960, 800}, 2);
    Step(3);
    EXPECT_EQ(level->winValue, kTotalBet + 6 * 20);
}

TEST_F(Meteor, EveryBulletThatTouchesTheBossPaysTwoRewardsAndLeavesItWhole) {
    const auto level = MakeLevel();
    MakeShip();
    const auto boss = MakeBoss();
    Step();
    Fire({960, 800}, 3);
    Step(2);
    EXPECT_TRUE(boss);
    EXPECT_EQ(boss->health, 5);
    EXPECT_EQ(level->winValue, kTotalBet + 3 * 2 * 20);
}

TEST_F(Meteor, EnemyBulletsPassThroughEnemiesAndARammingEnemyHurtsTheShipAndStays) {
    MakeLevel();
    const auto ship = MakeShip(3);
    const auto enemy = MakeEnemy(1);
    Step();
    Fire({960, 800}, 1, true);
    Step(2);
    EXPECT_TRUE(enemy);

    enemy->Projectile = Template("Shot", MeteorTags::Projectile);
    enemy->Projectile->Add<Projectile>()->damage = 2;
    enemy->Object().SetLocalPosition(ship->LocalPosition());
    Step(2);
    EXPECT_TRUE(enemy);
    EXPECT_EQ(ship->Find<Player>()->Health, 1);
}

TEST_F(Meteor, TheShipIsDestroyedOnceAndTheEndComesOnceThoughDeathAndTheTimerMeet) {
    Data().BonusGameState.InBonus = true;
    const auto level = MakeLevel(1);
    const auto ship = MakeShip();
    Step();
    level->UpdateWinFiled();
    RunFor(0.9);
    Fire({960, 200}, 2, true);  // two hits in one step
    Step(2);
    EXPECT_FALSE(ship);
    EXPECT_EQ(Explosions(), 1);
    EXPECT_TRUE(level->HasEnded());
    EXPECT_EQ(Coins(), Ledger += kTotalBet + 20);

    RunFor(0.5);  // the last entry's time comes
    EXPECT_EQ(Finishes, 1);
    EXPECT_EQ(Coins(), Ledger);
    level->UpdateWinFiled();
    EXPECT_EQ(level->winField->Content(), "1,020") << "the win stands still after the end";

    RunFor(2);
    EXPECT_EQ(Finishes, 1);
    level->Object().DestroyNow();
    EXPECT_FALSE(Data().BonusGameState.InBonus) << "cleared as the level goes";
    EXPECT_EQ(Coins(), Ledger);
}

TEST_F(Meteor, TheFinalWinIsWrittenAtTheEndEvenWithoutAHit) {
    const auto level = MakeLevel(1);
    level->FinalWinField->SetText("stale");
    MakeShip();
    RunFor(1.1);
    EXPECT_EQ(level->FinalWinField->Content(), "1,000");
    EXPECT_EQ(Data().BonusGameState.UserData->CurrentWin(), kTotalBet) << "what the missions count";
    WaitForSlot("2_Service");
    EXPECT_EQ(Coins(), Ledger += kTotalBet);
}

TEST_F(Meteor, APauseCreditsTheRunningWinAndTheEndPaysOnlyTheRest) {
    const auto level = MakeLevel(5);
    MakeShip();
    Step();
    level->UpdateWinFiled();
    Runtime().SetPaused(true);
    Step();
    Runtime().SetPaused(false);
    EXPECT_EQ(Coins(), Ledger += kTotalBet + 20);
    EXPECT_TRUE(WaitUntil([&] { return StoredCoins() == Ledger; }, 5)) << "sent at the pause";

    level->UpdateWinFiled();
    RunFor(5);
    EXPECT_EQ(Coins(), Ledger += 20);
    WaitForSlot("2_Service");
    EXPECT_EQ(Coins(), Ledger);
}

TEST_F(Meteor, ClosingMidLevelCreditsTheRunningWinOnceAcrossTheRestart) {
    const auto level = MakeLevel();
    MakeShip();
    Step();
    level->UpdateWinFiled();
    Ledger += kTotalBet + 20;
    RestartGame();
    EXPECT_EQ(Coins(), Ledger);
    EXPECT_EQ(StoredCoins(), Ledger);
}

TEST_F(Meteor, AWaveThatCannotBeFlownIsSkippedAndTheRestOfTheLevelGoesOn) {
    const auto level = MakeLevel(3);
    MakeShip();
    const auto enemy = Template("Enemy", MeteorTags::Enemy);
    enemy->Add<Enemy>()->health = 1;
    enemy->Add<FollowThePath>();
    const auto waveOf = [&](int points) {
        const auto wave = SceneObject::CreateDetached(fmt::format("Wave{}", points));
        const auto plan = wave->Add<Wave>();
        plan->enemy = enemy;
        plan->count = 2;
        plan->timeBetween = 0.1f;
        plan->shooting.shotChance = 100;
        for (int i = 0; i < points; ++i) {
            plan->pathPoints.push_back(SceneObject::Create("point"));
            plan->pathPoints.back()->SetLocalPosition(Vec2(960 + 100 * i, 900));
        }
        return wave;
    };
    level->enemyWaves.insert(level->enemyWaves.begin(),
                             {{.timeToStart = 0.5f, .wave = waveOf(1)}, {.timeToStart = 1, .wave = waveOf(2)}});
    Log.ExpectError("The wave Wave1(Clone) has an enemy and 1 path points: skipped");
    Log.AllowError("have no bullet: they fly without firing");
    RunFor(1.5);
    EXPECT_EQ(Engine::FindAllInScene<Enemy>().size(), 2u);
    EXPECT_EQ(level->rewardForEnemy, 20);
}

TEST_F(Meteor, ObjectsLeavingThePlayAreaOrNeverInItAreRemovedButNotShipsOrEnemies) {
    MakeLevel();
    const auto area = SceneObject::Create("Boundary");
    area->SetLocalPosition(Vec2(960, 540));
    area->Add<Engine::BoxCollider>();
    const auto boundary = area->Add<Boundary>();
    boundary->outsideSeconds = 2;
    const auto ship = MakeShip();
    const auto enemy = MakeEnemy(1);
    Fire({960, 540});
    const auto leaving = Engine::FindAllInScene<Projectile>().front();
    Step();

    leaving->Object().SetLocalPosition(Vec2(960, 5000));
    ship->SetLocalPosition(Vec2(960, 5000));
    enemy->Object().SetLocalPosition(Vec2(-5000, 0));
    Step();
    EXPECT_FALSE(leaving);

    const auto planet = Engine::Instantiate(Template("Planet", MeteorTags::Planet));
    planet->SetLocalPosition(Vec2(960, 3000));
    RunFor(1.9);
    EXPECT_TRUE(planet) << "still on its way in";
    RunFor(0.2);
    EXPECT_FALSE(planet);
    EXPECT_TRUE(ship);
    EXPECT_TRUE(enemy);
}

TEST_F(Meteor, PlanetsDriftByEachOncePerPassAndAnEmptyListMakesNone) {
    const auto level = MakeLevel();
    level->timeBetweenPlanets = 1;
    level->planetsSpeed = -300;
    for (const char* name : {"Ice", "Ember", "Moss"}) {
        level->planets.push_back(Template(name, MeteorTags::Planet));
        level->planets.back()->Add<DirectMoving>();
    }
    RunFor(10 + 2.5);
    std::vector<std::string> names;
    for (const auto& mover : Engine::FindAllInScene<DirectMoving>()) {
        names.push_back(mover->Object().Name());
        EXPECT_EQ(mover->speed, -300);
    }
    EXPECT_THAT(names, testing::UnorderedElementsAre("Ice(Clone)", "Ember(Clone)", "Moss(Clone)"));

    level->Object().DestroyNow();
    MakeLevel();
    RunFor(12);
    EXPECT_EQ(Engine::FindAllInScene<DirectMoving>().size(), 3u);
}

// The shipped scene

/// The shooter's scene on its own, flown by a pilot that holds the finger down and drags the ship under enemies and
/// power-ups while it edges away from falling shots.
class MeteorScene : public Testing::LobbyFixture {
protected:
    void Enter() {
        Core::LoadScene::BonusGame("5_Meteor");
        ASSERT_TRUE(WaitForScene("BG_5_Meteor"));
        Level = Engine::FindInScene<LevelController>();
        ASSERT_TRUE(Level);
    }

    /// Steps `seconds`, steering all the while.
    void Fly(double seconds) {
        const double until = Engine::Clock::GameTime() + seconds;
        while (Engine::Clock::GameTime() < until && !HasFailure()) {
            Pilot.Steer();
            Step();
            if (Books) Books->Follow();
        }
    }

    Ref<LevelController> Level;
    Testing::Diary Diary;
    std::unique_ptr<Testing::Bookkeeper> Books;
    Testing::MeteorPilot Pilot{[this](Engine::InputEvent event) { Send(event); }};
};

TEST_F(MeteorScene, IsFlownByHoldingAndDraggingToItsEndAndLeadsToTheLobbyWithoutASlot) {
    Books = std::make_unique<Testing::Bookkeeper>(Server, Diary);
    Books->Follow();
    Enter();
    Step();
    const int64_t coins = Core::Game().User->Coins() - Level->Credited();  // it pays its first win as it starts
    Fly(14);
    EXPECT_GT(Level->winValue, Level->MaxMult) << "the pilot hits something";
    for (double flown = 0; !Level->HasEnded() && flown < 60; flown += 0.5) Fly(0.5);
    ASSERT_TRUE(Level->HasEnded());
    Pilot.Release();
    RunFor(1);
    EXPECT_EQ(Core::Game().User->Coins(), coins + Level->winValue);
    EXPECT_TRUE(WaitForScene("Lobby"));
    Books->Follow();
    // Paid hit by hit, so that a killed process loses neither the stake nor the win alone; the books hold the sum.
    EXPECT_GT(Diary.Times("shooter credited"), 1);
    EXPECT_TRUE(
        WaitUntil([&] { return Server.Stored(Testing::SlotFixture::UserId()).at("Coins") == Books->Coins(); }, 5));
}

/// The pilot's average win, in total bets, over many plays; the slot simulator counts the shooter as worth this.
/// `ORBIREEL_METEOR_PLAYS` sets how many (8).
TEST_F(MeteorScene, ThePilotWinsOnAverageWhatTheSimulatorCountsForTheShooter) {
    const int count = Testing::NumberFromEnvironment("ORBIREEL_METEOR_PLAYS", 8);
    std::vector<double> wins;
    for (int play = 0; play < count && !HasFailure(); ++play) {
        Enter();
        for (double flown = 0; !Level->HasEnded() && flown < 60; flown += 0.5) Fly(0.5);
        Pilot.Release();
        wins.push_back(static_cast<double>(Level->winValue) / static_cast<double>(Level->GetBonusGameValidBet()));
        ASSERT_TRUE(WaitForScene("Lobby"));
    }
    const double mean = std::accumulate(wins.begin(), wins.end(), 0.0) / static_cast<double>(wins.size());
    double squares = 0;
    for (const double win : wins) squares += (win - mean) * (win - mean);
    const double error = std::sqrt(squares / static_cast<double>(wins.size() - 1) / static_cast<double>(wins.size()));
    std::cout << fmt::format("{} plays: {:.3f} total bets on average, standard error {:.3f}\n", wins.size(), mean,
                             error);
    EXPECT_NEAR(mean, SlotSim::kShooterAverageWin, 4 * error + 0.05);
}

TEST_F(MeteorScene, AReloginMidLevelCreditsTheRunningWinFirst) {
    Enter();
    const int64_t coins = Core::Game().User->Coins() - Level->Credited();
    Fly(8);
    const int64_t win = Level->winValue;
    ASSERT_FALSE(Level->HasEnded());
    Core::LoadScene::ReloadLobby();
    ASSERT_TRUE(WaitForScene("Lobby"));
    EXPECT_EQ(Core::Game().User->Coins(), coins + win);
    EXPECT_EQ(Server.Stored(Testing::SlotFixture::UserId()).at("Coins"), coins + win);
}

TEST_F(MeteorScene, AnAccountChangeMidLevelSendsTheRunningWinToTheAccountItWasWonOnOnce) {
    const std::string other = Server.NewAccount({{"Coins", 222}});
    const std::function<void()> changes[] = {
        [&] { Core::Game().User->ChangeId(other); },
        // The social sign-in's choice: synchronisation is off from the link until the choice.
        [&] {
            Core::Game().User->SyncState.EnableSync = false;
            Core::Game().User->ChangeId(other);
        },
        // With an update of the account on its way, which the credit's must follow.
        [&] {
            Core::Game().User->SyncForce();
            Core::Game().User->ChangeId(other);
        },
    };
    for (const auto& change : changes) {
        const std::string player = Server.NewAccount({{"Coins", 5000}});
        Core::Game().User->ChangeId(player);
        ASSERT_TRUE(WaitForScene("Lobby"));
        Enter();
        Fly(8);
        const int64_t win = Level->winValue;
        ASSERT_FALSE(Level->HasEnded());
        change();
        ASSERT_TRUE(WaitForScene("Lobby"));
        RunFor(2);
        EXPECT_EQ(Testing::SlotFixture::UserId(), other);
        EXPECT_EQ(Core::Game().User->Coins(), 222);
        EXPECT_EQ(Server.Stored(player).at("Coins"), 5000 + win);
        EXPECT_EQ(Server.Stored(other).at("Coins"), 222);
    }
}

// On a slow network the wallet's update may still be on its way as the login ends: the credit's follows it, ahead of
// the next login, rather than dying with the core that was to send it.
TEST_F(MeteorScene, ALoginThatEndsWhileTheWalletIsOnItsWaySendsTheRunningWinToTheAccountItWasWonOn) {
    Engine::Http& http = Engine::Service<Engine::Http>();
    const std::string other = Server.NewAccount({{"Coins", 222}});
    const std::pair<const char*, std::function<void()>> ends[] = {
        {"a relogin", [] { Core::Game().Relogin(); }},
        {"an account change", [&] { Core::Game().User->ChangeId(other); }},
    };
    for (const auto& [name, end] : ends) {
        SCOPED_TRACE(name);
        const std::string player = Server.NewAccount({{"Coins", 5000}});
        Core::Game().User->ChangeId(player);
        ASSERT_TRUE(WaitForScene("Lobby"));
        Enter();
        Fly(3);
        http.SetHoldsAnswers(true);
        Core::Game().User->SyncForce();
        const int64_t sent = Level->winValue;
        Fly(4);
        ASSERT_GT(Level->winValue, sent) << "the pilot hits something after the update has left";
        const int64_t win = Level->winValue;
        end();
        http.SetHoldsAnswers(false);
        ASSERT_TRUE(WaitForScene("Lobby"));
        EXPECT_EQ(Server.Stored(player).at("Coins"), 5000 + win);
        EXPECT_EQ(Core::Game().User->Coins(), Server.Stored(*Core::Game().User->Id).at("Coins"));
    }
}

TEST_F(MeteorScene, IsLeftOnceHoweverOftenItIsAskedTo) {
    Enter();
    std::vector<std::string> scenes;
    Core::Events().AddListener(Core::AppEvents::SceneChanged,
                               Unowned([&](const std::string& scene) { scenes.push_back(scene); }));
    Level->EndBonusGame();
    Level->EndBonusGame();
    Level->ExitBonusGame();
    Level->ExitBonusGame();  // and the end's own call after 2 s
    ASSERT_TRUE(WaitForScene("Lobby"));
    RunFor(3);
    EXPECT_THAT(scenes, testing::ElementsAre("Lobby"));
}

TEST_F(MeteorScene, LooksRightOnEveryScreenShape) {
    Enter();
    Player::Instance()->Health = 1000;  // to live to see the boss
    LookAtEachShape("meteor-start", 0.05);
    Fly(26);
    LookAtEachShape("meteor-wave", 0.05);
    Fly(6);
    LookAtEachShape("meteor-boss", 0.05);
    Level->EndBonusGame();
    LookAtEachShape("meteor-final", 0.4);
}

}  // namespace
