/*
 * Lets other code register the mission classes in a class table; a forward declaration is enough,
 * as the table is passed by reference.
 */
#pragma once

namespace Engine {
class ClassTable;
}

namespace SlotsEngine::Missions {

void AddMissionClasses(Engine::ClassTable& table);

}  // namespace SlotsEngine::Missions
