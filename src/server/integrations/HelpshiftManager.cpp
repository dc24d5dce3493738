/*
 * Opens the support desk in three steps. StartService checks that a user is logged in and runs
 * Prepare, which installs the desk once and, for a player with a social id, asks the server for
 * the profile. OpenConversation then logs the player in at the desk and shows it. The request's
 * callbacks may run after StartService has returned, so the failure one wraps its own call in
 * TryOrWriteMail.
 */
#include "server/integrations/HelpshiftManager.h"

#include "core/GameConfig.h"
#include "core/GameCore.h"
#include "core/events/AppEvents.h"
#include "core/scenes/SceneController.h"
#include "platform/ISupportDesk.h"
#include "platform/Services.h"
#include "server/account/UserController.h"
#include "server/account/UserInfo.h"
#include "server/requests/RequestBuilder.h"
#include "util/log/AppLogger.h"
#include "util/text/StringUtils.h"

namespace Core {
namespace {

using Platform::ISupportDesk;

struct SocIdPayload {
    std::string SocId;
};
BOOST_DESCRIBE_STRUCT(SocIdPayload, (), (SocId))

ISupportDesk::Values Configuration() {
    return {{"requireEmail", "yes"}, {"hideNameAndEmail", "no"}};
}

ISupportDesk::Values MetaDataOf(const UserModel& user) {
    // Starts from the values given to Install, so that an update carries those too.
    ISupportDesk::Values values = Configuration();
    values.insert({{"Coins", user.Coins()},
                   {"Gems", user.Gems()},
                   {"Mission", user.CurrentMission()},
                   {"Spend", "$" + StringUtils::NumberToString(user.MoneySpent, 2)}});
    return values;
}

void TryOrWriteMail(const std::function<void()>& open) {
    try {
        open();
    } catch (const std::exception& error) {
        // Prepare may have put the preloader up before the throw.
        Game().SceneController->HidePreloader();
        AppLogger::LogErrorCh(HelpshiftManager::HelpshiftLogChannel, "{}", error.what());
        Events().Broadcast(AppEvents::Error, AppFail::HelpDesk);
    }
}

}  // namespace

void HelpshiftManager::StartService() {
    if (!Game().User) return Events().Broadcast(AppEvents::Error, AppFail::HelpDesk);
    TryOrWriteMail([] { Game().HelpshiftService->Prepare(); });
}

void HelpshiftManager::Prepare() {
    ISupportDesk& desk = Platform::SupportDesk();
    if (!desk.IsAvailable()) return;

    Game().SceneController->ShowPreloader();
    if (!isInstalled_) {
        const SupportDeskKeys& keys = GameConfig::SupportDesk();
        desk.Install(keys.ApiKey, keys.Domain, keys.AppId, Configuration());
        // Set after Install, so that a throw from it leaves the next try to install again.
        isInstalled_ = true;
    }

    const UserController& user = *Game().User;
    // The profile is looked up by social id; without one the desk gets just the user's id and
    // figures.
    if (!user.HasSocialId()) return OpenConversation(nullptr);
    RequestBuilder(SocIdPayload{*user.SocialId()})
        .CreateRequest(ServerEndPoints::FetchUserInfo)
        .SendRequest<UserInfo>(
            [](const std::shared_ptr<UserInfo>& profile) { OpenConversation(profile.get()); },
            [](ServerError, const OnLoadingFailed&) { TryOrWriteMail([] { OpenConversation(nullptr); }); });
}

void HelpshiftManager::OpenConversation(const UserInfo* profile) {
    const UserController& user = *Game().User;
    ISupportDesk::User player{.Identifier = user.Id.value()};
    if (profile) {
        player.Name = fmt::format("{} {}", profile->FirstName, profile->LastName);
        player.Email = profile->Email;
    }

    ISupportDesk& desk = Platform::SupportDesk();
    // `player` must be complete by now, as it is moved away. The figures go to the desk before the
    // conversation is shown.
    desk.Login(std::move(player));
    desk.UpdateMetaData(MetaDataOf(user));
    desk.ShowConversation();
    Game().SceneController->HidePreloader();
}

}  // namespace Core
