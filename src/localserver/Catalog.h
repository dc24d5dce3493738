#pragma once

#include <filesystem>
#include <map>

#include <nlohmann/json.hpp>

#include "localserver/Field.h"

namespace LocalServer {

/// What is the same for every player: the data files, checked and put into the form in which the game reads them.
/// docs/server.md describes the files.
struct Catalog {
    /// Reads server/ and cdn/bundles.json below the directory. Throws `BadData` at the first mistake.
    explicit Catalog(const std::filesystem::path& contentDir);

    struct Slot {
        Json Balance;
        Json Bets;  // "Bets", their range, and whatever else a player's record of this slot starts with
    };

    Json Settings;
    Json NewUser;
    std::map<std::string, Slot> Slots;
    Json Planets = Json::array();
    std::map<std::string, Json> Missions;  // by planet id
    Json Prices = Json::array();
    Json Gifts = Json::array();
    Json Offers = Json::array();
};

/// The first of the objects whose `member` is `value`, or null.
const Json* FindBy(const Json& objects, const char* member, const std::string& value);

}  // namespace LocalServer
