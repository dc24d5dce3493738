#pragma once

#include <vector>

#include "engine/objects/Component.h"

namespace SlotsEngine {

/// How the enemies of a wave fire.
struct Shooting {
    int shotChance = 0;  // percent
    float shotTimeMin = 0;
    float shotTimeMax = 0;

    BOOST_DESCRIBE_CLASS(Shooting, (), (shotChance, shotTimeMin, shotTimeMax), (), ())
};

/// A wave of the shooter: it sends `count` enemies one after another along the smooth path through its points, and
/// goes `timeBetween` after sending the last, unless they loop.
class Wave final : public Engine::Component {
public:
    Ref<SceneObject> enemy;
    int count = 1;
    float speed = 10;       // percent of the path a second
    float timeBetween = 1;  // seconds
    std::vector<Ref<SceneObject>> pathPoints;
    bool rotationByPath = false;
    bool Loop = false;
    Shooting shooting;
    bool testMode = false;  // spawns again 3 s after its last enemy

private:
    void OnStart() override;
    Engine::Routine CreateEnemyWave();
    /// An enemy and a path of two points at least; what is amiss is logged.
    bool CanBeFlown() const;
    void Spawn();

    BOOST_DESCRIBE_CLASS(Wave, (Engine::Component),
                         (enemy, count, speed, timeBetween, pathPoints, rotationByPath, Loop, shooting, testMode), (),
                         ())
};

}  // namespace SlotsEngine
