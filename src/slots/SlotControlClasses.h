#pragma once

namespace Engine {
class ClassTable;
}

namespace SlotsEngine {

/// Adds the slot's controllers, its mechanics and its console.
void AddSlotControlClasses(Engine::ClassTable& table);

}  // namespace SlotsEngine
