/*
 * Holds the type names of notifications, the file names of their sounds and the folder of those
 * files.
 */
#pragma once

#include <array>
#include <string_view>

/// The kinds of notification and their sounds. Reserved: no notification names one yet.
namespace Core::NotificationType {

inline constexpr std::string_view ZeroPush = "";
inline constexpr std::string_view Orbireel = "orbiReel";
inline constexpr std::string_view OrbireelRepeat = "orbiReelRepeat";
inline constexpr std::string_view DailyBonus = "dailyBonus";
inline constexpr std::string_view NextDay = "nextDay";
inline constexpr std::string_view VipReady = "vipReady";
// The size follows from the list, but a new type must be added here by hand.
inline constexpr std::array AllTypes{ZeroPush, Orbireel, OrbireelRepeat, DailyBonus, NextDay, VipReady};

inline constexpr std::string_view OrbireelSound = "push_vq_sound.wav";
inline constexpr std::string_view OtherSound = "push_master_sound.wav";
inline constexpr std::string_view Xmas = "Xmas.wav";
// Ends with a slash, so a file name can be appended as it is.
inline constexpr std::string_view NotificationProjectPath = "ResourcesSubmodules/BaseRes/PushSounds/";

}  // namespace Core::NotificationType
