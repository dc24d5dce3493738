#pragma once

#include "engine/objects/Component.h"

namespace SlotsEngine {

class LevelController;

/// An enemy of the shooter: it may fire once in its life, and pays the level a reward for every hit and one more for
/// its destruction. Damage after its destruction is ignored.
class Enemy : public Engine::Component {
public:
    virtual void GetDamage(int damage);
    virtual void Destruction();
    /// One firing attempt, which fires with `shotChance` percent.
    void ActivateShooting();

    bool IsDestroyed() const { return destroyed_; }

    int health = 1;
    Ref<SceneObject> Projectile;  // the enemy's bullet, whose damage also counts when the enemy rams the ship
    Ref<SceneObject> destructionVFX;
    Ref<SceneObject> hitEffect;
    int shotChance = 0;  // percent; set by the wave
    float shotTimeMin = 0;
    float shotTimeMax = 0;

protected:
    void OnStart() override;
    void OnTriggerEnter(Engine::BoxCollider& other) override;

    /// An effect from `effect` at the enemy, as its child or not.
    void Show(const Ref<SceneObject>& effect, bool attached) const;
    void Reward() const;

    Ref<LevelController> levelController;

private:
    Engine::Routine ShootLater();

    bool destroyed_ = false;

    BOOST_DESCRIBE_CLASS(Enemy, (Engine::Component),
                         (health, Projectile, destructionVFX, hitEffect, shotChance, shotTimeMin, shotTimeMax), (), ())
};

/// The boss: it fires again and again after a first pause, and cannot be destroyed by hits, each of which pays two
/// rewards.
class BossEnemy final : public Enemy {
public:
    static constexpr int kRewardsPerHit = 2;

    void GetDamage(int damage) override;
    void Destruction() override;

    bool isStart = true;  // the first pause is still to come

private:
    void OnStart() override;
    Engine::Routine Shoting();

    Engine::Routine shotingRoutine_;

    BOOST_DESCRIBE_CLASS(BossEnemy, (Enemy), (isStart), (), ())
};

}  // namespace SlotsEngine
