#pragma once

#include "server/sync/BaseServerModel.h"

namespace Core {

/// A present that came with the login. It is not watched: the gift popup reports it collected.
class GiftModel final : public BaseServerModel {
public:
    GiftModel();

    int64_t Coins = 0;
    int64_t Gems = 0;
    int64_t Experience = 0;
    std::string Message;
    std::string Link;      ///< Opened when the gift is accepted.
    int64_t ShowTime = 0;  ///< Gifts are shown in this order.
    SYNC_MEMBER(bool, Collected)

private:
    BOOST_DESCRIBE_CLASS(GiftModel, (BaseServerModel), (Coins, Gems, Experience, Message, Link, ShowTime, Collected_),
                         (), ())
};

}  // namespace Core
