#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The names by which the servers know this build's platform and store.
namespace Core::PlatformHelper {

inline constexpr std::string_view AndroidMarketGoogle = "GooglePlay";
inline constexpr std::string_view AndroidMarketAmazon = "Amazon";

/// A wire value: the same on every system, and for every social network.
constexpr std::string_view GetPlatform(std::string_view /*socialNetwork*/ = {}) {
    return "android";
}

std::string GetServerInstallPlatform();
std::string GetServerLoginPlatform();
std::string GetTrackPlatform();

}  // namespace Core::PlatformHelper
