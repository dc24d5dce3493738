#pragma once

#include <string>

#include "engine/objects/SceneObject.h"

namespace Engine {
class ClassTable;
}

/// The way to what a phone offers a game. A port replaces Services.cpp, which chooses the desktop forms.
namespace Platform {

class INotifications;
class IRewardedAds;
class ISocialLogin;
class IStore;
class ISupportDesk;

/// Once a run, before the first scene. The support desk writes to `supportAddress`; the social sign-in is checked by
/// the game server at `gameServerUrl`, which ends in a slash.
void InstallServices(std::string supportAddress, const std::string& gameServerUrl);
void AddPlatformClasses(Engine::ClassTable& table);

// These outlive a relogin.
IStore& Store();
ISocialLogin& SocialLogin();
ISupportDesk& SupportDesk();
IRewardedAds& RewardedAds();

/// A component that lives as long as `holder`.
Ref<INotifications> AddNotifications(SceneObject& holder);

}  // namespace Platform
