#pragma once

#include <string_view>

namespace SlotsEngine {

/// The icon id of a blown cell, and of every cell of a locked reel.
inline constexpr int kEmptyIcon = -1;

/// The icon that is a wild for every other icon, on every machine.
inline constexpr int kUniversalWildIcon = 0;

/// The free-spin count of a series that runs until an icon ends it.
inline constexpr int kUnlimitedFreespins = -1;

namespace SlotFileNames {
/// What the name of a player file of random streams starts with.
inline constexpr std::string_view SeedData = "rd_";
}  // namespace SlotFileNames

namespace SlotsLoggerChannels {
inline constexpr std::string_view SlotStateMachine = "SLOT STATE";
inline constexpr std::string_view ReelStateMachine = "REEL STATE";
inline constexpr std::string_view SlotsGlobal = "SLOTS";
inline constexpr std::string_view SlotsMissions = "MISSIONS";
}  // namespace SlotsLoggerChannels

}  // namespace SlotsEngine
