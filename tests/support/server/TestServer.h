#pragma once

#include <chrono>
#include <condition_variable>
#include <limits>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "localserver/Server.h"
#include "localserver/Store.h"
#include "support/engine/TempDirectory.h"
#include "support/server/ApiClient.h"

namespace Testing {

struct ReceivedRequest {
    std::string Path;
    std::string Range;
    std::string UserId;
    LocalServer::Json Data;  // null unless the body was a form with JSON data
};

/// The real local server, on accounts and a copy of the data files that are the test's own, with switches that make it
/// misbehave:
///
///     server.On("api/payment", 2).LoseAnswer();
///     server.On("cdn/*").CutAfter(1000);
///
/// A path has no leading slash, and may end in '*' to match any rest.
class TestServer {
public:
    using Json = LocalServer::Json;
    using Kind = LocalServer::Kind;

    static constexpr int kAlways = std::numeric_limits<int>::max();

    struct Options {
        std::filesystem::path Data = BuiltContentDir() / "server";
        std::filesystem::path Cdn = BuiltContentDir() / "cdn";
        std::string Salt = LocalServer::kDefaultSalt;
        std::string ContentUrl;
    };

    /// How the requests chosen by `On` go wrong.
    class Fault {
    public:
        // The request is not served.
        void Refuse();  // hangs up without a word
        void Answer(int status, std::string body = {});

        // The request is served late.
        void Delay(std::chrono::milliseconds realTime);
        void Hang();  // until `Release`

        // The request is served, and its answer suffers.
        void LoseAnswer();
        void HoldAnswer();  // until `Release`
        void Garble();      // other bytes, as many as before; some where there were none
        void Rewrite(std::function<void(Json&)> edit);
        void CutAfter(size_t bytes);    // of the body; one that is no longer arrives whole
        void StallAfter(size_t bytes);  // until `Release`
        void IgnoreRange();

        void Intercept(LocalServer::Interceptor interceptor);

    private:
        friend TestServer;
        Fault(TestServer& server, std::string path, int times)
            : server_(server), path_(std::move(path)), times_(times) {}

        void Alter(std::function<void(LocalServer::Response&)> alter);

        TestServer& server_;
        std::string path_;
        int times_;
    };

    TestServer();
    explicit TestServer(const Options& options);
    ~TestServer();

    // Running. The port, the accounts, the faults and the requests carry over from one run to the next.

    std::string Url() const { return url_; }
    /// Connections are refused until `Start`. Requests that hang are never served.
    void Stop();
    void Start();
    /// Changes a data file, such as "prices.json", or makes it, and restarts the server on it.
    void EditData(const std::string& file, const std::function<void(Json&)>& edit);
    /// Null if there is no such file.
    Json ReadData(const std::string& file) const;

    // Faults. Of several that match a request, the oldest applies.

    [[nodiscard]] Fault On(std::string path, int times = kAlways) { return {*this, std::move(path), times}; }
    /// Lets the requests go on that have been received so far and hang, are held, stall or are delayed.
    void Release();
    /// Removes every fault, and releases.
    void Heal();

    // Requests, in order of arrival, whatever became of them.

    std::vector<ReceivedRequest> Requests(const std::string& path = "*") const;
    void ForgetRequests();

    // Accounts

    ApiClient Client(std::string userId = {}) const { return {config_.Port, std::move(userId), config_.Salt}; }
    /// Registers, presets `changes` on the user, and returns the id. The request is listed like any other.
    std::string NewAccount(const Json& changes = Json::object());
    /// The stored record, or null. Without a kind, the user.
    Json Stored(const std::string& userId, Kind kind = Kind::User, const std::string& key = {}) const;
    /// The stored records of a kind, as an object by key.
    Json AllStored(const std::string& userId, Kind kind) const { return accounts_.All(userId, kind); }
    /// Merges into a stored record. One made here holds nothing else, so give it its "SlotId", "MissionId" or
    /// "PromoId".
    void Preset(const LocalServer::RecordId& id, const Json& changes);

private:
    struct Rule {
        std::string Path;
        int Times;
        LocalServer::Interceptor Apply;
    };

    std::optional<LocalServer::Response> Intercept(const LocalServer::Request& request,
                                                   const LocalServer::Handler& serve);
    /// Blocks the thread that serves a request. False when the server is stopping.
    bool AwaitRelease(std::chrono::milliseconds limit = std::chrono::hours(1));

    TempDirectory directory_;
    LocalServer::Config config_;
    LocalServer::Store accounts_;
    std::string url_;

    mutable std::mutex mutex_;
    std::condition_variable released_;
    std::vector<Rule> rules_;
    std::vector<ReceivedRequest> requests_;
    std::set<std::thread::id> unreleased_;  // the threads of the requests received since the last release
    bool stopping_ = false;

    std::optional<LocalServer::Server> server_;
};

}  // namespace Testing
