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

/// The content server's folder for a platform, if it has one.
constexpr std::optional<std::string_view> GetAssetPlatform(std::string_view platform) {
    for (const std::string_view folder : {"ios", "android", "windows"}) {
        if (folder == platform) return folder;
    }
    return std::nullopt;
}

std::string GetServerInstallPlatform();
std::string GetServerLoginPlatform();
std::string GetTrackPlatform();

}  // namespace Core::PlatformHelper
