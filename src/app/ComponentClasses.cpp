#include "app/ComponentClasses.h"

#include "core/CoreClasses.h"
#include "lobby/LobbyClasses.h"
#include "lobby/ViewClasses.h"

void AddComponentClasses(Engine::ClassTable& table) {
    Core::AddCoreClasses(table);
    View::AddViewClasses(table);
    View::AddLobbyClasses(table);
}
