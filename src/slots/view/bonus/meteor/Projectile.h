#pragma once

#include "engine/objects/Component.h"

namespace SlotsEngine {

/// Tags by which the shooter's objects know one another.
namespace MeteorTags {
inline constexpr std::string_view Player = "Player";
inline constexpr std::string_view Enemy = "Enemy";
inline constexpr std::string_view Projectile = "Projectile";
inline constexpr std::string_view Bonus = "Bonus";
inline constexpr std::string_view Planet = "Planet";
}  // namespace MeteorTags

/// A bullet of either side. It has no motion of its own: its template brings a mover, and the boundary removes it.
class Projectile final : public Engine::Component {
public:
    void Destruction();

    int damage = 1;
    bool enemyBullet = false;
    bool destroyedByCollision = true;

private:
    void OnTriggerEnter(Engine::BoxCollider& other) override;

    BOOST_DESCRIBE_CLASS(Projectile, (Engine::Component), (damage, enemyBullet, destroyedByCollision), (), ())
};

/// A power-up: the ship that touches it gains one weapon power, up to the highest.
class Bonus final : public Engine::Component {
private:
    void OnTriggerEnter(Engine::BoxCollider& other) override;

    BOOST_DESCRIBE_CLASS(Bonus, (Engine::Component), (), (), ())
};

}  // namespace SlotsEngine
