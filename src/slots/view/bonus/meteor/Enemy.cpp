/*
 * Runs the enemies' shots, hits and deaths. A routine waits a random time and then tries to fire,
 * once for an enemy and in a loop for the boss. Hits come in by `GetDamage`, and `Reward` passes
 * each payment to the level. `destroyed_` is the shared guard: once set, the enemy neither fires,
 * pays nor hurts the ship.
 */
#include "slots/view/bonus/meteor/Enemy.h"

#include "core/sound/SoundManager.h"
#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "engine/objects/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/reflect/Instantiate.h"
#include "slots/view/bonus/meteor/LevelController.h"
#include "slots/view/bonus/meteor/Player.h"
#include "slots/view/bonus/meteor/Projectile.h"

namespace SlotsEngine {
namespace {

constexpr double kBossFirstPauseSeconds = 3;

}  // namespace

void Enemy::OnStart() {
    levelController = Engine::FindInScene<LevelController>();
    StartRoutine(ShootLater());
}

Engine::Routine Enemy::ShootLater() {
    co_await Engine::Seconds(Engine::Random::Range(shotTimeMin, shotTimeMax));
    ActivateShooting();
}

void Enemy::ActivateShooting() {
    if (!Projectile || destroyed_) return;
    // A chance of 0 never fires, since even a draw of 0 meets it.
    if (Engine::Random::Value() * 100 >= static_cast<float>(shotChance)) return;
    const auto bullet = Engine::InstantiateDetached(Projectile);
    bullet->SetLocalPosition(Object().Position());
    bullet->SetLocalRotation(Engine::Vec3(0));
    // The position was given in world terms, and without a parent the local values kept here mean
    // the same.
    bullet->SetParent(nullptr, Engine::Keep::Local);
}

void Enemy::GetDamage(int damage) {
    // A second bullet of the same pass finds it destroyed already, and must not pay again.
    if (destroyed_) return;
    health -= damage;
    if (health <= 0) {
        Destruction();
    } else {
        Show(hitEffect, true);
        Core::Sound().PlaySfx("BG_ButtonRed");
    }
    // Also paid for the last hit, on top of the reward in `Destruction`: an enemy that takes two
    // hits pays 1 + 2 = 3.
    Reward();
}

void Enemy::Destruction() {
    if (std::exchange(destroyed_, true)) return;
    // Not attached, as a child would go with the enemy.
    Show(destructionVFX, false);
    Reward();
    Object().Destroy();
}

void Enemy::Reward() const {
    if (levelController) levelController->UpdateWinFiled();
}

void Enemy::Show(const Ref<SceneObject>& effect, bool attached) const {
    if (!effect) return;
    const auto copy = Engine::InstantiateDetached(effect);
    copy->SetLocalPosition(Object().Position());
    copy->SetLocalRotation(Engine::Vec3(0));
    copy->SetParent(nullptr, Engine::Keep::Local);
    if (attached) copy->SetParent(&Object(), Engine::Keep::World);
}

void Enemy::OnTriggerEnter(Engine::BoxCollider& other) {
    if (destroyed_ || other.Object().Tag() != MeteorTags::Player) return;
    const auto ship = Player::Instance();
    if (!ship) return;
    // The type needs its full name, because the member `Projectile` hides it here.
    const auto bullet = Projectile ? Projectile->Find<SlotsEngine::Projectile>() : nullptr;
    ship->GetDamage(bullet ? bullet->damage : 1);
}

// The boss

void BossEnemy::OnStart() {
    // Does not call `Enemy::OnStart`, which would add the single shot to the boss's loop.
    levelController = Engine::FindInScene<LevelController>();
    shotingRoutine_ = StartRoutine(Shoting());
}

Engine::Routine BossEnemy::Shoting() {
    if (std::exchange(isStart, false)) co_await Engine::Seconds(kBossFirstPauseSeconds);
    while (true) {
        // Even with both times at 0 the wait lasts one frame's time.
        co_await Engine::Seconds(std::max(Engine::Random::Range(shotTimeMin, shotTimeMax), Engine::Clock::DeltaTime()));
        ActivateShooting();
    }
}

void BossEnemy::GetDamage(int /*damage*/) {
    if (IsDestroyed()) return;
    Show(hitEffect, true);
    Core::Sound().PlaySfx("BG_ButtonBlue");
    for (int i = 0; i < kRewardsPerHit; ++i) Reward();
}

void BossEnemy::Destruction() {
    shotingRoutine_.Stop();
    Enemy::Destruction();
}

}  // namespace SlotsEngine
