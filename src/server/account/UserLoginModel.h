/*
 * Gathers in one object what ServerManager::LoginUser takes apart: the player, the settings and
 * the lists that describe the account's content.
 */
#pragma once

#include "server/account/AppSettings.h"
#include "server/account/GiftModel.h"
#include "server/account/MissionConfig.h"
#include "server/account/PlanetConfig.h"
#include "server/account/UserController.h"
#include "server/payments/PriceModel.h"

namespace Core {

/// The answer to a login or a registration.
struct UserLoginModel : BaseServerModel {
    // LoginUser throws when this is null or its id is unset or empty.
    std::shared_ptr<UserController> User;
    // When unset, LoginUser registers no prices; an empty list is still passed on.
    std::optional<std::vector<std::shared_ptr<PriceModel>>> Prices;
    std::vector<std::string> AvailableOffers;
    std::vector<std::string> AvailableSlots;
    std::vector<PlanetConfig> Planets;
    std::vector<MissionConfig> Missions;  ///< Those of the current planet.
    std::vector<std::shared_ptr<GiftModel>> Gifts;
    AppSettings Settings;

    BOOST_DESCRIBE_CLASS(UserLoginModel, (BaseServerModel),
                         (User, Prices, AvailableOffers, AvailableSlots, Planets, Missions, Gifts, Settings), (), ())
};

}  // namespace Core
