#include "core/CoreClasses.h"

#include "core/Initializer.h"
#include "core/pool/LocalObjectPool.h"
#include "core/tools/ObjectUpdater.h"
#include "engine/reflect/ClassTable.h"

namespace Core {

void AddCoreClasses(Engine::ClassTable& table) {
    table.Add<Initializer>();
    table.Add<LocalObjectPool>();
    table.Add<ObjectUpdater>();
}

}  // namespace Core
