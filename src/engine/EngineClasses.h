#pragma once

namespace Engine {

class ClassTable;

/// Adds the engine's own components.
void AddEngineClasses(ClassTable& table);

}  // namespace Engine
