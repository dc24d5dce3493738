#pragma once

namespace Engine {
class ClassTable;
}

namespace SlotsEngine {

/// The components of the meteor shooter.
void AddMeteorClasses(Engine::ClassTable& table);

}  // namespace SlotsEngine
