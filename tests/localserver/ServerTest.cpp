/*
 * Checks the server around its game endpoints: the bundles it serves, the data it refuses to start
 * with, the faults a test can ask it for, and how it starts, stops and copes with slow clients.
 * The content tests write a small tree of bundles to a temporary directory before the server
 * starts on it. The later tests go beneath the usual client, with raw sockets for connections that
 * never finish a request and with the server as a separate process that can be killed.
 */
#include <csignal>
#include <fstream>
#include <future>

#include <arpa/inet.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include "localserver/Catalog.h"
#include "support/server/TestServer.h"

namespace Testing {
namespace {

using namespace std::chrono_literals;
using LocalServer::Json;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The version and name in this path must match an entry of bundles.json below, or the server will
// not serve the file.
constexpr char kBundle[] = "cdn/android/1.3.0.7/Slot_2_Service/Slot_2_Service.pack";
constexpr char kManifest[] = "cdn/android/1.3.0.7/Slot_2_Service/Slot_2_Service.assetManifest";
// The crc and len describe the bundle written below, whose size comes to exactly 300,000 bytes.
constexpr char kManifestText[] = R"({"assets":[{"assetId":"Slot_2_Service","crc":"00C0FFEE","len":300000}]})";

/// A content server's tree, its bundles listed out of play order.
struct Bundles : TempDirectory {
    Bundles() {
        // Strings numbers together instead of repeating one byte, so a part sent from the wrong
        // offset does not match. The numbers below 10,000 give 38,890 digits and the next 52,222
        // give five each, which makes 300,000.
        for (int i = 0; Bytes.size() < 300'000; ++i) Bytes += std::to_string(i);
        const std::filesystem::path file = Path() / kBundle;
        // Also creates the cdn directory above it, which the later files need.
        create_directories(file.parent_path());
        // The stream is a temporary and closes at the end of the statement, so the file is
        // complete before the server reads it.
        std::ofstream(file) << Bytes;
        std::ofstream(Path() / kManifest) << kManifestText;
        // Lies one level above the served directory and ends like a bundle, so a path that climbs
        // out would find something to return.
        std::ofstream(Path() / "secret.pack") << "secret";
        // Only Slot_2_Service has a file behind it; the other two exist for the offers, which need
        // just their versions and checksums.
        std::ofstream(Cdn() / "bundles.json") << R"([
            {"Name": "Bonus", "Version": "2", "Crc": "00000001"},
            {"Name": "BG_2_Service", "Version": "1.3.0.9", "Crc": "00000002"},
            {"Name": "Slot_2_Service", "Version": "1.3.0.7", "Crc": "00C0FFEE"}])";
    }

    std::filesystem::path Cdn() const { return Path() / "cdn"; }

    std::string Bytes;
};

class ContentServer : public testing::Test {
protected:
    // Declared before the server, which takes its path from here and must be gone before the
    // directory is removed.
    Bundles bundles;
    TestServer server{{.Cdn = bundles.Cdn()}};
    ApiClient client = server.Client();
};

TEST_F(ContentServer, ServesABundleWholeOrFromAByteOn) {
    const size_t size = bundles.Bytes.size();
    const Reply whole = client.Get(kBundle);
    EXPECT_EQ(whole.Status, 200);
    EXPECT_EQ(whole.ContentLength, std::to_string(size));
    // Compared inside EXPECT_TRUE so that a failure does not print 300,000 bytes.
    EXPECT_TRUE(whole.Body == bundles.Bytes);

    const Reply rest = client.Get(kBundle, "bytes=1000-");
    EXPECT_EQ(rest.Status, 206);
    // Both positions are inclusive, so the last is size - 1: "bytes 1000-299999/300000".
    EXPECT_EQ(rest.ContentRange, fmt::format("bytes 1000-{}/{}", size - 1, size));
    EXPECT_TRUE(rest.Body == bundles.Bytes.substr(1000));

    // The last byte is at size - 1, so a range from size on has nothing to send. That is an error,
    // unlike the malformed ranges below, which are ignored.
    EXPECT_EQ(client.Get(kBundle, fmt::format("bytes={}-", size)).Status, 416);
}

TEST_F(ContentServer, ServesTheListOfABundlesPartsBesideIt) {
    const Reply manifest = client.Get(kManifest);
    EXPECT_EQ(manifest.Status, 200);
    // The manifest is sent exactly as it lies on disk.
    EXPECT_EQ(manifest.Body, kManifestText);
    EXPECT_EQ(client.Get("cdn/android/1.3.0.7/Slot_2_Service/../Slot_2_Service.assetManifest").Status, 404);
}

TEST_F(ContentServer, IgnoresARangeOfAnotherFormAndServesTheWholeBundle) {
    // Only "bytes=N-" is honoured. HTTP allows a server to ignore a Range header, so valid forms
    // such as "bytes=-5" and "bytes=0-10" get the whole file like the malformed ones. The long
    // number does not fit in 64 bits and must not wrap round to some smaller offset.
    for (const char* range : {"items=0-", "bytes= 5-", "bytes=5 -", "bytes=-5", "bytes=0-10", "bytes=1-,4-", "bytes=x-",
                              "bytes=99999999999999999999-", "bytes=", "="}) {
        const Reply reply = client.Get(kBundle, range);
        EXPECT_EQ(reply.Status, 200) << range;
        EXPECT_EQ(reply.ContentRange, "") << range;
        EXPECT_TRUE(reply.Body == bundles.Bytes) << range;
    }
}

TEST_F(ContentServer, ServesNothingElse) {
    // The bundle list itself, a directory, a listed bundle under a version it does not have, ways
    // up to secret.pack both plain and percent-encoded, an absolute path, and the server's own
    // data.
    for (const char* path : {"cdn/bundles.json", "cdn/android/1.3.0.7/", "cdn/android/9/Bonus/Bonus.pack",
                             "cdn/android/../../secret.pack", "cdn/android/%2e%2e/%2e%2e/secret.pack",
                             "cdn//etc/passwd", "cdn/../accounts.sqlite", "server/prices.json", ""}) {
        // Sends a range as well, so a refused path must give 404 and not a range error or a part
        // of a file.
        const Reply reply = client.Get(path, "bytes=1-");
        EXPECT_EQ(reply.Status, 404) << path;
        EXPECT_THAT(reply.Body, testing::StartsWith("no such")) << path;
    }
}

TEST_F(ContentServer, OffersNameBundlesInPlayOrderWithTheirVersionsAndChecksums) {
    // Adds an offer that names its bundle without version or checksum, which the server has to
    // fill in. EditData also starts the server on the changed file.
    server.EditData("offers.json", [](Json& offers) {
        offers.push_back(Json::parse(
            R"({"PromoId": "Extra", "MinVersion": "1", "Resources": [{"Res": "Slot", "Name": "res://Bonus"}]})"));
    });
    client.Register();
    const auto resources = [&](const char* id) {
        // ResourceId is a text that itself holds JSON, so it is parsed a second time.
        return Json::parse(client.Ask("api/offers", {{"PromoId", id}})["ResourceId"].get<std::string>())["Items"];
    };
    // bundles.json lists Bonus first, but here it comes last. The bundle whose name starts with
    // BG_ is offered as a BonusGame, the others as a Slot.
    const Json expected = Json::parse(R"([
        {"Res": "Slot", "Name": "res://Slot_2_Service", "Version": "1.3.0.7", "Crc": "00C0FFEE"},
        {"Res": "BonusGame", "Name": "res://BG_2_Service", "Version": "1.3.0.9", "Crc": "00000002"},
        {"Res": "Slot", "Name": "res://Bonus", "Version": "2", "Crc": "00000001"}])");
    EXPECT_EQ(resources("AssetBundles"), expected);
    EXPECT_EQ(resources("Extra"), Json::array({expected[2]}));

    // Without its list the server must still start, and offer no bundles. The list is read at the
    // start, hence the restart.
    remove(bundles.Cdn() / "bundles.json");
    server.Start();
    EXPECT_EQ(resources("AssetBundles"), Json::array());
}

TEST(ServerData, AMistakeStopsTheStartAndNamesTheFileAndTheMember) {
    // Each row gives a file, the place to change, the bad value and the member the error must
    // name. That member may be the parent of the changed one: a PriceMax of 5 is reported at
    // Unlock, as the fault lies in how its members fit together. Some rows add a member instead of
    // changing one, such as the misspelt Colectable, so unknown names must be refused too.
    const std::tuple<const char*, const char*, Json, const char*> cases[] = {
        {"settings.json", "/Offers/DefaultCooldown", "soon", ".Offers.DefaultCooldown"},
        {"new-user.json", "/OpenSlots/0", "9_Nowhere", ".OpenSlots[0]"},
        {"bets.json", "/1_Vivudar/DefaultBetId", 99, ".1_Vivudar.DefaultBetId"},
        {"bets.json", "/1_Vivudar/Bets/1", 1, ".1_Vivudar.Bets[1]"},
        {"slots/1_Vivudar.json", "/PaylineMap/2/4", 3, ".PaylineMap[2][4]"},
        {"slots/1_Vivudar.json", "/ReelMap/1", Json::array(), ".ReelMap[1]"},
        {"planets.json", "/1/Slot", "9_Nowhere", "[1].Slot"},
        {"planets.json", "/1/Id", "../prices", "[1].Id"},
        {"missions/2_Service.json", "/0/Number", 1, "[0].Number"},
        {"missions/1_Vivudar.json", "/0/Type", "Dance", "[0].Type"},
        {"missions/1_Vivudar.json", "/0/Value1", 0, "[0].Value1"},
        {"missions/1_Vivudar.json", "/0/MaxRate", 99, "[0].MaxRate"},
        {"prices.json", "/1/Id", "fffffffffffffffffff00101", "[1].Id"},
        {"prices.json", "/0/Coins", 5, "[0].Coins"},
        {"gifts.json", "/0/Gems", -1, "[0].Gems"},
        {"offers.json", "/0/MinVersion", "1.2147483648", "[0].MinVersion"},
        {"offers.json", "/1/Config/Colectable", true, "[1].Config.Colectable"},
        {"offers.json", "/1/Config/Unlock/PriceMax", 5, "[1].Config.Unlock"},
        {"offers.json", "/1/Config/Unlock/StartPrice", 0, "[1].Config"},
        {"offers.json", "/1/Config/Cooldown", false, "[1].Config"},
        {"offers.json", "/1/Config/ShowTime", Json{{"Reverse", true}}, "[1].Config.ShowTime.Reverse"},
        {"offers.json", "/2/Config/CollectReward/Coin", 5, "[2].Config.CollectReward.Coin"},
        {"offers.json", "/2/Config/CollectReward/Coins", -5, "[2].Config.CollectReward.Coins"},
    };
    TestServer server;
    for (const auto& [file, pointer, value, member] : cases) {
        // Kept outside the lambda so that the unspoilt data outlives the exception.
        Json original;
        const auto spoil = [&](Json& data) {
            original = data;
            // A pointer to a member that does not exist creates it.
            data[Json::json_pointer(pointer)] = value;
        };
        // For the row on Bets/1 the message must contain "server/bets.json.1_Vivudar.Bets[1] ".
        // The space at the end makes sure that the path stops there and does not go on to a deeper
        // member.
        EXPECT_THAT([&] { server.EditData(file, spoil); },
                    ThrowsMessage<LocalServer::BadData>(HasSubstr(fmt::format("server/{}{} ", file, member))));
        // Puts the file back so that the next row has a single mistake in it. An exception here
        // would fail the test, so this also shows that the restored data is accepted.
        server.EditData(file, [&](Json& data) { data = original; });
    }
}

TEST(ServerData, EveryMissionHasAStoryAndARewardThatShowsWithoutRounding) {
    // Accepts amounts below 999, whole thousands below 999,000 and whole millions: 998, 5,000 and
    // 2,000,000 pass, while 999, 5,500 and 999,000 do not.
    const auto showsExactly = [](int64_t amount) {
        return amount < 999 || (amount < 999'000 && amount % 1000 == 0) || amount % 1'000'000 == 0;
    };
    // Loads the content that was built, without a server, so the test covers the real missions.
    const LocalServer::Catalog catalog(BuiltContentDir());
    for (const auto& [planet, missions] : catalog.Missions) {
        for (const Json& mission : missions) {
            // Adds the mission's number to a failure, which would otherwise not tell which of them
            // is wrong.
            SCOPED_TRACE(mission["Number"].dump());
            EXPECT_TRUE(showsExactly(mission["Coins"]) && showsExactly(mission["Gems"]));
            for (const char* member : {"Character1Id", "Character1Message", "Character2Id", "Character2Message"}) {
                EXPECT_NE(mission[member], "");
            }
        }
    }
}

using ServerFaults = ContentServer;

TEST_F(ServerFaults, ApplyToTheirPathAsOftenAsAsked) {
    client.Register();
    const auto setCoins = [&](int coins) {
        return client.Post("api/user-main/put", {{"Id", client.UserId}, {"Coins", coins}});
    };
    // Faults for a path are used up in the order they were set, each by as many requests as its
    // number says. The six updates below thus meet two refusals, a 500, a lost answer, a garbled
    // one and then none.
    server.On("api/user-main/put", 2).Refuse();
    server.On("api/user-main/put", 1).Answer(500);
    server.On("api/user-main/put", 1).LoseAnswer();
    server.On("api/user-main/put", 1).Garble();

    // Another path must not use up any of the faults.
    EXPECT_EQ(client.Post("api/user-main", "").Status, 200);
    // The client reports status 0 when it gets no answer.
    for (const int status : {0, 0, 500}) EXPECT_EQ(setCoins(1).Status, status);
    // The first three updates never reached the account.
    EXPECT_NE(server.Stored(client.UserId)["Coins"], 1);
    // Looks like a refusal to the client, but the update was stored before its answer was lost.
    EXPECT_EQ(setCoins(2).Status, 0);
    EXPECT_EQ(server.Stored(client.UserId)["Coins"], 2);
    // The answer arrives but does not parse as JSON.
    EXPECT_THROW(setCoins(3).Json(), Json::parse_error);
    EXPECT_EQ(setCoins(4).Status, 200);
    // Refused requests are recorded too, so all six are here.
    ASSERT_EQ(server.Requests("api/user-main/put").size(), 6);
    EXPECT_EQ(server.Requests().back().Data["Coins"], 4);
}

TEST_F(ServerFaults, CutStallAndRestartADownload) {
    server.On("cdn/*", 1).CutAfter(1000);
    server.On("cdn/*", 1).IgnoreRange();
    server.On("cdn/*", 1).StallAfter(1000);

    const Reply cut = client.Get(kBundle);
    // A cut download has status 0 but keeps the bytes that did arrive, so the next request can go
    // on from there.
    EXPECT_EQ(cut.Status, 0);
    EXPECT_EQ(cut.Body, bundles.Bytes.substr(0, 1000));
    // Status 200 instead of 206 tells the client that it is getting the file from the beginning.
    EXPECT_EQ(client.Get(kBundle, "bytes=1000-").Status, 200);

    // Runs in a thread of its own, as the download blocks until the server is told to go on.
    auto stalled = std::async(std::launch::async, [&] { return client.Get(kBundle); });
    while (server.Requests().size() < 3) std::this_thread::sleep_for(1ms);
    // By now the server has recorded the third request, so the wait measures the stall and not a
    // slow start.
    EXPECT_EQ(stalled.wait_for(50ms), std::future_status::timeout);
    // Has to come before get(), which would otherwise wait for a download that cannot end.
    server.Release();
    EXPECT_TRUE(stalled.get().Body == bundles.Bytes);
}

TEST(ServerLifetime, StopsAtOnceWithClientsConnectedAndNeverSharesItsPort) {
    TestServer server;
    const int port = server.Client().Port;
    // A data directory of its own leaves the port as the one thing the two servers compete for.
    const TempDirectory accounts;
    EXPECT_THAT(
        [&] { LocalServer::Server({.DataDir = accounts.Path(), .ContentDir = BuiltContentDir(), .Port = port}); },
        ThrowsMessage<std::runtime_error>(HasSubstr("cannot listen")));

    // Connects and never sends a byte, so the server cannot be waiting for a request to finish.
    const int silent = socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in address{AF_INET, htons(static_cast<uint16_t>(port)), {htonl(INADDR_LOOPBACK)}};
    ASSERT_EQ(connect(silent, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
    // The pattern matches every path, so the registration below is received but not answered.
    server.On("*").Hang();
    auto hanging = std::async(std::launch::async, [&] { return server.Client().Post("api/register", ""); });
    while (server.Requests().empty()) std::this_thread::sleep_for(1ms);

    const auto start = std::chrono::steady_clock::now();
    // Must end both the silent connection and the hanging request by itself, since neither client
    // will give up first.
    server.Stop();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 3s);
    // The hanging client sees its connection end without an answer.
    EXPECT_EQ(hanging.get().Status, 0);
    close(silent);
}

/// A client that connects and then says nothing more, or only a byte now and then.
class SlowClient {
public:
    SlowClient(int port, std::string_view start) : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
        const sockaddr_in address{AF_INET, htons(static_cast<uint16_t>(port)), {htonl(INADDR_LOOPBACK)}};
        EXPECT_EQ(connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
        Send(start);
        // Limits each read to a millisecond, so that IsHungUp can ask about an open connection
        // without blocking.
        timeval brief{.tv_sec = 0, .tv_usec = 1000};
        setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &brief, sizeof(brief));
    }
    ~SlowClient() { close(socket_); }

    // Without MSG_NOSIGNAL, writing to a connection the server has closed would raise SIGPIPE and
    // end the whole test program. The result is ignored because such a failure is expected.
    void Send(std::string_view bytes) const { ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

    /// The server has closed the connection.
    bool IsHungUp() const {
        char byte = 0;
        // Reading gives 0 once the other side has closed. On an open connection the timeout gives
        // -1, and a byte that did arrive gives 1 and is consumed, so repeated calls get past it.
        return recv(socket_, &byte, 1, 0) == 0;
    }

private:
    int socket_;
};

TEST(ServerLoad, SlowClientsCannotKeepALoginWaitingAndAreHungUpOn) {
    TestServer server;
    const ApiClient player = server.Client(server.NewAccount());
    // Lacks the empty line that ends the headers, so the server can never take the request as
    // complete.
    constexpr std::string_view kHalfARequest = "POST /api/login HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 90\r\n";
    std::vector<std::unique_ptr<SlowClient>> silent, dribbling;
    for (int i = 0; i < 20; ++i) {
        silent.push_back(std::make_unique<SlowClient>(player.Port, kHalfARequest));
        dribbling.push_back(std::make_unique<SlowClient>(player.Port, "P"));
    }
    // Gives the server time to take up all 40 connections before the login joins them.
    std::this_thread::sleep_for(200ms);

    // Uses a thread so that the test can stop waiting after 3 seconds and say why.
    auto login = std::async(std::launch::async, [player] { return player.Post("api/login", ""); });
    ASSERT_EQ(login.wait_for(3s), std::future_status::ready) << "the login waits behind the slow clients";
    EXPECT_EQ(login.get().Status, 200);

    const auto start = std::chrono::steady_clock::now();
    const auto allHungUp = [](const auto& clients) {
        return std::ranges::all_of(clients, [](const auto& client) { return client->IsHungUp(); });
    };
    // Ends as soon as both groups are closed, or after 20 seconds, when the checks below report
    // which group is still connected.
    while (!(allHungUp(silent) && allHungUp(dribbling)) && std::chrono::steady_clock::now() - start < 20s) {
        // A time limit that starts afresh with each byte would never run out for these clients, so
        // the server has to limit the request as a whole.
        for (const auto& client : dribbling) client->Send("O");
        std::this_thread::sleep_for(250ms);
    }
    EXPECT_TRUE(allHungUp(silent));
    EXPECT_TRUE(allHungUp(dribbling)) << "a byte now and then does not keep a connection";
}

/// orbireel-server as a process of its own.
class Program {
public:
    Program(const std::filesystem::path& data, const std::string& options = {}) {
        const std::filesystem::path program = BuiltContentDir().parent_path() / "bin/orbireel-server";
        // The shell prints its own process id and then becomes the server through exec, so that id
        // is the server's and a signal reaches it directly. Port 0 lets the system pick a free
        // one.
        const auto command =
            fmt::format("echo $$; exec '{}' --port 0 --data '{}' {}", program.string(), data.string(), options);
        output_ = popen(command.c_str(), "r");
        if (std::fscanf(output_, "%d listening on http://127.0.0.1:%d/", &pid_, &Port) != 2) {
            // Closed here because the destructor does not run for an object whose constructor
            // throws.
            pclose(output_);
            throw std::runtime_error("the server did not start");
        }
    }
    ~Program() {
        // Does nothing if the test has already ended the process.
        if (output_) End(SIGKILL);
    }

    /// Returns the wait status.
    int End(int signal) {
        kill(pid_, signal);
        // Waits for the process to finish. Clearing output_ at the same time keeps the destructor
        // from signalling and closing again.
        return pclose(std::exchange(output_, nullptr));
    }

    int Port = 0;

private:
    FILE* output_;
    pid_t pid_ = 0;
};

TEST(ServerProgram, TakesItsOptionsAndStopsCleanlyOnSigterm) {
    const TempDirectory data;
    // The test does not create the "new" directory; the server has to. The address is given
    // without a slash at its end, which the server must add.
    Program program(data.Path() / "new", "--salt PEPPER --content-url http://cdn.example/files");
    // Must use the salt given to the server, or its requests are refused.
    ApiClient client{.Port = program.Port, .Salt = "PEPPER"};
    EXPECT_EQ(client.Register()["Settings"]["Urls"]["Cdn"], "http://cdn.example/files/");
    // A wait status of 0 means that the server exited by itself with code 0 and was not ended by
    // the signal.
    EXPECT_EQ(program.End(SIGTERM), 0);
}

TEST(ServerProgram, KilledAmidWritesItHasLostNoneThatItAnswered) {
    const TempDirectory data;
    Program program(data.Path());
    ApiClient client{program.Port};
    client.Register();

    // Counts confirmed updates: each sends the count plus one and raises it only on a 200, so the
    // count is also the last amount known to be stored. The test thread reads it while the writer
    // runs, hence the atomic.
    std::atomic<int> answered = 0;
    auto writer = std::async(std::launch::async, [&] {
        while (client.Post("api/user-main/put", {{"Id", client.UserId}, {"Coins", answered + 1}}).Status == 200)
            ++answered;
    });
    while (answered < 25) ASSERT_EQ(writer.wait_for(1ms), std::future_status::timeout);
    // SIGKILL leaves the server no chance to write anything more, so only what was already stored
    // can survive.
    program.End(SIGKILL);
    // The writer stops at its first failed update. Waiting for it here makes the count final
    // before it is compared.
    writer.get();

    const Program restarted(data.Path());
    // The new process has picked a port of its own.
    client.Port = restarted.Port;
    // The last update may have been stored without its answer getting out. With 30 confirmed, the
    // account may hold 30 or 31, but never less.
    EXPECT_THAT(client.Ask("api/login")["User"]["Coins"].get<int>(), testing::AnyOf(answered.load(), answered + 1));
}

}  // namespace
}  // namespace Testing
