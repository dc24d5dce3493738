#pragma once

#include <string>
#include <string_view>

#include "core/scenes/SceneController.h"

/// Where the player can go. A scene that is not built in comes from its bundle, by way of "MainPreloader".
namespace Core::LoadScene {

/// Silences the music and shows no overlay.
void MainPreloader();
/// Ends a running mission.
void Lobby();
/// Ends a running mission and logs in again, which leads to the lobby.
void ReloadLobby();
void Freemode();
void BonusRoom();

/// Fetches the slot's data first. Does nothing while that slot is on screen.
void Slot(const std::string& slotName);
void BonusGame(const std::string& slotName);
/// `bonusName` is both the promo id and the scene's name.
void HourlyBonus(const std::string& bonusName, PostActions postActions = {});

/// Whether the scene is built in.
bool HasSceneCached(std::string_view sceneName);
void LoadSceneFromAsset(const SceneSettings& settings, PostActions postActions = {});

}  // namespace Core::LoadScene
