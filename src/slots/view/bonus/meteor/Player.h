#pragma once

#include "engine/base/Service.h"
#include "engine/objects/Component.h"

namespace SlotsEngine {

class LevelController;
class Player;
class PlayerMoving;
class PlayerShooting;
class PoolingController;

/// The first ship, its parts and the pool in the running shooter, for the bullets, enemies and power-ups to reach. A
/// dead one counts as none, and the next of its kind takes its place.
struct MeteorInstances {
    Ref<Player> Ship;
    Ref<PlayerMoving> Moving;
    Ref<PlayerShooting> Shooting;
    Ref<PoolingController> Pool;

    /// Keeps `candidate` unless a live one is there.
    template <class T>
    static void Claim(Ref<T>& slot, T& candidate) {
        if (!slot) slot = &candidate;
    }
};

/// The player's ship: its health, and its destruction, which ends the level.
class Player final : public Engine::Component {
public:
    static Ref<Player> Instance();

    void GetDamage(int damage);
    /// Once: the explosion, the end of the level, and the ship is gone.
    void Destruction();
    bool IsDestroyed() const { return destroyed_; }

    Ref<SceneObject> destructionFX;
    int Health = 1;
    /// Shown on the ship at a hit that it survives, so that the player knows a life has gone.
    Ref<SceneObject> hitEffect;

private:
    void OnCreate() override;

    Ref<LevelController> levelController_;
    bool destroyed_ = false;

    BOOST_DESCRIBE_CLASS(Player, (Engine::Component), (destructionFX, Health, hitEffect), (), ())
};

}  // namespace SlotsEngine
