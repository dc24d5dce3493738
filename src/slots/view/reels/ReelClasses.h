#pragma once

namespace Engine {
class ClassTable;
}

namespace SlotsEngine {

/// The reels, their motion and their icons.
void AddReelClasses(Engine::ClassTable& table);

}  // namespace SlotsEngine
