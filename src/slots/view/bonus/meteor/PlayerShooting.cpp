/*
 * Fires volleys by game time and picks the bullets of each from a table for the current
 * `weaponPower`. An update that finds a volley due makes the shots, plays one sound and sets the
 * next due time. Power-ups raise `weaponPower` from outside, and the next volley reads the new
 * value.
 */
#include "slots/view/bonus/meteor/PlayerShooting.h"

#include "core/sound/SoundManager.h"
#include "engine/base/Clock.h"
#include "engine/motion/Particles.h"
#include "engine/reflect/Instantiate.h"
#include "slots/engine/SlotConstants.h"
#include "slots/view/bonus/meteor/Player.h"
#include "util/log/AppLogger.h"

namespace SlotsEngine {
namespace {

// `Gun` points to a member of `Guns`, not to an object, so the tables can be compile-time
// constants that are applied to `guns` at each shot.
struct Shot {
    Ref<SceneObject> Guns::* Gun;
    float Angle;  // degrees about z
};

void Flash(const Ref<Engine::Particles>& effect) {
    if (effect) effect->Play();
}

}  // namespace

Ref<PlayerShooting> PlayerShooting::Instance() {
    return Engine::Service<MeteorInstances>().Shooting;
}

void PlayerShooting::OnCreate() {
    MeteorInstances::Claim(Engine::Service<MeteorInstances>().Shooting, *this);
}

void PlayerShooting::OnStart() {
    const auto effectOf = [](const Ref<SceneObject>& gun) {
        return gun ? gun->Find<Engine::Particles>() : Ref<Engine::Particles>();
    };
    // Looked up once: a gun exchanged after the start would keep the old one's flash.
    guns.leftGunVFX = effectOf(guns.leftGun);
    guns.rightGunVFX = effectOf(guns.rightGun);
    guns.centralGunVFX = effectOf(guns.centralGun);
    if (fireRate <= 0) {
        Core::AppLogger::LogErrorCh(SlotsLoggerChannels::SlotsGlobal, "A fire rate of {} fires nothing", fireRate);
    }
}

void PlayerShooting::OnUpdate() {
    // Game time adds up frames, so a volley that is due exactly must not wait a frame for a rounding error.
    constexpr double kDueEarly = 1e-6;
    if (!shootingIsActive || fireRate <= 0 || Engine::Clock::GameTime() + kDueEarly < nextFire) return;
    MakeAShot();
    Core::Sound().PlaySfx("BG_MechanicStart");
    // Counted from now, not from the old due time: at 4 volleys a second the next is due in 0.25
    // s, and a long frame is not made up for by a burst.
    nextFire = Engine::Clock::GameTime() + 1 / fireRate;
}

void PlayerShooting::MakeAShot() {
    static constexpr Shot kOne[] = {{&Guns::centralGun, 0}};
    static constexpr Shot kTwo[] = {{&Guns::rightGun, 0}, {&Guns::leftGun, 0}};
    static constexpr Shot kThree[] = {{&Guns::centralGun, 0}, {&Guns::rightGun, -5}, {&Guns::leftGun, 5}};
    static constexpr Shot kFour[] = {{&Guns::centralGun, 0},
                                     {&Guns::rightGun, -5},
                                     {&Guns::leftGun, 5},
                                     {&Guns::leftGun, 15},
                                     {&Guns::rightGun, -15}};
    std::span<const Shot> shots;
    // Power 3 gives three bullets and power 4 five, two of them from each side gun; a power
    // outside 1 to 4 fires none.
    switch (weaponPower) {
        case 1: shots = kOne; break;
        case 2: shots = kTwo; break;
        case 3: shots = kThree; break;
        case 4: shots = kFour; break;
        default: return;
    }
    for (const Shot& shot : shots) {
        const Ref<SceneObject>& gun = guns.*shot.Gun;
        if (gun) CreateLazerShot(projectileObject, gun->Position(), {0, 0, shot.Angle});
    }
    if (weaponPower == 1) return Flash(guns.centralGunVFX);
    Flash(guns.leftGunVFX);
    Flash(guns.rightGunVFX);
}

void PlayerShooting::CreateLazerShot(const Ref<SceneObject>& lazer, Engine::Vec3 pos, Engine::Vec3 rot) {
    if (!lazer) return;
    const auto shot = Engine::InstantiateDetached(lazer);
    // The copy gets its pose before it joins the scene. With no parent, local values are world
    // values, so `pos` is a world position.
    shot->SetLocalPosition(pos);
    shot->SetLocalRotation(rot);
    shot->SetParent(nullptr, Engine::Keep::Local);
}

}  // namespace SlotsEngine
