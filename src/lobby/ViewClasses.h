#pragma once

namespace Engine {
class ClassTable;
}

namespace View {

/// Adds the components that any scene may use: layout, widgets, effects and layout aids.
void AddViewClasses(Engine::ClassTable& table);

}  // namespace View
