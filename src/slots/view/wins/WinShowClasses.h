#pragma once

namespace Engine {
class ClassTable;
}

namespace SlotsEngine {

/// The components that show a machine's wins, play its sounds, explain its pays, and play its wheel and card games.
void AddWinShowClasses(Engine::ClassTable& table);

}  // namespace SlotsEngine
