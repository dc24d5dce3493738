/*
 * Binds a mission's progress for syncing and identifies its record.
 */
#include "server/account/UserMissionData.h"

#include "server/sync/SyncBinding.h"

namespace Core {

UserMissionData::UserMissionData() {
    BindMembers(*this);
}

std::string UserMissionData::Criteria() const {
    // MissionId is added to the base criteria to tell missions apart.
    return BaseServerModel::Criteria() + ',' + JsonFragment("MissionId", MissionId);
}

}  // namespace Core
