/*
 * The names sent to the servers follow from the configured store, and tracking alone replaces
 * Google Play's name with that of the platform.
 */
#include "util/version/PlatformHelper.h"

#include "core/GameConfig.h"
#include "engine/reflect/Describe.h"
#include "util/text/StringUtils.h"

namespace Core::PlatformHelper {

std::string GetServerInstallPlatform() {
    return std::string(Engine::EnumName(GameConfig::StoreMarket()));
}

std::string GetServerLoginPlatform() {
    return GetServerInstallPlatform();
}

// Google Play is tracked as "android", and another store by its name in lower case.
std::string GetTrackPlatform() {
    if (GameConfig::StoreMarket() == AppStore::GooglePlay) return std::string(GetPlatform());
    return StringUtils::ToLower(GetServerInstallPlatform());
}

}  // namespace Core::PlatformHelper
