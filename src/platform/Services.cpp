/*
 * Binds the platform interfaces to their desktop implementations, so that callers see only the
 * interface. `InstallServices` fills in settings on the same service objects that the accessors
 * hand out, so it has to run before those are used.
 */
#include "platform/Services.h"

#include "engine/reflect/ClassTable.h"
#include "engine/widgets/Button.h"
#include "platform/desktop/DesktopNotifications.h"
#include "platform/desktop/DesktopRewardedAds.h"
#include "platform/desktop/DesktopSocialLogin.h"
#include "platform/desktop/DesktopStore.h"
#include "platform/desktop/DesktopSupportDesk.h"
#include "platform/desktop/Sheet.h"

namespace Platform {

using Engine::Service;

void InstallServices(std::string supportAddress, const std::string& gameServerUrl) {
    Service<DesktopSupportDesk>().Address = std::move(supportAddress);
    // Joined as is: without the final slash, the path would run into the end of the address.
    Service<DesktopSocialLogin>().SignInUrl = gameServerUrl + "social/sign-in";
}

void AddPlatformClasses(Engine::ClassTable& table) {
    table.Add<Sheet>();
}

IStore& Store() {
    return Service<DesktopStore>();
}

ISocialLogin& SocialLogin() {
    return Service<DesktopSocialLogin>();
}

ISupportDesk& SupportDesk() {
    return Service<DesktopSupportDesk>();
}

IRewardedAds& RewardedAds() {
    return Service<DesktopRewardedAds>();
}

Ref<INotifications> AddNotifications(SceneObject& holder) {
    // A component rather than a service, since it needs per-frame updates to deliver and closes
    // its banner when destroyed.
    return holder.Add<DesktopNotifications>();
}

}  // namespace Platform
