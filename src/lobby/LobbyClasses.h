#pragma once

namespace Engine {
class ClassTable;
}

namespace View {

/// Adds the lobby's and the popups' components.
void AddLobbyClasses(Engine::ClassTable& table);

}  // namespace View
