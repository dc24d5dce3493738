/*
 * Fills the class table by passing it in turn to the registration function of the platform, the
 * core, the slots, the lobby, the missions, the offers and the bonuses.
 */
#include "app/ComponentClasses.h"

#include "core/CoreClasses.h"
#include "features/bonuses/BonusClasses.h"
#include "features/missions/MissionClasses.h"
#include "features/offers/OfferClasses.h"
#include "lobby/LobbyClasses.h"
#include "lobby/ViewClasses.h"
#include "platform/Services.h"
#include "server/dev/DevClasses.h"
#include "slots/SlotControlClasses.h"
#include "slots/view/bonus/meteor/MeteorClasses.h"
#include "slots/view/reels/ReelClasses.h"
#include "slots/view/wins/WinShowClasses.h"

// A module that brings its own registration function needs a call in this list, or its classes
// stay unknown to the table.
void AddComponentClasses(Engine::ClassTable& table) {
    Platform::AddPlatformClasses(table);
    Core::AddCoreClasses(table);
    Core::AddDevClasses(table);
    SlotsEngine::AddSlotControlClasses(table);
    SlotsEngine::AddReelClasses(table);
    SlotsEngine::AddWinShowClasses(table);
    SlotsEngine::AddMeteorClasses(table);
    View::AddViewClasses(table);
    View::AddLobbyClasses(table);
    SlotsEngine::Missions::AddMissionClasses(table);
    Features::AddOfferClasses(table);
    Features::AddBonusClasses(table);
}
