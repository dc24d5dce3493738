/*
 * Registers the development classes, so that DslProcessor can be made by name as its own base.
 */
#include "server/dev/DevClasses.h"

#include "engine/reflect/ClassTable.h"
#include "server/dev/DslProcessor.h"
#include "server/dev/FakeInit.h"

namespace Core {

void AddDevClasses(Engine::ClassTable& table) {
    table.Add<FakeInit>();
    table.AddAs<DslProcessor, DslProcessor>();
}

}  // namespace Core
