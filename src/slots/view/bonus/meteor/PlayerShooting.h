#pragma once

#include "engine/objects/Component.h"

namespace Engine {
class Particles;
}

namespace SlotsEngine {

/// The ship's muzzles, and the flash of each.
struct Guns {
    Ref<SceneObject> rightGun;
    Ref<SceneObject> leftGun;
    Ref<SceneObject> centralGun;
    Ref<Engine::Particles> leftGunVFX;  // taken from the guns at start
    Ref<Engine::Particles> rightGunVFX;
    Ref<Engine::Particles> centralGunVFX;

    BOOST_DESCRIBE_CLASS(Guns, (), (rightGun, leftGun, centralGun), (), ())
};

/// The ship's guns fire by themselves, `fireRate` volleys a second; the weapon power decides how many bullets a volley
/// has and where they go.
class PlayerShooting final : public Engine::Component {
public:
    static Ref<PlayerShooting> Instance();

    /// One volley.
    void MakeAShot();
    /// One bullet made from `lazer` at `pos`, turned by the angles `rot` in degrees.
    void CreateLazerShot(const Ref<SceneObject>& lazer, Engine::Vec3 pos, Engine::Vec3 rot);

    float fireRate = 4;  // volleys a second
    Ref<SceneObject> projectileObject;
    double nextFire = 0;  // game time
    int weaponPower = 1;
    Guns guns;
    bool shootingIsActive = true;
    int maxweaponPower = 4;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    BOOST_DESCRIBE_CLASS(PlayerShooting, (Engine::Component),
                         (fireRate, projectileObject, weaponPower, guns, shootingIsActive, maxweaponPower), (), ())
};

}  // namespace SlotsEngine
