#pragma once

#include "server/sync/BaseServerModel.h"

namespace Core {

/// How far the player has come in one mission.
class UserMissionData final : public BaseServerModel {
public:
    UserMissionData();

    std::string Criteria() const override;

    std::string MissionId;
    /// From 0 to 1.
    SYNC_MEMBER(double, Progress)
    SYNC_MEMBER(int64_t, Start)
    SYNC_MEMBER(int64_t, Finish)

private:
    BOOST_DESCRIBE_CLASS(UserMissionData, (BaseServerModel), (MissionId, Progress_, Start_, Finish_), (), ())
};

}  // namespace Core
