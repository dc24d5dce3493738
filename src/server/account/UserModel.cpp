/*
 * Prepares the synced account members and announces missions.
 */
#include "server/account/UserModel.h"

#include "core/GameCore.h"
#include "core/events/AppEvents.h"
#include "server/sync/SyncBinding.h"

namespace Core {

UserModel::UserModel() {
    BindMembers(*this);
    // Starts as an empty text, for which HasSocialId is false.
    SocialId_.Load("");
    CurrentMission_.AfterEveryAssignment(Bind(this, &UserModel::AnnounceMission));
}

void UserModel::AnnounceMission() const {
    // Mission 0 is announced; negative numbers are not.
    if (CurrentMission() < 0 || !GameCore::Active()) return;
    Events().Broadcast(AppEvents::MissionChanged, CurrentMission());
}

}  // namespace Core
