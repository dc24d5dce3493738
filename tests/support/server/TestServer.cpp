/*
 * Runs the server under test on a data directory of its own, records the requests it gets and
 * spoils chosen answers. Each `Fault` method adds a rule; `Intercept` records a request, uses up
 * one turn of the first rule that fits and runs it in place of the plain handler. Faults that wait
 * do so in `AwaitRelease`, until `Release`, a time limit or `Stop` ends the wait. `Start` also
 * serves as a restart, and keeps the port and the data. Rules, recorded requests and waiting
 * threads are shared with the server's threads under one mutex.
 */
#include "support/server/TestServer.h"

#include <fstream>
#include <random>
#include <thread>

#include "localserver/HttpListener.h"
#include "localserver/SignedForm.h"

namespace Testing {

using LocalServer::Handler;
using LocalServer::Request;
using LocalServer::Response;

namespace {

// The server comes back on its port after each restart. An ephemeral port could meanwhile be taken by any client's
// connection, so the port is drawn from below the range that the system hands out to clients.
constexpr int kFirstPort = 20'000;
// By default Linux hands out ports from 32768 upwards, so this is the last one below them.
constexpr int kLastPort = 32'767;

bool Matches(std::string_view pattern, std::string_view path) {
    return pattern.ends_with('*') ? path.starts_with(pattern.substr(0, pattern.size() - 1)) : path == pattern;
}

ReceivedRequest Describe(const Request& request) {
    const LocalServer::SignedForm form(request.Body);
    try {
        return {request.Path, request.Range, form.UserId(), LocalServer::ParseJson(form.Data(), "data")};
    } catch (const LocalServer::BadData&) {
        // A request with unreadable data is still recorded, with null in place of the data.
        return {request.Path, request.Range, form.UserId(), nullptr};
    }
}

}  // namespace

void TestServer::Fault::Refuse() {
    // The handler is not called, so the request leaves no trace in the accounts.
    Intercept([](const Request&, const Handler&) { return std::nullopt; });
}

void TestServer::Fault::Answer(int status, std::string body) {
    Intercept([answer = Response{status, std::move(body)}](const Request&, const Handler&) { return answer; });
}

void TestServer::Fault::Delay(std::chrono::milliseconds realTime) {
    // The wait comes before the handler, so the request takes effect only afterwards. The lambda
    // holds the server and not the `Fault`, which may be gone by the time the rule runs.
    Intercept([&server = server_, realTime](const Request& request, const Handler& serve) {
        return server.AwaitRelease(realTime) ? std::optional(serve(request)) : std::nullopt;
    });
}

void TestServer::Fault::Hang() {
    // The request is still served if the test calls `Release` in the meantime.
    Delay(std::chrono::hours(1));
}

void TestServer::Fault::LoseAnswer() {
    Intercept([](const Request& request, const Handler& serve) {
        // The request takes its full effect on the server; only the answer is dropped.
        serve(request);
        return std::nullopt;
    });
}

void TestServer::Fault::HoldAnswer() {
    Intercept([&server = server_](const Request& request, const Handler& serve) {
        // Served before the wait, so a test can see the effects in the accounts while the client
        // still waits.
        const std::optional answer = serve(request);
        return server.AwaitRelease() ? answer : std::nullopt;
    });
}

void TestServer::Fault::Garble() {
    Alter([](Response& response) {
        // An empty body would have nothing to garble.
        if (response.Body.empty()) response.Body = "{}";
        // Flipping all bits turns each ASCII character into a byte of 128 or more, which keeps the
        // length but can no longer be read as JSON: '{' goes from 0x7B to 0x84.
        for (char& byte : response.Body) byte = static_cast<char>(~byte);
    });
}

void TestServer::Fault::Rewrite(std::function<void(Json&)> edit) {
    Alter([edit = std::move(edit)](Response& response) {
        // An empty body reaches `edit` as null.
        Json answer = response.Body.empty() ? Json() : Json::parse(response.Body);
        edit(answer);
        response.Body = answer.dump();
    });
}

void TestServer::Fault::CutAfter(size_t bytes) {
    // `Pace` says how many more bytes may go out. With a cut after 100, it allows 100 at the start
    // and 0 once they are sent.
    Alter([bytes](Response& response) { response.Pace = [bytes](size_t sent) { return bytes - sent; }; });
}

void TestServer::Fault::StallAfter(size_t bytes) {
    Alter([&server = server_, bytes](Response& response) {
        response.Pace = [&server, bytes, size = response.Body.size()](size_t sent) {
            if (sent < bytes) return bytes - sent;
            // After the release the full size is a sufficient allowance for whatever is left. When
            // the server stops, 0 ends the answer here.
            return server.AwaitRelease() ? size : 0;
        };
    });
}

void TestServer::Fault::IgnoreRange() {
    // Takes the request by value to change a copy. The recorded request keeps its range.
    Intercept([](Request request, const Handler& serve) {
        request.Range.clear();
        return serve(request);
    });
}

void TestServer::Fault::Intercept(LocalServer::Interceptor interceptor) {
    const std::scoped_lock lock(server_.mutex_);
    // Rules are tried in the order they were added.
    server_.rules_.push_back({path_, times_, std::move(interceptor)});
}

void TestServer::Fault::Alter(std::function<void(Response&)> alter) {
    Intercept([alter = std::move(alter)](const Request& request, const Handler& serve) {
        Response response = serve(request);
        alter(response);
        return response;
    });
}

TestServer::TestServer() : TestServer(Options{}) {}

TestServer::TestServer(const Options& options)
    : config_{.DataDir = directory_.Path(),
              .ContentDir = directory_.Path(),
              .Salt = options.Salt,
              .ContentUrl = options.ContentUrl,
              .Intercept = std::bind_front(&TestServer::Intercept, this)},
      accounts_(config_.DataDir) {
    // The data is copied because `EditData` writes to it, while the cdn folder is only linked. The
    // link's target is made absolute, as a relative one would be resolved from the link's own
    // folder.
    copy(options.Data, config_.ContentDir / "server", std::filesystem::copy_options::recursive);
    create_directory_symlink(absolute(options.Cdn), config_.ContentDir / "cdn");
    Start();
}

TestServer::~TestServer() {
    Stop();
}

void TestServer::Stop() {
    {
        const std::scoped_lock lock(mutex_);
        // Set under the lock, so that a thread about to wait in `AwaitRelease` cannot miss the
        // change.
        stopping_ = true;
    }
    released_.notify_all();
    // The waiting handlers are woken before this; otherwise one held by `Hang` could sit out its
    // hour.
    server_.reset();
    // Left set, it would make every wait of the next run give up at once.
    stopping_ = false;
}

void TestServer::Start() {
    Stop();
    // Port 0 means that none has been drawn yet. Later starts keep the drawn one, so that clients
    // find the server again.
    if (config_.Port == 0) {
        std::uniform_int_distribution<int> ports(kFirstPort, kLastPort);
        std::random_device entropy;
        for (int attempt = 1; !server_; ++attempt) {
            try {
                config_.Port = ports(entropy);
                server_.emplace(config_);
            } catch (const LocalServer::PortTaken&) {
                // A taken port leads to another draw, and the hundredth failure in a row goes to
                // the caller.
                if (attempt == 100) throw;
            }
        }
    } else {
        // On a busy machine a restart may find the port still held for a moment: it tries for up to two seconds.
        for (int attempt = 1; !server_; ++attempt) {
            try {
                server_.emplace(config_);
            } catch (const LocalServer::PortTaken&) {
                if (attempt == 100) throw;
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        }
    }
    config_.Port = server_->Port();
    url_ = server_->Url();
}

TestServer::Json TestServer::ReadData(const std::string& file) const {
    const std::filesystem::path path = config_.ContentDir / "server" / file;
    // A missing file reads as null, which lets `EditData` create it.
    return exists(path) ? Json::parse(std::ifstream(path)) : Json();
}

void TestServer::EditData(const std::string& file, const std::function<void(Json&)>& edit) {
    Json data = ReadData(file);
    edit(data);
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // restart.
    std::ofstream(config_.ContentDir / "server" / file) << data;
    Start();
}

void TestServer::Release() {
    const std::scoped_lock lock(mutex_);
    // Frees the requests that have arrived so far. One that arrives later enters itself again and
    // will wait.
    unreleased_.clear();
    released_.notify_all();
}

void TestServer::Heal() {
    {
        const std::scoped_lock lock(mutex_);
        // The rules go before the release, so that a client that retries as soon as it is let go
        // meets no fault.
        rules_.clear();
    }
    Release();
}

std::vector<ReceivedRequest> TestServer::Requests(const std::string& path) const {
    const std::scoped_lock lock(mutex_);
    std::vector<ReceivedRequest> matching = requests_;
    std::erase_if(matching, [&](const ReceivedRequest& request) { return !Matches(path, request.Path); });
    return matching;
}

void TestServer::ForgetRequests() {
    const std::scoped_lock lock(mutex_);
    requests_.clear();
}

std::string TestServer::NewAccount(const Json& changes) {
    ApiClient client = Client();
    client.Register();
    Preset({client.UserId}, changes);
    return client.UserId;
}

TestServer::Json TestServer::Stored(const std::string& userId, Kind kind, const std::string& key) const {
    return accounts_.Find({userId, kind, key}).value_or(nullptr);
}

void TestServer::Preset(const LocalServer::RecordId& id, const Json& changes) {
    accounts_.Transact([&] { accounts_.Merge(id, changes); });
}

std::optional<Response> TestServer::Intercept(const Request& request, const Handler& serve) {
    LocalServer::Interceptor fault;
    {
        const std::scoped_lock lock(mutex_);
        requests_.push_back(Describe(request));
        // Entered on arrival and not when the wait begins, so a `Release` in between still counts.
        // A thread that serves another request later is entered anew.
        unreleased_.insert(std::this_thread::get_id());
        // Used-up rules stay in the list but are passed over. With a rule for 2 requests and then
        // one for 1 on the same path, the third request gets the second rule.
        const auto rule = std::ranges::find_if(
            rules_, [&](const Rule& each) { return each.Times > 0 && Matches(each.Path, request.Path); });
        if (rule != rules_.end()) {
            --rule->Times;
            // Copied so that it can run after the lock is gone: a fault that waits takes the same
            // mutex, and `Heal` may clear the rules meanwhile.
            fault = rule->Apply;
        }
    }
    return fault ? fault(request, serve) : serve(request);
}

bool TestServer::AwaitRelease(std::chrono::milliseconds limit) {
    std::unique_lock lock(mutex_);
    released_.wait_for(lock, limit, [this] { return stopping_ || !unreleased_.contains(std::this_thread::get_id()); });
    // Running out of time counts as a release; only a stopping server gives false.
    return !stopping_;
}

}  // namespace Testing
