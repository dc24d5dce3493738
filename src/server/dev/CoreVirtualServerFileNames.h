#pragma once

#include <string_view>

/// Reserved for a server that keeps its data in the player's files.
namespace Core::CoreVirtualServerFileNames {

inline constexpr std::string_view USER_FILENAME = "user";
inline constexpr std::string_view GAME_BALANCE_FILENAME = "gameBalance";
inline constexpr std::string_view PAYMENT_MENU_FILENAME = "paymentMenu";
inline constexpr std::string_view SPLIT_FILENAME = "server-splits";
inline constexpr std::string_view BALANCE_HASHES = "balance-hashes";
inline constexpr std::string_view SERVER_BALANCE_PREFIX = "serverDB-split";

}  // namespace Core::CoreVirtualServerFileNames
