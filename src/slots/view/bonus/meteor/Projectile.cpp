/*
 * Answers the trigger contacts of bullets and power-ups by the tag of the object touched; a
 * contact with any other tag changes nothing.
 */
#include "slots/view/bonus/meteor/Projectile.h"

#include "engine/physics/BoxCollider.h"
#include "slots/view/bonus/meteor/Enemy.h"
#include "slots/view/bonus/meteor/Player.h"
#include "slots/view/bonus/meteor/PlayerShooting.h"

namespace SlotsEngine {

void Projectile::Destruction() {
    Object().Destroy();
}

void Projectile::OnTriggerEnter(Engine::BoxCollider& other) {
    const SceneObject& target = other.Object();
    if (enemyBullet) {
        if (target.Tag() != MeteorTags::Player) return;
        if (const auto ship = Player::Instance()) ship->GetDamage(damage);
    } else {
        if (target.Tag() != MeteorTags::Enemy) return;
        // A boss is an enemy too, and answers for itself through the same call.
        if (const auto enemy = target.Find<Enemy>()) enemy->GetDamage(damage);
    }
    // Reached after a contact with the opposing side's tag, even when no ship or `Enemy` was found
    // to take the damage.
    if (destroyedByCollision) Destruction();
}

void Bonus::OnTriggerEnter(Engine::BoxCollider& other) {
    if (other.Object().Tag() != MeteorTags::Player) return;
    const auto shooting = PlayerShooting::Instance();
    // At the highest power the gain is skipped, but the power-up is still used up.
    if (shooting && shooting->weaponPower < shooting->maxweaponPower) ++shooting->weaponPower;
    Object().Destroy();
}

}  // namespace SlotsEngine
