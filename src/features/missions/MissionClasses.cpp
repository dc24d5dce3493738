/*
 * Enters the popups and views of the missions feature in the engine's class table, one Add call
 * for each class. The table belongs to the caller and nothing is kept here, so a further mission
 * class that should be found in it needs a line of its own.
 */
#include "features/missions/MissionClasses.h"

#include "engine/draw/SpriteRenderer.h"
#include "engine/reflect/ClassTable.h"
#include "engine/text/Text.h"
#include "engine/widgets/AnchoredRect.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/ScrollArea.h"
#include "features/missions/view/JourneyCompletePopup.h"
#include "features/missions/view/MissionCompletePopup.h"
#include "features/missions/view/MissionView.h"
#include "features/missions/view/MissionsPopup.h"
#include "features/missions/view/StoryModePopup.h"

namespace SlotsEngine::Missions {

void AddMissionClasses(Engine::ClassTable& table) {
    table.Add<JourneyCompletePopup>();
    table.Add<MissionCompletePopup>();
    table.Add<MissionItemView>();
    table.Add<MissionTrail>();
    table.Add<MissionView>();
    table.Add<MissionsPopup>();
    table.Add<StoryModePopup>();
}

}  // namespace SlotsEngine::Missions
