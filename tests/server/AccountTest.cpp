/*
 * Runs the game against a scripted test server and checks what becomes of the player's account
 * through restarts, slow or failing updates, relogins and outages at start-up. A test scripts the
 * server's answers with `Server.On`, changes the user, lets frames pass with `Step`, `RunFor` or
 * `WaitUntil`, and then compares the game's user with the recorded requests and the stored
 * account. Answers have to be scripted before the request that is to meet them. While the server
 * hangs, frames must not wait for it, so `SetWaitsForWork(false)` goes before such a test's
 * requests and is taken back once the server can answer.
 */
#include <gmock/gmock.h>

#include "core/GameConfig.h"
#include "core/popups/PopupManager.h"
#include "engine/device/Files.h"
#include "engine/device/Http.h"
#include "lobby/popups/DisconnectPopup.h"
#include "server/account/ServerManager.h"
#include "server/account/UserController.h"
#include "server/account/UserMissionData.h"
#include "server/payments/FreePurchasesModel.h"
#include "server/requests/RequestBuilder.h"
#include "server/sync/ServerSyncService.h"
#include "support/GameFixture.h"
#include "util/hash/Md5Hasher.h"
#include "util/text/Base64.h"

namespace Core {
namespace {

using testing::ElementsAre;
using Testing::TestServer;

constexpr char kUserUpdate[] = "api/user-main/put";

UserController& User() {
    return *Game().User;
}

bool IsDisconnected() {
    return PopupManager::HasPopup<View::DisconnectPopup>();
}

// Starts each test in the lobby with the set-up's own changes sent and the request log empty, so
// that request counts cover only what the test causes.
class Account : public Testing::LobbyFixture {
protected:
    void SetUp() override {
        LobbyFixture::SetUp();
        id_ = *User().Id;
        // The sync and the frame come before the forgetting; otherwise leftovers of the login
        // could go out later and be counted as the test's own updates.
        Game().SyncService->SyncAll(false);
        Step();
        Server.ForgetRequests();
    }

    int64_t StoredCoins() const { return Server.Stored(id_)["Coins"]; }

    /// Sends an update that the server sits on until `Finish`.
    void StartSlowUpdate(int64_t coins) {
        // Frames have to stop waiting first, because the hanging update is answered only when
        // `Finish` releases it.
        Runtime().SetWaitsForWork(false);
        Server.On(kUserUpdate, 1).Hang();
        User().SetCoins(coins);
        // The loop that follows pumps HTTP until the server has the request, so whatever a test
        // does next falls within the flight.
        User().SyncForce();
        while (Server.Requests(kUserUpdate).empty()) Engine::Service<Engine::Http>().Update();
    }
    void Finish() {
        Server.Release();
        Runtime().SetWaitsForWork(true);
    }

    std::string id_;
};

TEST_F(Account, IsTheSameAfterARestartWithTheCoinsOfTheLastMoment) {
    // The amount exceeds 32 bits, whose unsigned maximum is 4,294,967,295, so a cut-off value
    // would show. No sync is asked for: the restart itself has to save it.
    User().SetCoins(123'456'789'012);
    RestartGame();

    EXPECT_EQ(User().Id, id_);
    EXPECT_EQ(User().Coins(), 123'456'789'012);
    EXPECT_EQ(Server.Requests("api/login").size(), 1u);
    EXPECT_TRUE(Server.Requests("api/register").empty());
}

TEST_F(Account, IsTheSameAfterARestartFromPreferencesThatKeptItsIdBadly) {
    Log.ExpectError("The preferences are unreadable");
    const std::string digits = "123456789012345678901234";
    Server.Client(digits).Ask("api/login");
    Server.Preset({digits}, {{"Coins", 4321}});
    // The first text holds the id as a bare number, the second breaks off inside a value, the
    // third parses but has an extra key. No 64-bit integer holds 24 digits, as its maximum has 20,
    // so the first id has to be taken over digit by digit.
    const std::pair<std::string, std::string> damaged[] = {
        {R"({"GDPR": 1, "UID": 123456789012345678901234})", digits},
        {R"({"GDPR": 1, "UID": ")" + id_ + R"(", "SFXVolume": 0.)", id_},
        {R"({"GDPR": 1, "UID": ")" + id_ + R"(", "Broken": true})", id_},
    };
    for (const auto& [text, id] : damaged) {
        StopEngine();
        Engine::ReplaceFile(DataDir.Path() / "preferences.json", text);
        StartEngine();
        RunToLobby();

        EXPECT_EQ(User().Id, id) << text;
        EXPECT_EQ(User().Coins(), id == digits ? 4321 : StoredCoins()) << text;
        EXPECT_TRUE(Server.Requests("api/register").empty()) << text;
    }
    // Starts once more from the preferences the game wrote after the last rescue, not from a text
    // of this test.
    RestartGame();
    EXPECT_EQ(User().Id, id_) << "the rescued id is stored as text";
}

TEST_F(Account, SignsTheDataBeforeEscapingIt) {
    // The hash is taken over `IiI=` followed by the salt, while the form carries the same data
    // escaped as `IiI%3D`. Escaping before hashing would change the signature.
    EXPECT_EQ(RequestBuilder().CreateRequest(ServerEndPoints::Login).FormBytePayload(),
              "userId=" + id_ + "&sessionKey=1&ver=1.3.0&os_pl=android&data=IiI%3D&pg=" +
                  EncryptionUtils::ComputeMD5Hash(std::string("IiI=") + LocalServer::kDefaultSalt));

    // An unsigned request sends its model as plain JSON, without the form fields or a hash, and
    // refuses data set afterwards. `Put` shows up as the end of the path.
    RequestModel bare = RequestBuilder::PromoId("a").Put().CreateNotSignRequest(ServerEndPoints::LogError);
    EXPECT_EQ(bare.FormBytePayload(), R"({"PromoId":"a","SlotId":"a"})");
    EXPECT_EQ(bare.Url().ToString(), Server.Url() + "api/logError/put");
    EXPECT_THROW(bare.SetData("{}"), std::logic_error);
}

TEST_F(Account, TheTraceShowsNeitherTheSaltNorTheDataEvenWhenTheServerQuotesIt) {
    const std::string receipt = "secret receipt";
    Server.On("api/payment", 1).Answer(200, R"({"Id":"secret receipt"})");
    Server.On("api/payment", 1).Answer(400, receipt);
    for (int i = 0; i < 2; ++i) {
        RequestBuilder(receipt).CreateRequest(ServerEndPoints::VerifyPurchase).SendRequest({}, [](auto&&...) {});
        Step();
    }

    // Two requests with two mentions each make four in a debug build; other builds trace nothing.
    EXPECT_EQ(Log.Count("api/payment"), GameConfig::DebugVersion ? 4 : 0);
    // The receipt travels as a JSON string, so its encoded form begins with that of the opening
    // quote. The nine characters `"secret r` fill three whole Base64 groups, so the result has no
    // padding and would be found as the start of the longer encoded text.
    for (const std::string& secret : {receipt, Base64::Encode("\"secret r"), GameConfig::PSignKey()}) {
        EXPECT_EQ(Log.Count(secret), 0) << secret;
    }
}

TEST_F(Account, SendsChangedModelsEveryHalfMinute) {
    User().SetGems(77);
    Game().Server->FreePurchases()->Items().Set("key", 2);
    RunFor(29);
    EXPECT_TRUE(Server.Requests().empty());

    // By now 61 seconds have passed, enough for two rounds, yet each model was sent once: an
    // unchanged model is left out of the second.
    RunFor(32);
    ASSERT_EQ(Server.Requests().size(), 2u);
    EXPECT_EQ(Server.Requests(kUserUpdate).at(0).Data.dump(), R"({"Id":")" + id_ + R"(","Gems":77})");
    EXPECT_EQ(Server.Requests("api/user-data/put").at(0).Data["JsonValue"].dump(), R"({"Items":{"key":2}})");
}

TEST_F(Account, AFailedUpdateIsSilentAndGoesOutLater) {
    Log.ExpectError("[JSON]");
    // Three rounds fail in three ways: an error status, a refusal and a body that is no JSON. The
    // fourth succeeds, at about 4 x 30 = 120 seconds, which is why the wait allows 125.
    Server.On(kUserUpdate, 1).Answer(500);
    Server.On(kUserUpdate, 1).Refuse();
    Server.On(kUserUpdate, 1).Answer(200, "<html>");
    User().SetCoins(42);

    EXPECT_TRUE(WaitUntil([&] { return !User().SyncState.Modified; }, 125));
    EXPECT_EQ(StoredCoins(), 42);
    EXPECT_FALSE(IsDisconnected());
}

TEST_F(Account, ForcedUpdatesDuringAFlightShareOneFollowUp) {
    StartSlowUpdate(1);
    std::vector<int64_t> storedAtCallback;
    for (const int coins : {2, 3}) {
        User().SetCoins(coins);
        // Records what the server holds at the moment of the callback, or -1 for a failure. Both
        // callbacks have to find 3, since the update in flight carries only 1 and a single second
        // one carries the latest value.
        User().SyncForce(Unowned([&](bool taken) { storedAtCallback.push_back(taken ? StoredCoins() : -1); }));
    }
    Finish();
    Step(5);

    EXPECT_THAT(storedAtCallback, ElementsAre(3, 3));
    EXPECT_EQ(Server.Requests(kUserUpdate).size(), 2u);
}

TEST_F(Account, ClosingDuringAFlightStillSavesTheLastChange) {
    StartSlowUpdate(1);
    // The update in flight left with 1, so the 2 needs another one, which must be stored by the
    // time `Close` returns.
    User().SetCoins(2);
    Runtime().SetPaused(true);
    Finish();
    Runtime().Close();
    EXPECT_EQ(StoredCoins(), 2);
}

TEST_F(Account, ClosingWhileMinimisedMakesUpForAnUpdateThatFailed) {
    Server.On(kUserUpdate, 1).Answer(500);
    User().SetCoins(7);
    Runtime().SetPaused(true);
    Step();
    // Makes sure that the first update really failed, or `Close` would have nothing left to make
    // up for.
    ASSERT_NE(StoredCoins(), 7);

    Runtime().Close();
    EXPECT_EQ(StoredCoins(), 7);
}

TEST_F(Account, DisposingDuringAFlightStillSavesTheLastChange) {
    StartSlowUpdate(1);
    User().SetCoins(2);
    // Disposal comes while the 2 is still unsent; the follow-up has to go out although the user
    // ends up without its request builder.
    User().Dispose();
    Finish();
    Step(5);
    EXPECT_EQ(StoredCoins(), 2);
    EXPECT_EQ(User().RequestBuilder, nullptr);
}

TEST_F(Account, AReloginWaitsForTheRequestsBeforeItAndDropsTheirAnswers) {
    StartSlowUpdate(5);
    bool heard = false;
    RequestBuilder().CreateRequest(ServerEndPoints::Login).SendRequest(Unowned([&] { heard = true; }));
    Game().Relogin();
    // The old update still hangs, so the new login has to wait and there is no user meanwhile.
    // Logging in sooner could read the account before the 5 was stored.
    RunFor(3);
    EXPECT_EQ(Game().User, nullptr);

    Finish();
    RunToLobby();
    EXPECT_EQ(User().Coins(), 5);
    EXPECT_FALSE(heard);
}

TEST_F(Account, EachFailureReachesTheErrorCallbackOnce) {
    Log.ExpectError("[JSON]");
    Log.ExpectError("boom");
    std::vector<ServerError> errors;
    const auto send = [&] {
        RequestBuilder()
            .CreateRequest(ServerEndPoints::Login)
            .SendRequest([] { throw std::runtime_error("boom"); },
                         Unowned([&](ServerError error, const OnLoadingFailed&) { errors.push_back(error); }));
        // Leaves a hanging request enough time to run into its timeout.
        RunFor(21);
    };
    send();
    for (const auto& [status, body] : {std::pair(404, ""), {500, ""}, {200, "{]"}}) {
        Server.On("api/login", 1).Answer(status, body);
        send();
    }
    Runtime().SetWaitsForWork(false);
    Server.On("api/login").Hang();
    send();
    Engine::Service<Engine::Http>().SetOffline(true);
    send();

    using enum ServerError;
    // One entry for each send, in order: the throwing success callback, 404, 500, the unreadable
    // body, the hang and the lost connection. The last send still has the hang scripted but
    // reports `Offline`.
    EXPECT_THAT(errors, ElementsAre(OnResponseScript, NotFound, Error, Error, Timeout, Offline));
}

TEST_F(Account, AMissingRecordStartsAsAnEmptyWatchedOne) {
    Server.On("api/user-mission-data", 1).Answer(404);
    std::shared_ptr<UserMissionData> data;
    RequestBuilder()
        .SetSync(true)
        .CreateRequest(ServerEndPoints::UserMissionData)
        .SendRequest<UserMissionData>(Unowned([&](auto answer) { data = answer; }));
    ASSERT_TRUE(WaitUntil([&] { return data != nullptr; }));

    data->MissionId = "1";
    data->SyncForce();
    Step();
    // The model was made without a server record, so `Id` is null. The first put carries all
    // fields, not just the changed one.
    EXPECT_EQ(Server.Requests("api/user-mission-data/put").at(0).Data.dump(),
              R"({"Id":null,"MissionId":"1","Progress":0.0,"Start":0,"Finish":0})");
}

TEST_F(Account, ChangingTheIdLogsInToTheOtherAccount) {
    const std::string other = Server.NewAccount({{"Coins", 9}});
    User().ChangeId(other);
    RunToLobby();
    EXPECT_EQ(User().Id, other);
    EXPECT_EQ(User().Coins(), 9);
}

// One way for the server to fail. `Begin` is a plain function pointer, so its lambdas cannot
// capture; `Hangs` tells the test that frames must not wait for answers.
struct Outage {
    const char* Name;
    void (*Begin)(TestServer&);
    bool Hangs = false;
};

class StartUpDuring : public Testing::GameFixture, public testing::WithParamInterface<Outage> {};

TEST_P(StartUpDuring, ShowsTheDisconnectPopupAndRecoversOnReload) {
    Log.AllowError("[JSON]");
    Runtime().SetWaitsForWork(!GetParam().Hangs);
    GetParam().Begin(Server);
    ASSERT_TRUE(WaitUntil(IsDisconnected, 25));
    RunFor(45);

    // In the downtime case the server is already stopped, so `Stop` has to bear a second call.
    Server.Stop();
    Server.Heal();
    Server.Start();
    Runtime().SetWaitsForWork(true);
    Tap("Reload");
    RunToLobby();
    EXPECT_FALSE(IsDisconnected());
    EXPECT_GT(User().Coins(), 0);
}

INSTANTIATE_TEST_SUITE_P(, StartUpDuring,
                         testing::Values(Outage{"Downtime", [](TestServer& server) { server.Stop(); }},
                                         Outage{"AHang", [](TestServer& server) { server.On("api/*").Hang(); }, true},
                                         Outage{"Errors", [](TestServer& server) { server.On("api/*").Answer(500); }},
                                         Outage{"Garbage", [](TestServer& server) { server.On("api/*").Garble(); }},
                                         Outage{"EndlessNesting",
                                                [](TestServer& server) {
                                                    // The text is valid JSON, but a parser that recursed
                                                    // once for each of the 200,000 levels could exhaust
                                                    // the stack instead of reporting an error.
                                                    constexpr size_t kDepth = 200'000;
                                                    server.On("api/*").Answer(
                                                        200, std::string(kDepth, '[') + std::string(kDepth, ']'));
                                                }}),
                         [](const auto& outage) { return outage.param.Name; });

}  // namespace
}  // namespace Core
