#pragma once

#include <array>
#include <string_view>

/// The framework's log channels. Other parts of the game name their own, such as "SLOTS".
namespace Core::CoreLoggerChannels {

inline constexpr std::string_view Core = "CORE";
inline constexpr std::string_view EventSystem = "EVENT";
inline constexpr std::string_view AssetBundleApi = "ASSETS";
inline constexpr std::string_view ConsoleApi = "CONSOLE";
inline constexpr std::string_view LocalizationApi = "LOCALE";
inline constexpr std::string_view LocalNotificationApi = "LOCAL_PUSH";
inline constexpr std::string_view PaymentApi = "PAYMENTS";
inline constexpr std::string_view RemotePushApi = "CRM";
inline constexpr std::string_view ServerApi = "SERVER";
inline constexpr std::string_view ServerSyncApi = "SERVER-SYNC";
inline constexpr std::string_view SocialApi = "SOCIAL";
inline constexpr std::string_view SoundApi = "SOUND";
inline constexpr std::string_view TrackingApi = "TRACKING";
inline constexpr std::string_view MTMTrackingApi = "MTM";
inline constexpr std::string_view Popups = "POPUPS";
inline constexpr std::string_view StateMachineDefaultChannel = "STATE_MACHINE";
inline constexpr std::string_view SequenceCommand = "SEQUENCE";
inline constexpr std::string_view JSONWorker = "JSON";
inline constexpr std::string_view Sprites = "SPRITES";

/// The channels to mute in order to see only the game's own lines and its talk with the server.
inline constexpr std::array OnlyCoreChannels{
    Core,      AssetBundleApi, ConsoleApi,  LocalizationApi, LocalNotificationApi,       PaymentApi,      RemotePushApi,
    SocialApi, SoundApi,       TrackingApi, MTMTrackingApi,  StateMachineDefaultChannel, SequenceCommand, Sprites};

}  // namespace Core::CoreLoggerChannels
