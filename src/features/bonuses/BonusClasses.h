#pragma once

namespace Engine {
class ClassTable;
}

namespace Features {

/// Adds the bonus room's and the hourly bonus's components.
void AddBonusClasses(Engine::ClassTable& table);

}  // namespace Features
