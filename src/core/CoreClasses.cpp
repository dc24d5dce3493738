#include "core/CoreClasses.h"

#include "engine/reflect/ClassTable.h"

namespace Core {

void AddCoreClasses([[maybe_unused]] Engine::ClassTable& table) {}

}  // namespace Core
