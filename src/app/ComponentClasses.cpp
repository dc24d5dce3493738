#include "app/ComponentClasses.h"

#include "core/CoreClasses.h"
#include "lobby/LobbyClasses.h"

void AddComponentClasses(Engine::ClassTable& table) {
    Core::AddCoreClasses(table);
    View::AddLobbyClasses(table);
}
