/*
 * Adds the meteor shooter's component types to the class table that the caller passes in, one
 * entry for each.
 */
#include "slots/view/bonus/meteor/MeteorClasses.h"

#include "engine/reflect/ClassTable.h"
#include "engine/text/Text.h"
#include "engine/widgets/AnchoredRect.h"
#include "slots/view/bonus/meteor/Enemy.h"
#include "slots/view/bonus/meteor/FollowThePath.h"
#include "slots/view/bonus/meteor/LevelController.h"
#include "slots/view/bonus/meteor/Player.h"
#include "slots/view/bonus/meteor/PlayerMoving.h"
#include "slots/view/bonus/meteor/PlayerShooting.h"
#include "slots/view/bonus/meteor/PoolingController.h"
#include "slots/view/bonus/meteor/Projectile.h"
#include "slots/view/bonus/meteor/Scenery.h"
#include "slots/view/bonus/meteor/Wave.h"

namespace SlotsEngine {

// The entries are components only. The described structs `EnemyWaves`, `Borders`, `Guns` and
// `PoolingObjects` are held by value in a component's fields and have no entry here. A new
// component type of the shooter belongs in this list as well.
void AddMeteorClasses(Engine::ClassTable& table) {
    table.Add<LevelController>();
    table.Add<Player>();
    table.Add<PlayerMoving>();
    table.Add<PlayerShooting>();
    table.Add<Projectile>();
    table.Add<Bonus>();
    table.Add<Enemy>();
    table.Add<BossEnemy>();
    table.Add<Wave>();
    table.Add<FollowThePath>();
    table.Add<DirectMoving>();
    table.Add<RepeatingBackground>();
    table.Add<Boundary>();
    table.Add<VisualEffect>();
    table.Add<PoolingController>();
}

}  // namespace SlotsEngine
