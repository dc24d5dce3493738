#pragma once

#include "server/sync/BaseServerModel.h"
#include "server/sync/ObservableArray.h"

namespace Core {

/// The player's account as the game server keeps it.
class UserModel : public BaseServerModel {
public:
    UserModel();

    bool HasSocialId() const { return SocialId() && !SocialId()->empty(); }

    /// Negative when no mission runs. Every assignment of a mission, even of the one there, broadcasts MissionChanged.
    SYNC_MEMBER(int, CurrentMission)
    SYNC_MEMBER(int64_t, Coins)
    SYNC_MEMBER(int64_t, Gems)
    SYNC_MEMBER(int64_t, Bet)
    SYNC_MEMBER(int, Level)
    SYNC_MEMBER(int64_t, Experience)
    SYNC_MEMBER(std::optional<std::string>, SocialId)
    SYNC_MEMBER(std::string, CurrentPlanet)
    SYNC_MEMBER(bool, GDPR)
    SYNC_MEMBER(ObservableArray<std::string>, OpenSlots)
    /// The store's transactions granted in this login. They travel with the coins and gems that they brought, so that
    /// the server stores the two together and can tell a report that comes again that its grant is there.
    SYNC_MEMBER(ObservableArray<std::string>, GrantedTransactions)

    // The server owns these; they are never sent.

    bool IsDev = false;
    int Split = 0;
    double MoneySpent = 0;
    int64_t LastLoginTime = 0;
    int64_t CreatedAt = 0;
    bool FeedbackShown = false;

private:
    void AnnounceMission() const;

    BOOST_DESCRIBE_CLASS(UserModel, (BaseServerModel),
                         (CurrentMission_, Coins_, Gems_, Bet_, Level_, Experience_, SocialId_, CurrentPlanet_, GDPR_,
                          OpenSlots_, GrantedTransactions_, IsDev, Split, MoneySpent, LastLoginTime, CreatedAt,
                          FeedbackShown),
                         (), ())
    ENGINE_JSON_KEYS(UserModel, {"FeedbackShown", "Feedback"})
};

}  // namespace Core
