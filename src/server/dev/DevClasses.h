/*
 * Declares the function that adds the development classes to a class table.
 */
#pragma once

namespace Engine {
class ClassTable;
}

namespace Core {

void AddDevClasses(Engine::ClassTable& table);

}  // namespace Core
