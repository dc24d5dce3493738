/*
 * Runs as one coroutine from OnStart: CanBeFlown checks the set-up once, then Spawn is called
 * `count` times with a pause after each call. Each copy receives the wave's path and firing
 * settings and has no parent, so it is not a child of the wave object. The settings are read anew
 * at every Spawn, so a change made in test mode reaches the next enemies.
 */
#include "slots/view/bonus/meteor/Wave.h"

#include "engine/reflect/Instantiate.h"
#include "slots/engine/SlotConstants.h"
#include "slots/view/bonus/meteor/Enemy.h"
#include "slots/view/bonus/meteor/FollowThePath.h"
#include "util/log/AppLogger.h"

namespace SlotsEngine {
namespace {

constexpr double kTestModePauseSeconds = 3;

}  // namespace

void Wave::OnStart() {
    StartRoutine(CreateEnemyWave());
}

Engine::Routine Wave::CreateEnemyWave() {
    if (CanBeFlown()) {
        do {
            // The pause follows the last enemy too: with `count` 3 and `timeBetween` 1 they appear
            // at 0, 1 and 2 s, and the loop ends at 3 s.
            for (int i = 0; i < count; ++i) {
                Spawn();
                co_await Engine::Seconds(timeBetween);
            }
            // With `count` 0 the inner loop never suspends, so this pause is what gives control
            // back to the engine between rounds.
            if (testMode) co_await Engine::Seconds(kTestModePauseSeconds);
        } while (testMode);
    }
    // Reached at once when CanBeFlown refuses the wave, so a refused wave is destroyed as well,
    // unless it loops.
    if (!Loop) Object().Destroy();
}

bool Wave::CanBeFlown() const {
    const auto fighter = enemy ? enemy->Find<Enemy>() : nullptr;
    // A missing bullet is logged but does not stop the wave; the result depends on the enemy and
    // the path alone.
    if (fighter && !fighter->Projectile && shooting.shotChance > 0) {
        Core::AppLogger::LogErrorCh(SlotsLoggerChannels::SlotsGlobal,
                                    "The enemies of the wave {} have no bullet: they fly without firing",
                                    Object().Name());
    }
    if (enemy && std::ssize(pathPoints) >= 2) return true;
    Core::AppLogger::LogErrorCh(SlotsLoggerChannels::SlotsGlobal, "The wave {} has {} and {} path points: skipped",
                                Object().Name(), enemy ? "an enemy" : "no enemy", pathPoints.size());
    return false;
}

void Wave::Spawn() {
    const auto copy = Engine::InstantiateDetached(enemy);
    copy->SetLocalRotation(Engine::Vec3(0));
    if (const auto follower = copy->Find<FollowThePath>()) {
        follower->path = pathPoints;
        follower->speed = speed;
        follower->rotationByPath = rotationByPath;
        follower->loop = Loop;
    }
    if (const auto fighter = copy->Find<Enemy>()) {
        fighter->shotChance = shooting.shotChance;
        fighter->shotTimeMin = shooting.shotTimeMin;
        fighter->shotTimeMax = shooting.shotTimeMax;
    }
    // Keep::Local with no parent leaves the zero rotation set above as it is.
    copy->SetParent(nullptr, Engine::Keep::Local);
    // SetPath comes last, once the follower has its points, speed and flags.
    if (const auto follower = copy->Find<FollowThePath>()) follower->SetPath();
}

}  // namespace SlotsEngine
