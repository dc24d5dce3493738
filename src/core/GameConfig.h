#pragma once

#include <string>
#include <string_view>

#include <boost/describe.hpp>

namespace Core {

/// The store that the game is sold in.
enum class AppStore { NotSpecified, GooglePlay, AmazonAppStore };
BOOST_DESCRIBE_ENUM(AppStore, NotSpecified, GooglePlay, AmazonAppStore)

/// The maker's account with the support desk.
struct SupportDeskKeys {
    std::string ApiKey;
    std::string Domain;
    std::string AppId;
};
BOOST_DESCRIBE_STRUCT(SupportDeskKeys, (), (ApiKey, Domain, AppId))

}  // namespace Core

/// What is known about the game before the server has said anything.
namespace Core::GameConfig {

// Fixed by the build

inline constexpr std::string_view AppVersion = "1.3.0";
inline constexpr std::string_view BuildNumber = "1010007";
inline constexpr std::string_view ApplicationIdentifier = "com.quillonco.orbireel";
inline constexpr bool DebugVersion = ORBIREEL_DEBUG_VERSION;

/// Wire values: the same on every system.
inline constexpr std::string_view Platform = "android";
inline constexpr std::string_view AssetPlatform = Platform;

inline constexpr float SyncFrequence = 30;         // seconds between two synchronisations
inline constexpr float DefaultServerTimeout = 20;  // seconds

// From the settings file

struct Installation {
    std::string RealServerUrl;
    std::string PSignKey;
    std::string SupportAddress;
    SupportDeskKeys SupportDesk;
    AppStore StoreMarket = AppStore::NotSpecified;
};

void Install(Installation installation);

/// The base of every request's address, ending in "/".
const std::string& RealServerUrl();
void SetRealServerUrl(std::string url);
/// The salt of a request's signature.
const std::string& PSignKey();
/// An e-mail address.
const std::string& SupportAddress();
const SupportDeskKeys& SupportDesk();
AppStore StoreMarket();

// Set while the game runs

/// The root of the bundles' addresses; empty until the login has told it.
const std::string& AssetsPath();
void SetAssetsPath(std::string url);

/// Whether the developer panels are offered.
bool EnableCheats();
/// Whether they show as a single button.
bool FoldCheats();
void SetFoldCheats(bool fold);

}  // namespace Core::GameConfig
