#pragma once

#include <string_view>

/// The names of the game's scenes, and the prefixes of those that exist once for each machine.
namespace Core::GameScenes {

inline constexpr std::string_view MainPreloader = "MainPreloader";
inline constexpr std::string_view Lobby = "Lobby";
inline constexpr std::string_view Freemode = "Freemode";
inline constexpr std::string_view BonusRoom = "BonusRoom";

inline constexpr std::string_view SlotPrefix = "Slot_";
inline constexpr std::string_view BonusGamePrefix = "BG_";
inline constexpr std::string_view HourlyBonusPrefix = "HourlyBonus_";

}  // namespace Core::GameScenes
