#include "app/ComponentClasses.h"

#include "core/CoreClasses.h"

void AddComponentClasses(Engine::ClassTable& table) {
    Core::AddCoreClasses(table);
}
