#pragma once

#include <string>

#include "engine/reflect/Describe.h"

namespace Core {

struct AppUrls {
    /// The game's store pages.
    struct Markets {
        std::string GooglePlay;
        std::string AppleItunes;
        std::string Amazon;

        BOOST_DESCRIBE_CLASS(Markets, (), (GooglePlay, AppleItunes, Amazon), (), ())
    };

    std::string Cdn;  ///< The content server.
    Markets Market;

    BOOST_DESCRIBE_CLASS(AppUrls, (), (Cdn, Market), (), ())
};

/// For the rewarded videos.
struct MoPubData {
    std::string AdUnitIosId;
    std::string AdUnitAndroidId;
    std::string ItunesAppId;

    BOOST_DESCRIBE_CLASS(MoPubData, (), (AdUnitIosId, AdUnitAndroidId, ItunesAppId), (), ())
};

struct Offers {
    int DefaultCooldown = 3599;  ///< Seconds: just under an hour, so that the countdown starts at 59:59.

    BOOST_DESCRIBE_CLASS(Offers, (), (DefaultCooldown), (), ())
};

/// The server's settings for the game, sent with the login.
struct AppSettings {
    std::string LastVersion;
    AppUrls Urls;
    MoPubData MoPub;
    Core::Offers Offers;
    bool EnableCheats = false;  ///< For a developer's account only.

    BOOST_DESCRIBE_CLASS(AppSettings, (), (LastVersion, Urls, MoPub, Offers, EnableCheats), (), ())
    ENGINE_JSON_KEYS(AppSettings, {"EnableCheats", "upmCheats"})
};

}  // namespace Core
