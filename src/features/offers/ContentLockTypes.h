#pragma once

#include <string_view>

// Names of content locks and of a tour, kinds that the game does not have: nothing reads them.

namespace Features::ContentLockTypes {

inline constexpr std::string_view ORBIREEL = "orbiReel";
inline constexpr std::string_view FREE_MODE = "freeMode";
inline constexpr std::string_view DAILY = "dailyBonus";

}  // namespace Features::ContentLockTypes

namespace Features::TicketsTourBalanceModel {

inline constexpr std::string_view SlotIdSufix = "Tickets";

}  // namespace Features::TicketsTourBalanceModel
