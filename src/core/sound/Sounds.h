#pragma once

#include <string_view>

/// The sounds that every scene shares. An empty id plays nothing.
namespace Core::Sounds {

inline constexpr float MusicVolume = 1;
inline constexpr float SFXVolume = 1;

inline constexpr std::string_view LobbyMusic = "Orbireel_LobbyTheme";

inline constexpr std::string_view DefaultPopupSfx = "";
inline constexpr std::string_view DefaultBtnSfx = "Standart";
inline constexpr std::string_view BuyBtnSfx = "";
inline constexpr std::string_view CoinsPopupSfx = "Coins";
inline constexpr std::string_view GemsPopupSfx = "Gems";
inline constexpr std::string_view BonusBtnDownSfx = "b1e";
inline constexpr std::string_view BonusBtnUpSfx = "b2e";
inline constexpr std::string_view SwitchSfx = "switch";
inline constexpr std::string_view FireworksSfx = "fireworks";

}  // namespace Core::Sounds
