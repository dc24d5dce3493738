#include "engine/EngineClasses.h"

#include "engine/reflect/ClassTable.h"

namespace Engine {

void AddEngineClasses([[maybe_unused]] ClassTable& table) {
    // Drawing and text

    // Motion

    // Widgets
}

}  // namespace Engine
