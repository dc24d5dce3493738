/*
 * Takes the ship from its first hit to the end of the level: damage lowers its health, and the hit
 * that brings it to zero or below blows the ship up and ends the level.
 */
#include "slots/view/bonus/meteor/Player.h"

#include "core/sound/SoundManager.h"
#include "engine/objects/World.h"
#include "engine/reflect/Instantiate.h"
#include "slots/view/bonus/meteor/LevelController.h"

namespace SlotsEngine {

Ref<Player> Player::Instance() {
    return Engine::Service<MeteorInstances>().Ship;
}

void Player::OnCreate() {
    MeteorInstances::Claim(Engine::Service<MeteorInstances>().Ship, *this);
    levelController_ = Engine::FindInScene<LevelController>();
}

void Player::GetDamage(int damage) {
    if (destroyed_) return;
    // With `Health` 3, a hit of 1 leaves 2 and shows `hitEffect`; a hit of 3 destroys the ship
    // without it.
    Health -= damage;
    if (Health <= 0) return Destruction();
    if (hitEffect) Engine::Instantiate(hitEffect, &Object());
}

void Player::Destruction() {
    // Two contacts in one pass would otherwise blow it up, and end the level, twice.
    if (std::exchange(destroyed_, true)) return;
    if (destructionFX) {
        Core::Sound().PlaySfx("BG_MechanicStop");
        const auto explosion = Engine::Instantiate(destructionFX);
        // The template's own local position serves as an offset from the ship.
        explosion->SetPosition(Object().Position() + destructionFX->LocalPosition());
        explosion->SetLocalRotation(Engine::Vec3(0));
    }
    if (levelController_) levelController_->EndBonusGame();
    Object().Destroy();
}

}  // namespace SlotsEngine
