#pragma once

namespace Engine {
class ClassTable;
}

namespace Core {

/// Adds the components of this folder that scenes and templates use, and the scene utilities' `ObjectArray`.
void AddCoreClasses(Engine::ClassTable& table);

}  // namespace Core
