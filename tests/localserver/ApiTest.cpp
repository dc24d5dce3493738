/*
 * Runs the game's endpoints against a live local server and checks both the replies and what the
 * server has stored afterwards. The fixture starts a server and registers one player, and the
 * registration reply serves as the baseline that later logins are compared with. Requests go
 * through that player or through further clients of the same server, while stored records are read
 * directly from the server. Several tests start the server again halfway to show that state
 * outlives a restart.
 */
#include <future>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "support/server/TestServer.h"

namespace Testing {
namespace {

using LocalServer::Json;
using LocalServer::Kind;
using testing::HasSubstr;

// The social id that signing in as "Ada" leads to; the sync tests find it in the stored SocialId.
constexpr char kAda[] = "test:ada";
// Shared by all names the tests sign in with. The first sign-in under a name fixes its password,
// so a later one with another password is refused.
constexpr char kPassword[] = "correct horse";

// Carries the id under both member names, so one helper serves the endpoints that look for PromoId
// and those that look for SlotId.
Json Promo(const std::string& id) {
    return {{"PromoId", id}, {"SlotId", id}};
}

class ServerApi : public testing::Test {
protected:
    // Logs in under the same UserId, so a test sees what the game would be given at its next
    // start, after whatever the test has stored.
    Json Login() const { return player.Ask("api/login"); }

    /// Signs in to the social network as `name` and adds the social id and its proof to `data`.
    Json Proven(const std::string& name, Json data) const {
        // The form goes as plain JSON through PostBody, not in the signed body that the api
        // endpoints demand.
        const Reply reply = player.PostBody("social/sign-in", Json{{"Name", name}, {"Password", kPassword}}.dump());
        // An EXPECT, because an ASSERT cannot return from a function that has a result.
        EXPECT_EQ(reply.Status, 200) << reply.Body;
        const Json proof = reply.Json();
        // Overwrites a SocId or Token already in `data`. Passing `{}` gives a null value, which
        // update turns into an object first.
        data.update({{"SocId", proof["SocId"]}, {"Token", proof["Token"]}});
        return data;
    }
    // Always buys the first listed price, so only the receipt tells two purchases apart. There is
    // no TransactionId; a test that needs one adds it.
    Json Purchase(const std::string& receipt) const {
        return {{"PriceId", first["Prices"][0]["Id"]},
                {"Receipts", receipt},
                {"Scene", "Lobby"},
                {"Status", "Ok"},
                {"ProductInfo", nullptr}};
    }

    /// The game would take any body for the server's copy of the record.
    void Put(const std::string& endpoint, const Json& data) const {
        const Reply reply = player.Post(endpoint + "/put", data);
        EXPECT_EQ(reply.Status, 200);
        EXPECT_EQ(reply.Body, "");
    }

    // Takes one entry per kind, even for a kind without records, so two snapshots can be compared
    // as a whole. The loop relies on the kinds being numbered from 0 without gaps and on Feedback
    // being the last; a kind added after it would go unchecked.
    Json Everything(const std::string& user) const {
        Json records;
        for (int kind = 0; kind <= static_cast<int>(Kind::Feedback); ++kind) {
            records.push_back(server.AllStored(user, static_cast<Kind>(kind)));
        }
        return records;
    }

    // The order of these three members matters: the client needs a running server, and the
    // registration needs the client.
    TestServer server;
    ApiClient player = server.Client();
    // Registering also gives `player` its UserId, which the tests go on to use. The reply is kept
    // const as the state of an untouched account.
    const Json first = player.Register();
};

TEST_F(ServerApi, ANewPlayerStartsOnTheFirstPlanetWithAnAccountOfTheirOwn) {
    EXPECT_THAT(player.UserId, testing::MatchesRegex("[0-9a-f]{24}"));
    // Another account of the same server must get another id.
    EXPECT_NE(server.NewAccount(), player.UserId);
    EXPECT_GT(first["User"]["Coins"], 0);
    EXPECT_EQ(first["User"]["CurrentPlanet"], "1_Vivudar");
    EXPECT_EQ(first["User"]["CurrentMission"], 1);
    EXPECT_EQ(first["User"]["OpenSlots"], Json::array({"1_Vivudar"}));
    EXPECT_EQ(first["Settings"]["Urls"]["Cdn"], server.Url() + "cdn/");
    EXPECT_THAT(first["AvailableOffers"], testing::Contains("AssetBundles"));
    // Priorities count from 1 while the array counts from 0, so the second planet has priority 2.
    EXPECT_EQ(first["Planets"][1]["Priority"], 2);
    // The top-level list holds the missions of the starting planet only, not those of all planets.
    EXPECT_EQ(first["Missions"].size(), first["Planets"][0]["Missions"].size());
}

// The signature is written out here rather than computed by the client, so a change made alike to
// the signing in client and server would still be noticed.
TEST_F(ServerApi, AcceptsARegistrationSignedByHand) {
    TestServer salted({.Salt = "SALT"});
    const auto body = "userId=&sessionKey=1&ver=1.3.0&os_pl=android&data=IiI%3D&pg=89d464e5c1e941e78f10495d5ac93831";
    EXPECT_EQ(salted.Client().PostBody("api/register", body).Status, 200);
    // The fixture's server runs with a different salt, so the very same bytes must fail there.
    EXPECT_EQ(player.PostBody("api/register", body).Status, 403);
}

TEST_F(ServerApi, AnUnknownIdLogsInToANewAccountUnlessItIsMalformed) {
    // Well formed, with 24 hexadecimal digits, but never handed out by this server.
    const std::string id = "0123456789abcdef01234567";
    const Json user = server.Client(id).Ask("api/login")["User"];
    EXPECT_EQ(user["Id"], id);
    EXPECT_EQ(user["Coins"], first["User"]["Coins"]);
    // The last of these is also 24 characters long, so a check of the length alone would let it
    // through.
    for (const char* malformed : {"", "0123", "../../../../../../etc/pw"}) {
        EXPECT_EQ(server.Client(malformed).Post("api/login", "").Status, 403) << malformed;
    }
}

TEST_F(ServerApi, UpdatesMergeExactlySurviveARestartAndLeaveTheServersMembersAlone) {
    // This is 2^53 + 1, the first whole number a double cannot hold; it would be rounded to
    // 9007199254740992.
    constexpr int64_t kBeyondDouble = 9'007'199'254'740'993;
    // Stores the neighbour that a double can hold, so the next update changes Coins by just 1 and
    // would be lost in rounding. OpenSlots is sent only here and must outlast the updates that
    // leave it out.
    Put("api/user-main", {{"Id", player.UserId}, {"Coins", kBeyondDouble - 1}, {"OpenSlots", {"2_Service"}}});
    Put("api/user-main", {{"Id", player.UserId}, {"Coins", kBeyondDouble}});
    // MoneySpent, IsDev, Feedback and SocialId belong to the server. The update is still answered
    // with 200, and its CurrentPlanet is kept, but these four must stay as they were.
    Put("api/user-main", {{"Id", player.UserId},
                          {"CurrentPlanet", "2_Service"},
                          {"MoneySpent", 99},
                          {"IsDev", true},
                          {"Feedback", true},
                          {"SocialId", "someone"}});
    // Starts the server again on the same data, so what follows is read back from storage.
    server.Start();

    const Json login = Login();
    Json expected = first["User"];
    // Names only what may differ from registration. OpenSlots is replaced as a whole, so
    // "1_Vivudar" is gone, and LastLoginTime is copied from the reply because it moves with the
    // login.
    expected.update({{"Coins", kBeyondDouble},
                     {"OpenSlots", {"2_Service"}},
                     {"CurrentPlanet", "2_Service"},
                     {"LastLoginTime", login["User"]["LastLoginTime"]}});
    // Compares text, since the library converts to double when it compares a whole number with a
    // fraction, and 9007199254740993 would then equal its rounded neighbour.
    EXPECT_EQ(login["User"].dump(), expected.dump());
    EXPECT_EQ(login["Missions"][0]["Number"], first["Planets"][1]["Missions"][0]);
    // The login lists the missions of the planet the player has moved to, the same list that
    // another account gets by asking for that planet.
    EXPECT_EQ(login["Missions"],
              server.Client(server.NewAccount()).Ask("api/missions", {{"PlanetId", "2_Service"}})["missions"]);
}

TEST_F(ServerApi, RefusesBadRequestsWithAReasonAndStoresNothing) {
    const std::string other = server.NewAccount();
    // Snapshots of both accounts, since one row sends the other account's id and must change
    // neither.
    const Json before = {Everything(player.UserId), Everything(other)};
    // Puts a valid Gems beside the members under test, so a refusal has to cover the whole update
    // and not just the bad member. Doubled braces are literal ones to fmt.
    const auto user = [&](const std::string& members) {
        return fmt::format(R"({{"Id":"{}","Gems":1,{}}})", player.UserId, members);
    };
    const std::string put = "api/user-main/put";
    // Nothing in this body is wrong, so the rows that send it can be refused only for their
    // signature or their sender.
    const std::string valid = user(R"("Coins":1)");
    // Brackets 100,000 deep, enough to exhaust the stack of code that recurses once per level. At
    // 200,000 bytes the text is still short enough not to be refused for its length.
    const std::string nested = std::string(100'000, '[') + std::string(100'000, ']');

    // The requests are sent while this table is built, row by row. Each row holds the reply, the
    // expected status and a part of the reason. Numbers sit just past their limits:
    // 9223372036854775808 is one more than an int64_t holds, 2147483648 one more than an int32_t.
    // A path points at the innermost fault: `[1]` for GrantedTransactions fails at element 0, but
    // the text "t" fails at the member itself. Mission ids must be written in their one plain
    // form, so "01", "-0" and "+1" are refused.
    const std::tuple<Reply, int, const char*> cases[] = {
        {ApiClient{player.Port, player.UserId, "OTHER"}.PostText(put, valid), 403, "signature"},
        {player.PostBody(put, ""), 403, "signature"},
        {server.Client("ffffffffffffffffffffffff").PostText(put, valid), 403, "no such user"},
        {server.Client(other).PostText(put, valid), 403, "not the caller's"},
        {player.PostBase64(put, "e30"), 400, "Base64"},
        {player.PostBase64(put, "e=30"), 400, "Base64"},
        {player.PostBase64(put, "!!!!"), 400, "Base64"},
        {player.PostText(put, "{\"Id\":"), 400, "not JSON"},
        {player.PostText(put, "\"\xff\""), 400, "not JSON"},
        {player.PostText(put, "[]"), 400, "must be an object"},
        {player.PostText(put, user(R"("Coins":"1")")), 400, "data.Coins"},
        {player.PostText(put, user(R"("Coins":1.5)")), 400, "data.Coins"},
        {player.PostText(put, user(R"("Coins":-1)")), 400, "data.Coins"},
        {player.PostText(put, user(R"("Coins":9223372036854775808)")), 400, "data.Coins"},
        {player.PostText(put, user(R"("CurrentMission":2147483648)")), 400, "data.CurrentMission"},
        {player.PostText(put, user(R"("OpenSlots":["a",1])")), 400, "data.OpenSlots[1]"},
        {player.PostText(put, user(R"("Coins":1,"GrantedTransactions":[1])")), 400, "data.GrantedTransactions[0]"},
        {player.PostText(put, user(R"("Coins":1,"GrantedTransactions":"t")")), 400, "data.GrantedTransactions"},
        {player.PostText("api/user-data/put", R"({"PromoId":"A","JsonValue":{"a":)" + nested + "}}"), 400, "nested"},
        {player.Post("api/user-data/put", {{"PromoId", "A"}, {"JsonValue", 1}}), 400, "data.JsonValue"},
        {player.Post("api/user-slot-data/put", {{"SlotId", "1_Vivudar"}, {"FsData", 1}}), 400, "data.FsData"},
        {player.Post("api/user-slot-data", Promo("../settings")), 400, "not a known slot"},
        {player.Post("api/user-mission-data/put", {{"MissionId", "1"}, {"Progress", 2}}), 400, "data.Progress"},
        {player.Post("api/user-mission-data/put", {{"MissionId", "1x"}}), 400, "data.MissionId"},
        {player.Post("api/user-mission-data/put", {{"MissionId", "01"}}), 400, "data.MissionId"},
        {player.Post("api/user-mission-data/put", {{"MissionId", "-0"}}), 400, "data.MissionId"},
        {player.Post("api/user-mission-data", {{"MissionId", "+1"}}), 400, "data.MissionId"},
        {player.Post("api/user-gift", {{"Id", "welcome"}, {"Collected", true}}), 400, "must be a text"},
        {player.Post("api/payment", {{"PriceId", "none"}, {"Receipts", "r"}}), 400, "data.PriceId"},
        {player.Post("api/payment", Purchase("")), 400, "data.Receipts"},
        {player.Post("api/slots", Promo("../settings")), 404, "no such slot"},
        {player.Post("api/missions", {{"PlanetId", "../planets"}}), 404, "no such planet"},
        {player.Post("api/offers", Promo("None")), 404, "no such offer"},
        {player.Post("api/../api/login", ""), 404, "no such endpoint"},
        {player.Get("api/login"), 404, "no such path"},
        {player.PostBody(put, std::string(2 << 20, 'x')), 413, "too long"},
    };
    // Checking the reason as well as the status catches a request that was refused, but for
    // something other than what its row is about.
    for (const auto& [reply, status, reason] : cases) {
        EXPECT_EQ(reply.Status, status) << reason;
        EXPECT_THAT(reply.Body, HasSubstr(reason));
    }
    // The outer parentheses keep the preprocessor from taking the comma inside the braces as a
    // separator of macro arguments.
    EXPECT_EQ((Json{Everything(player.UserId), Everything(other)}), before);
}

TEST_F(ServerApi, ASlotHasOneRecordForFreePlayAndOneForMissionsWithTheServersBets) {
    EXPECT_EQ(player.Ask("api/slots", Promo("1_Vivudar"))["SlotId"], "1_Vivudar");
    const Json fresh = player.Ask("api/user-slot-data", Promo("1_Vivudar"));
    // MaxBetId is an index into Bets, here that of the last one.
    EXPECT_EQ(fresh["MaxBetId"], fresh["Bets"].size() - 1);

    // The server takes FsData as a text that happens to hold JSON, and must give it back
    // unchanged.
    const std::string freeSpins = R"({"Freespins":3})";
    // MaxBetId and Bets are accepted but ignored, as the bets come from the server's data. The
    // null Id does no harm, because the record is found by its SlotId.
    Put("api/user-slot-data",
        {{"Id", nullptr}, {"SlotId", "1_Vivudar_Mission"}, {"MaxBetId", 1}, {"Bets", {7}}, {"FsData", freeSpins}});
    // Leaves FsData out, so the free spins stored above must survive this update.
    Put("api/user-slot-data", {{"Id", nullptr}, {"SlotId", "1_Vivudar_Mission"}, {"DefaultBetId", 999}});

    const Json mission = player.Ask("api/user-slot-data", Promo("1_Vivudar_Mission"));
    EXPECT_EQ(mission["SlotId"], "1_Vivudar_Mission");
    EXPECT_EQ(mission["FsData"], freeSpins);
    EXPECT_EQ(mission["Bets"], fresh["Bets"]);
    EXPECT_EQ(mission["MaxBetId"], fresh["MaxBetId"]);
    // 999 lies beyond the last bet, so the stored default is brought down to MaxBetId.
    EXPECT_EQ(mission["DefaultBetId"], fresh["MaxBetId"]);
    // Free play has a record of its own, which the two updates for the mission must not have
    // touched.
    EXPECT_EQ(player.Ask("api/user-slot-data", Promo("1_Vivudar")), fresh);
}

TEST_F(ServerApi, MissionProgressIsAskedForByNumberKeptToDoublePrecisionAndMayFall) {
    const Json fresh = player.Ask("api/user-mission-data", {{"MissionId", 2}});
    // The id is asked for as a number but comes back as text, which is also the form the update
    // below sends.
    EXPECT_EQ(fresh["MissionId"], "2");
    EXPECT_EQ(fresh["Progress"], 0);

    // Two thirds has no exact decimal or binary form, so it comes back equal only if no digits are
    // dropped on the way. Going on to 0 shows that a lower value replaces a higher one.
    for (const double progress : {2.0 / 3, 0.0}) {
        Put("api/user-mission-data", {{"Id", fresh["Id"]}, {"MissionId", "2"}, {"Progress", progress}});
        EXPECT_EQ(player.Ask("api/user-mission-data", {{"MissionId", 2}})["Progress"], progress);
    }
}

TEST_F(ServerApi, PromoDataIsNotFoundUntilStoredThenReplacedWholeAndPrivate) {
    EXPECT_EQ(player.Post("api/user-data", Promo("FreePurchases")).Status, 404);
    Put("api/user-data", {{"Id", nullptr}, {"PromoId", "FreePurchases"}, {"JsonValue", {{"A", 1}}}});
    const Json stored = player.Ask("api/user-data", Promo("FreePurchases"));
    // Again without an Id: the record must keep the one it was given, while "A" disappears because
    // JsonValue is replaced and not merged.
    Put("api/user-data", {{"Id", nullptr}, {"PromoId", "FreePurchases"}, {"JsonValue", {{"B", 2}}}});
    EXPECT_EQ(player.Ask("api/user-data", Promo("FreePurchases")),
              (Json{{"Id", stored["Id"]}, {"PromoId", "FreePurchases"}, {"JsonValue", {{"B", 2}}}}));

    const ApiClient other = server.Client(server.NewAccount());
    EXPECT_EQ(other.Post("api/user-data", Promo("FreePurchases")).Status, 404);
}

TEST_F(ServerApi, ListsThePricesOfOnePromo) {
    const Json gems = player.Ask("api/prices", "BuyMenuGems");
    // An ASSERT, because the loop below would pass without checking anything if the list were
    // empty.
    ASSERT_FALSE(gems.empty());
    for (const Json& price : gems) EXPECT_GT(price["Gem"], 0);
    // An unknown promo has an empty list of prices; it is not an error.
    EXPECT_EQ(player.Ask("api/prices", "None"), Json::array());
}

TEST_F(ServerApi, AReceiptCountsOnceHoweverOftenItIsReportedAndCreditsNothing) {
    std::vector<std::future<Reply>> reports;
    for (int i = 0; i < 24; ++i) {
        // The launch policy forces a thread for each report. Without it a report might not run
        // until its get(), and the 24 would never meet in the server.
        reports.push_back(std::async(std::launch::async, [&] { return player.Post("api/payment", Purchase("one")); }));
    }
    for (auto& report : reports) EXPECT_EQ(report.get().Status, 200);
    EXPECT_EQ(player.Ask("api/payment", Purchase("two")), (Json{{"Granted", false}}));

    const std::string thief = server.NewAccount();
    // A receipt stays with the account that first reported it; from any other it is a conflict.
    EXPECT_EQ(server.Client(thief).Post("api/payment", Purchase("one")).Status, 409);
    EXPECT_EQ(server.Stored(thief)["MoneySpent"], 0);

    const Json user = Login()["User"];
    // 25 reports with two different receipts count as two purchases.
    EXPECT_DOUBLE_EQ(user["MoneySpent"], 2 * first["Prices"][0]["Price"].get<double>());
    // Payment only records the money. The coins bought arrive in the player's own update, so they
    // are unchanged here.
    EXPECT_EQ(user["Coins"], first["User"]["Coins"]);
}

TEST_F(ServerApi, AReceiptReportedAgainSaysWhetherTheUpdateThatNamedItsTransactionWasStored) {
    Json purchase = Purchase("one");
    purchase["TransactionId"] = "t1";
    // Repeats the same receipt and transaction on each call, as a game would that never learned
    // the outcome.
    const auto isGranted = [&] { return player.Ask("api/payment", purchase).at("Granted").get<bool>(); };
    EXPECT_FALSE(isGranted());
    EXPECT_FALSE(isGranted());

    // Only the buyer's own update can name it, and only together with what it brought.
    const ApiClient other = server.Client(server.NewAccount());
    // Names the right transaction from the wrong account, so the next answer must still be false.
    other.Post("api/user-main/put", {{"Id", other.UserId}, {"Coins", 1}, {"GrantedTransactions", {"t1"}}});
    EXPECT_FALSE(isGranted());
    // "t0" belongs to no payment reported here and must not spoil the update.
    Put("api/user-main", {{"Id", player.UserId}, {"Coins", 7}, {"GrantedTransactions", {"t0", "t1"}}});
    EXPECT_TRUE(isGranted());

    const Json stored = server.Stored(player.UserId);
    EXPECT_EQ(stored["Coins"], 7);
    // The list only marks payments as granted and is not kept in the user's record.
    EXPECT_FALSE(stored.contains("GrantedTransactions"));
    // All the reports above share one payment record.
    EXPECT_EQ(server.AllStored(player.UserId, Kind::Payment).size(), 1u);
}

TEST_F(ServerApi, ACollectedGiftIsNotOfferedAgainAndCreditsNothing) {
    // This endpoint takes its data as a text holding JSON; sent as an object, the same data is
    // refused.
    const std::string report = Json{{"Id", first["Gifts"].at(0)["Id"]}, {"Collected", true}}.dump();
    // The second report gets the same empty answer, so a game may repeat it after a lost reply.
    for (int i = 0; i < 2; ++i) EXPECT_EQ(player.Ask("api/user-gift", report), nullptr);
    EXPECT_EQ(Login()["Gifts"].size(), first["Gifts"].size() - 1);
    EXPECT_EQ(Login()["User"]["Coins"], first["User"]["Coins"]);
    // Collecting is remembered per account, so a newcomer is still offered the full list.
    EXPECT_EQ(server.Client().Register()["Gifts"], first["Gifts"]);
}

TEST_F(ServerApi, KeepsLongFeedbackAndMarksTheUser) {
    // Quotes, SQL, characters outside ASCII and sheer length must all come back unchanged.
    const std::string text = "'); DROP TABLE records; -- ¿¿¿ >>> " + std::string(20'000, '~');
    Put("api/user-feedback", {{"Id", nullptr}, {"Feedback", text}});
    EXPECT_EQ(server.AllStored(player.UserId, Kind::Feedback).front()["Feedback"], text);
    // In the user's record Feedback is just a flag; the text itself is in a record of the Feedback
    // kind.
    EXPECT_EQ(Login()["User"]["Feedback"], true);
}

TEST_F(ServerApi, ASocialIdBelongsToOneAccountAndMovesOnlyByChoice) {
    // Used for several syncs, the last after newer sign-ins as Ada, so a proof is neither used up
    // nor replaced by a later one.
    const Json profile = Proven("Ada", {{"FirstName", "Ada"}, {"Country", nullptr}});
    const auto choice = [&](const std::string& user) { return Proven("Ada", {{"UserId", user}}); };
    const ApiClient holder = server.Client(server.NewAccount({{"Coins", 77}}));
    // Status 0 means the id is linked to the caller, whether just now or already before.
    for (int i = 0; i < 2; ++i) EXPECT_EQ(holder.Ask("api/facebook-sync", profile)["Status"], 0);

    // Status 1 changes no link. It returns the account that holds the id, so the player can choose
    // between the two.
    const Json taken = player.Ask("api/facebook-sync", profile);
    EXPECT_EQ(taken["Status"], 1);
    EXPECT_EQ(taken["model"], server.Stored(holder.UserId));
    EXPECT_EQ(player.Post("api/user-profile", {{"SocId", kAda}}).Status, 403);
    // Even with a valid proof, the choice is between the caller and the holder; a third account is
    // refused.
    EXPECT_EQ(player.Post("api/facebook-choose-user", choice(server.NewAccount())).Status, 403);

    // Choosing the present holder leaves the link where it is.
    player.Ask("api/facebook-choose-user", choice(holder.UserId));
    EXPECT_EQ(server.Stored(holder.UserId)["SocialId"], kAda);
    EXPECT_EQ(server.Stored(player.UserId)["SocialId"], "");

    // Moves the link to the caller. The repeat must succeed too, although the id is already there.
    for (int i = 0; i < 2; ++i) player.Ask("api/facebook-choose-user", choice(player.UserId));
    EXPECT_EQ(server.Stored(holder.UserId)["SocialId"], "");
    // Only the link moves: the holder keeps its 77 coins and none of them reach the player.
    EXPECT_EQ(server.Stored(holder.UserId)["Coins"], 77);
    EXPECT_EQ(Login()["User"]["SocialId"], kAda);
    EXPECT_EQ(Login()["User"]["Coins"], first["User"]["Coins"]);
    EXPECT_EQ(player.Ask("api/user-profile", {{"SocId", kAda}})["FirstName"], "Ada");

    // An account has one social id at a time, so linking Grace gives up Ada, and the holder then
    // gets status 0 instead of 1.
    player.Ask("api/facebook-sync", Proven("Grace", {}));
    EXPECT_EQ(holder.Ask("api/facebook-sync", profile)["Status"], 0) << "a new link frees the old one";
}

TEST_F(ServerApi, ASocialIdAloneOpensNoAccount) {
    const ApiClient holder = server.Client(server.NewAccount({{"Coins", 77}}));
    holder.Ask("api/facebook-sync", Proven("Ada", {}));
    // A genuine proof, but for another name.
    const std::string mallorys = Proven("Mallory", {})["Token"];
    const Json before = {Everything(holder.UserId), Everything(player.UserId)};

    // No proof, an empty one, one for somebody else, one altered without changing its length, and
    // one that is not even a text. All must end in the same refusal.
    const Json unproven[] = {{{"SocId", kAda}},
                             {{"SocId", kAda}, {"Token", ""}},
                             {{"SocId", kAda}, {"Token", mallorys}},
                             {{"SocId", kAda}, {"Token", mallorys.substr(1) + "0"}},
                             {{"SocId", kAda}, {"Token", {{"a", 1}}}}};
    for (Json data : unproven) {
        for (const char* endpoint : {"api/facebook-sync", "api/facebook-choose-user"}) {
            // Names the real holder, so the request lacks nothing but the proof.
            data["UserId"] = holder.UserId;
            const Reply reply = player.Post(endpoint, data);
            EXPECT_EQ(reply.Status, 403) << endpoint << " " << data.dump();
            EXPECT_THAT(reply.Body, HasSubstr("not proven"));
        }
    }
    // The first row shows that spaces around a name and its case do not count: " ada " is Ada,
    // whose password is already set, and so the guess is wrong rather than a new sign-up.
    const std::tuple<Json, int, const char*> signIns[] = {
        {{{"Name", " ada "}, {"Password", "guess"}}, 403, "the password is wrong"},
        {{{"Name", "Ada"}}, 400, "Password is missing"},
        {{{"Name", "Ada"}, {"Password", ""}}, 400, "Password"},
        {{{"Name", "  "}, {"Password", "x"}}, 400, "Name must be a name"},
        {{{"Name", std::string(65, 'a')}, {"Password", "x"}}, 400, "Name must be a name"},
        {"not an object", 400, "must be an object"},
    };
    for (const auto& [form, status, reason] : signIns) {
        const Reply reply = player.PostBody("social/sign-in", form.dump());
        EXPECT_EQ(reply.Status, status) << form.dump();
        EXPECT_THAT(reply.Body, HasSubstr(reason));
    }
    // Neither the refused links nor the refused sign-ins may have changed a record.
    EXPECT_EQ((Json{Everything(holder.UserId), Everything(player.UserId)}), before);

    // Passwords and links must both be read back from storage for the next sign-in to lead to the
    // same holder.
    server.Start();
    EXPECT_EQ(player.Ask("api/facebook-sync", Proven("Ada", {}))["model"]["Id"], holder.UserId)
        << "the same password on another device, after a restart";
}
}  // namespace
}  // namespace Testing
