/*
 * Tries the game's integrations with social login, support desk, rewarded ads and notifications
 * through their desktop implementations. The tests act as the player would, tapping and typing
 * into sheets found by their object paths, and let time pass between steps so that sheets and
 * answers can arrive. Results come back as texts in `Notes`, as recorded links and as accounts on
 * the test server. Many tests also check that the preloader overlay is lifted and that saving goes
 * on, since a sign-in suspends both normal play and syncing until it has ended.
 */
#include <gmock/gmock.h>

#include "core/GameConfig.h"
#include "core/popups/PopupManager.h"
#include "core/scenes/SceneController.h"
#include "engine/device/UrlOpener.h"
#include "engine/text/Text.h"
#include "lobby/popups/DisconnectPopup.h"
#include "platform/desktop/DesktopRewardedAds.h"
#include "platform/desktop/DesktopSocialLogin.h"
#include "platform/desktop/DesktopSupportDesk.h"
#include "platform/desktop/Sheet.h"
#include "server/account/UserController.h"
#include "server/integrations/FacebookManager.h"
#include "server/integrations/HelpshiftManager.h"
#include "server/integrations/MoPubCreator.h"
#include "server/integrations/PushNotify.h"
#include "support/GameFixture.h"
#include "util/time/TimeUtils.h"

namespace Core {
namespace {

using namespace Platform;
using Engine::FindObject;
using Engine::Service;
using testing::ElementsAre;
using testing::IsEmpty;

// `SignIn` types a password but no name, so this id results from the name that the sheet already
// offers.
constexpr char kSocialId[] = "test:star pilot";
constexpr char kPassword[] = "secret";

UserController& User() {
    return *Game().User;
}

bool IsOverlayShown() {
    return Game().SceneController->IsPreloaderShown();
}

const std::vector<std::string>& OpenedLinks() {
    return Service<Engine::UrlOpener>().Recorded();
}

class Integrations : public Testing::LobbyFixture {
protected:
    // The callback takes any arguments, so it fits every event used here. It holds a pointer to
    // `Notes`, which therefore has to outlive the listener.
    auto Note(std::string text) {
        return Unowned([notes = &Notes, text](const auto&...) { notes->push_back(text); });
    }

    // Adds both listeners anew for each attempt and relies on them being dropped when an attempt
    // ends. Were they kept, the failure after two sign-ins in `AccountChoice` would be noted
    // twice.
    void SignIn(const std::string& answer = "Accept", const std::string& password = kPassword) {
        FacebookManager::OnSuccess().Add(Note("linked"));
        FacebookManager::OnError().Add(Note("failed"));
        FacebookManager::Login();
        RunFor(0.6);
        TypeInto("SignInSheet/Window/Content/Password", password);
        Tap("SignInSheet/Window/" + answer);
        RunFor(0.6);
    }

    std::vector<std::string> Notes;
};

using Linking = Integrations;

TEST_F(Linking, AFreeSocialAccountRestartsOnTheSameAccountWithItsLastCoins) {
    const auto id = User().Id;
    // Nothing syncs the 777 explicitly, so linking has to save it before the restart loads the
    // account again.
    User().SetCoins(777);
    SignIn();
    RunToLobby();

    EXPECT_THAT(Notes, ElementsAre("linked"));
    EXPECT_FALSE(FacebookManager::OnError().HasListeners());
    EXPECT_EQ(Server.Requests("api/login").size(), 1u);
    EXPECT_EQ(User().Id, id);
    EXPECT_EQ(User().SocialId(), kSocialId);
    EXPECT_EQ(User().Coins(), 777);
}

TEST_F(Linking, ThatIsCancelledOrCannotStartOnlyLiftsTheOverlay) {
    Service<DesktopSocialLogin>().FailsToInitialize = true;
    FacebookManager::Login();
    // The overlay appears at once, while the failure to initialize arrives only some frames later
    // and has to remove it.
    EXPECT_TRUE(IsOverlayShown());
    RunFor(0.5);
    EXPECT_FALSE(IsOverlayShown());

    Service<DesktopSocialLogin>().FailsToInitialize = false;
    SignIn("Decline");
    EXPECT_FALSE(IsOverlayShown());
    // Declining counts neither as success nor as failure, so neither listener may run.
    EXPECT_THAT(Notes, IsEmpty());
}

TEST_F(Linking, ThatFailsLiftsTheOverlayAndKeepsSynchronising) {
    Log.ExpectError("[FACEBOOK] no profile");
    // The first fault hits the linking request on the server, the second the reading of the
    // profile on the device.
    const std::function<void()> faults[] = {
        [&] { Server.On("api/facebook-sync", 1).Answer(500); },
        [] { Service<DesktopSocialLogin>().GraphError = "no profile"; },
    };
    for (const auto& fault : faults) {
        fault();
        SignIn();
        // Takes the notes out as it compares them, so the second round starts with an empty list.
        EXPECT_THAT(std::exchange(Notes, {}), ElementsAre("failed"));
        EXPECT_TRUE(PopupManager::HasPopup<View::DisconnectPopup>());
        EXPECT_FALSE(IsOverlayShown());
        // Syncing is off during a sign-in; if it stayed off after a failure, later changes would
        // never be saved.
        EXPECT_TRUE(User().SyncState.EnableSync);
        Relogin();
    }
}

TEST_F(Linking, WithAnotherPasswordForTheNameAsksAgainAndLinksNothing) {
    // The first sign-in binds the name to `kPassword`, so that the other password is refused when
    // the second account tries it.
    SignIn();
    RunToLobby();
    const std::string newcomer = Server.NewAccount();
    User().ChangeId(newcomer);
    RunToLobby();

    SignIn("Accept", "guess");
    EXPECT_EQ(Engine::FindInScene<Sheet>()->Part<Engine::Text>("Hint")->Content(), "That name has another password.");
    Screenshot("sign-in-refused");
    Tap("SignInSheet/Window/Decline");
    RunFor(0.5);

    // The single request is that of the first sign-in; a wrong password is turned down before the
    // server is asked to link.
    EXPECT_THAT(Server.Requests("api/facebook-sync"), testing::SizeIs(1));
    EXPECT_FALSE(IsOverlayShown());
    EXPECT_EQ(User().Id, newcomer);
    EXPECT_EQ(Server.Stored(newcomer)["SocialId"], "");
}

/// The player signs in on a second account with the social account that the first one holds.
class AccountChoice : public Integrations {
protected:
    // Ends with the choice between the two accounts on screen. The different amounts, 111 for the
    // holder and 222 for the newcomer, show later which account the game is on.
    void SetUp() override {
        Integrations::SetUp();
        holder_ = *User().Id;
        User().SetCoins(111);
        SignIn();
        RunToLobby();

        newcomer_ = Server.NewAccount({{"Coins", 222}});
        User().ChangeId(newcomer_);
        RunToLobby();
        SignIn();
    }

    std::string holder_, newcomer_;
};

TEST_F(AccountChoice, OfTheLinkedAccountMovesThisDeviceToIt) {
    Screenshot("choose-account");
    Tap("Linked/Choose");
    RunFor(0.5);
    RunToLobby();

    EXPECT_EQ(User().Id, holder_);
    EXPECT_EQ(User().Coins(), 111);
    // The account that was left keeps its own coins; choosing does not merge the two.
    EXPECT_EQ(Server.Stored(newcomer_)["Coins"], 222);
}

TEST_F(AccountChoice, OfThisAccountMovesTheLinkToIt) {
    Tap("Here/Choose");
    RunFor(0.5);
    RunToLobby();

    EXPECT_EQ(User().Id, newcomer_);
    EXPECT_EQ(User().SocialId(), kSocialId);
    // A social account belongs to one player at a time, so the former holder loses the link.
    EXPECT_EQ(Server.Stored(holder_)["SocialId"], "");
}

TEST_F(AccountChoice, ClosedWithoutChoosingLetsTheAccountBeSavedAgain) {
    EXPECT_FALSE(User().SyncState.EnableSync);
    Tap("ChooseUserAccountPopup/Window/Close");
    User().SetCoins(333);
    // Just over one sync interval of thirty seconds, so the change goes out by itself if syncing
    // is on again.
    RunFor(31);

    EXPECT_EQ(Server.Stored(newcomer_)["Coins"], 333);
}

TEST_F(AccountChoice, ThatTheServerRefusesLiftsTheOverlayAndKeepsTheAccount) {
    Server.On("api/facebook-choose-user", 1).Answer(500);
    Tap("Linked/Choose");
    RunFor(0.5);

    EXPECT_THAT(Notes, ElementsAre("linked", "failed"));  // the first is the holder's link
    EXPECT_TRUE(PopupManager::HasPopup<View::DisconnectPopup>());
    EXPECT_FALSE(IsOverlayShown());
    EXPECT_TRUE(User().SyncState.EnableSync);
    // After a refused choice a new login still has to reach the newcomer with its 222 coins.
    Relogin();
    EXPECT_EQ(User().Id, newcomer_);
    EXPECT_EQ(User().Coins(), 222);
}

using Support = Integrations;

TEST_F(Support, OpensFromTheErrorPopupWithTheAccountsFiguresAndStartsAMail) {
    User().MoneySpent = 1212.5;
    Game().OnError(AppFail::ScriptError);
    RunFor(0.5);
    Tap("Help");
    RunFor(0.5);
    const auto& desk = Service<DesktopSupportDesk>();
    EXPECT_EQ(std::get<std::string>(desk.MetaData().at("Spend")), "$1,212.50");
    EXPECT_EQ(std::get<int64_t>(desk.MetaData().at("Coins")), User().Coins());
    // This player has no linked social account, so there is no profile to ask for.
    EXPECT_THAT(Server.Requests("api/user-profile"), IsEmpty());

    Tap("SupportSheet/Window/Accept");
    // Only the end of the link is compared; the spaces of the subject have to be escaped as `%20`.
    EXPECT_THAT(OpenedLinks(), ElementsAre(testing::EndsWith("?subject=Support%20for%20player%20" + *User().Id)));
    EXPECT_FALSE(IsOverlayShown());
}

TEST_F(Support, NamesALinkedPlayerIfTheProfileArrives) {
    SignIn();
    RunToLobby();
    Server.On("api/user-profile", 1).Answer(500);
    // The first round meets the scripted 500 and goes without a name, the second gets the profile.
    // The desk has to open both times, so a missing profile must not hold up support.
    for (const std::optional<std::string>& name : {std::optional<std::string>(), {"Star Pilot"}}) {
        HelpshiftManager::StartService();
        RunFor(0.5);
        EXPECT_EQ(Service<DesktopSupportDesk>().CurrentUser().Name, name);
        EXPECT_TRUE(CanTap("SupportSheet/Window/Decline"));
    }
    EXPECT_FALSE(PopupManager::HasPopup<View::DisconnectPopup>());
}

TEST_F(Support, ThatIsMissingOrBrokenLeavesNoOverlay) {
    auto& desk = Service<DesktopSupportDesk>();
    desk.Available = false;
    HelpshiftManager::StartService();
    EXPECT_FALSE(IsOverlayShown());

    Log.ExpectError("[Helpshift]");
    // Sets both flags: the desk now claims to be available and then fails while opening.
    desk.Available = desk.FailsToOpen = true;
    HelpshiftManager::StartService();
    EXPECT_FALSE(IsOverlayShown());
    // The list covers both attempts, yet holds a single mail.
    EXPECT_THAT(OpenedLinks(), ElementsAre("mailto:" + GameConfig::SupportAddress()));
}

TEST_F(Support, EscapeClosesItsSheetAndNotThePopupBelow) {
    Game().OnDisconnect();
    RunFor(0.5);
    Tap("Support");
    // The sheet lies above the popup, so one key press may close only the sheet.
    PressKey(Engine::Key::Escape);

    EXPECT_FALSE(FindObject("SupportSheet"));
    EXPECT_TRUE(PopupManager::HasPopup<View::DisconnectPopup>());
}

using Ads = Integrations;

TEST_F(Ads, RewardOnlyAVideoWatchedToItsEnd) {
    MoPubCreator::Create();
    RunFor(0.5);
    ASSERT_TRUE(MoPubCreator::IsAvailable() && MoPubCreator::IsInitialized());
    auto& ads = Service<DesktopRewardedAds>();
    EXPECT_EQ(ads.Configuration().MediatedNetworks.at(0).Configuration.at("userId"), User().Id);
    ads.OnVideoShown.Add(Note("shown"));
    ads.OnVideoReceivedReward.Add(Note("reward"));
    ads.OnVideoClosed.Add(Note("closed"));

    for (const bool isPatient : {false, true}) {
        // No video can be opened before one is loaded. In the second round this also shows that
        // the first video was used up.
        EXPECT_FALSE(MoPubCreator::OpenVideo());
        MoPubCreator::LoadVideo();
        RunFor(0.5);
        ASSERT_TRUE(MoPubCreator::OpenVideo());
        RunFor(2);
        // The patient player waits the full length on top of the two seconds already run. The
        // impatient one closes the ad early and gets no reward.
        isPatient ? RunFor(DesktopRewardedAds::kLength) : Tap("AdSheet/Decline");
    }
    EXPECT_THAT(Notes, ElementsAre("shown", "closed", "shown", "reward", "closed"));
}

class WithoutLobby : public Testing::GameFixture {};

TEST_F(WithoutLobby, AStoreThatForbidsAdsGetsNone) {
    // The settings are written before the restart, so that the game starts with them.
    WriteSettings("Store: AmazonAppStore\nServerUrl: " + Server.Url());
    RestartGame();
    MoPubCreator::Create();
    RunFor(0.5);
    EXPECT_FALSE(MoPubCreator::IsAvailable() || MoPubCreator::IsInitialized());
}

TEST_F(WithoutLobby, SupportBeforeALoginIsAMail) {
    // Without a server no login succeeds, so there is no player id and the mail goes out without a
    // subject.
    Server.Stop();
    ASSERT_TRUE(WaitUntil([&] { return bool(CanTap("Support")); }));
    Tap("Support");
    EXPECT_THAT(OpenedLinks(), ElementsAre("mailto:" + GameConfig::SupportAddress()));
}

using Notifications = Integrations;

TEST_F(Notifications, ComeOnceAtTheTimeLastSentUnlessCancelled) {
    const int now = TimeUtils::GetTimestamp();
    PushNotify bonus("Bonus", 1), cancelled("Bonus", 2);
    bonus.Create("Ready", "Your bonus is waiting");
    EXPECT_TRUE(bonus.Send(now + 2));
    // Sending again replaces the earlier time: nothing may show after 4 seconds, although the
    // first was due at 2, and the banner has to be there after 7, since the second is due at 6.
    EXPECT_TRUE(bonus.Send(now + 6));
    cancelled.Send(now + 2);
    cancelled.Cancel();
    // It has the same channel and number as `bonus`, but must leave the notification that `bonus`
    // sent in place.
    PushNotify("Bonus", 1).Cancel();  // has sent nothing itself
    EXPECT_FALSE(PushNotify("NoSuchChannel", 3).Send(now));

    RunFor(4);
    EXPECT_FALSE(FindObject("NotificationBanner"));
    RunFor(3);
    EXPECT_TRUE(FindObject("NotificationBanner"));
    bonus.Dismiss();
    RunFor(1);
    EXPECT_FALSE(FindObject("NotificationBanner"));
}

}  // namespace
}  // namespace Core
