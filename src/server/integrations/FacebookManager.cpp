/*
 * Runs a login as a chain of callbacks: Login, LogIn, OnLoggedIn, OnProfile, Link and
 * OnLinkAnswered, each of which starts the next step. The last either restarts on the player's own
 * account or offers a choice, which ChooseUser reports to the server before it restarts. Login
 * puts the preloader up, and the steps that end or pause the chain take it down. Two things are
 * shared: the listeners in Outcomes, and the user's EnableSync flag, which Link clears and
 * ResumeSync sets.
 */
#include "server/integrations/FacebookManager.h"

#include "core/GameCore.h"
#include "core/popups/PopupManager.h"
#include "core/scenes/SceneController.h"
#include "lobby/popups/ChooseUserAccountPopup.h"
#include "platform/ISocialLogin.h"
#include "platform/Services.h"
#include "server/account/UserController.h"
#include "server/account/UserInfo.h"
#include "server/integrations/IntegrationsLogChannels.h"
#include "server/requests/RequestBuilder.h"
#include "util/log/AppLogger.h"

namespace Core::FacebookManager {
namespace {

using Platform::SocialLogin;

// OnProfile reads the result by these field names, so the two must change together.
constexpr char kProfilePath[] = "/me?fields=first_name,last_name,gender,email";

BOOST_DEFINE_ENUM_CLASS(SyncStatus, SyncedNew, HadAnotherSync)

struct SyncFacebookResponse : BaseServerModel {
    SyncStatus Status = SyncStatus::SyncedNew;
    std::shared_ptr<UserModel> model;  // the account that holds the link; the wire key is in lower case

    BOOST_DESCRIBE_CLASS(SyncFacebookResponse, (BaseServerModel), (Status, model), (), ())
};

// The server answers with another account, or moves the link, only for a social id that its token proves.

struct ProvenUserInfo : UserInfo {
    std::string Token;
};
BOOST_DESCRIBE_STRUCT(ProvenUserInfo, (UserInfo), (Token))

struct FacebookChooseUserPayload {
    std::string SocId;
    std::string UserId;
    std::string Token;
};
BOOST_DESCRIBE_STRUCT(FacebookChooseUserPayload, (), (SocId, UserId, Token))

struct Outcomes {
    Event<> Success;
    Event<> Error;
};

/// The social network outlives a relogin; the steps of a login must not.
template <class Step>
auto InThisLogin(Step step) {
    return Bind(&Game(), std::move(step));
}

void Announce(const Event<>& outcome) {
    outcome.Raise();
    // The whole pair is replaced, so a listener serves one login, and one added while the event is
    // raised goes too.
    Engine::Service<Outcomes>() = {};
}

void HidePreloader() {
    Game().SceneController->HidePreloader();
}

void ResumeSync() {
    Game().User->SyncState.EnableSync = true;
}

// The callback copies `userId`, since it may run after the caller's string is gone, and it changes
// the account whatever flag the sync hands it.
void RestartAs(const std::string& userId) {
    Announce(OnSuccess());
    // What a listener has paid must be stored before the next login reads the balance.
    Game().User->SyncForce(InThisLogin([userId](bool) { Game().User->ChangeId(userId); }));
}

// For failures of the social network, which come before Link has paused the sync, so there is
// nothing to resume.
void OnNetworkError(const std::string& error) {
    HidePreloader();
    AppLogger::LogErrorCh(IntegrationsLogChannels::Facebook, "{}", error);
    Game().OnError(AppFail::Unknown);
    Announce(OnError());
}

// Serves both requests. Link has paused the sync before either is sent, so it is resumed here
// before the failure is reported.
void OnServerError(ServerError error, const OnLoadingFailed& report) {
    HidePreloader();
    ResumeSync();
    report(Enums::ServerErrorToAppFail(error));
    Announce(OnError());
}

// Shows the preloader again, as OnLinkAnswered has hidden it before the popup.
void ChooseUser(const std::string& userId) {
    Game().SceneController->ShowPreloader();
    const auto onChosen = [userId] {
        HidePreloader();
        RestartAs(userId);
    };
    RequestBuilder(FacebookChooseUserPayload{SocialLogin().UserId(), userId, SocialLogin().AccessToken()})
        .CreateRequest(ServerEndPoints::FacebookChooseUser)
        .SendRequest(InThisLogin(onChosen), &OnServerError);
}

void OfferChoice(const UserModel& other) {
    const auto popup = PopupManager::AddPopup<View::ChooseUserAccountPopup>(ChooseAccountPopup);
    popup->Show(*Game().User, other, &ChooseUser);
    // Resumes the sync once the popup is gone, whatever the player did in it.
    popup->OnGone.Add(InThisLogin([] { ResumeSync(); }));
}

void OnLinkAnswered(const std::shared_ptr<SyncFacebookResponse>& answer) {
    HidePreloader();
    // A new link needs no `model`; every other answer must name the account that holds the link,
    // or the check below throws.
    if (answer && answer->Status == SyncStatus::SyncedNew) {
        Game().User->SetSocialId(SocialLogin().UserId());
        return RestartAs(Game().User->Id.value());
    }
    if (!answer || !answer->model || !answer->model->Id) throw std::runtime_error("the answer names no account");
    OfferChoice(*answer->model);
}

void Link(const ProvenUserInfo& profile) {
    Game().User->SyncState.EnableSync = false;
    RequestBuilder(profile)
        .CreateRequest(ServerEndPoints::FacebookSync)
        .SendRequest<SyncFacebookResponse>(&OnLinkAnswered, &OnServerError);
}

void OnProfile(Platform::GraphResult result) {
    if (!result.Error.empty()) return OnNetworkError(result.Error);
    const ProvenUserInfo profile{{.SocId = SocialLogin().UserId(),
                                  .FirstName = result.Fields["first_name"],
                                  .LastName = result.Fields["last_name"],
                                  .Gender = result.Fields["gender"],
                                  .Email = result.Fields["email"]},
                                 SocialLogin().AccessToken()};
    // Link switches syncing off, so the player's data is sent first and Link waits for the
    // callback.
    Game().User->SyncForce(InThisLogin([profile](bool) { Link(profile); }));
}

void OnLoggedIn(const Platform::LoginResult& result) {
    if (!result.Error.empty()) return OnNetworkError(result.Error);
    // Ends quietly: no event is raised, so the listeners stay for the next try.
    if (result.Cancelled || !SocialLogin().IsLoggedIn()) return HidePreloader();
    SocialLogin().Get(kProfilePath, InThisLogin(&OnProfile));
}

void LogIn() {
    // Also reached after Init, which may have called back without success.
    if (!SocialLogin().IsInitialized()) return HidePreloader();
    SocialLogin().LogInWithReadPermissions({"public_profile", "email"}, InThisLogin(&OnLoggedIn));
}

}  // namespace

void Login() {
    Game().SceneController->ShowPreloader();
    SocialLogin().IsInitialized() ? LogIn() : SocialLogin().Init(InThisLogin(&LogIn));
}

Event<>& OnSuccess() {
    return Engine::Service<Outcomes>().Success;
}

Event<>& OnError() {
    return Engine::Service<Outcomes>().Error;
}

}  // namespace Core::FacebookManager
