/*
 * Runs the engine's HTTP client against real servers on the loopback address. The fixture sets up
 * the routes, and its `Send` wires the callbacks of a request to `Heard`, which thus records what
 * was reported and in which order. By default a step waits for the network, so one step is enough
 * to complete an exchange; with waiting switched off, virtual time moves by `RunFor` and the
 * network by `PumpUntil`, independently of each other. Handlers run on server threads and may
 * block on `released_`, so they must be let go before the server is stopped.
 */
#include <future>

#include <gmock/gmock.h>
#include <httplib.h>
#include <openssl/x509.h>

#include "engine/base/Clock.h"
#include "engine/device/Http.h"
#include "support/engine/EngineFixture.h"

namespace Engine {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

// Has 25 characters, so the first half that `ServeInHalves` sends is 12 bytes and the second 13.
constexpr std::string_view kFile = "0123456789abcdefghijklmno";

/// Serves on a free loopback port for as long as it lives.
class Listener {
public:
    explicit Listener(httplib::Server& server) : server_(server), port_(server.bind_to_any_port("127.0.0.1")) {
        // Waits until the server runs, because stopping one that has not started yet has no
        // effect, and the destructor's join would then never return.
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::yield();
    }
    ~Listener() {
        server_.stop();
        thread_.join();
    }

    std::string Url(std::string_view path, std::string_view scheme = "http") const {
        return fmt::format("{}://127.0.0.1:{}{}", scheme, port_, path);
    }

private:
    httplib::Server& server_;
    int port_;
    std::thread thread_;
};

class HttpClient : public Testing::EngineFixture {
protected:
    // The members are built before this body, so the server is already listening while the routes
    // are added. Nothing may be requested before the body has ended.
    HttpClient() {
        server_.Post("/echo", [](const httplib::Request& in, httplib::Response& out) {
            out.set_content(in.get_header_value("X-Who") + ":" + in.body, "text/plain");
        });
        server_.Get("/file", [](auto&, httplib::Response& out) { out.set_content(std::string(kFile), "text/plain"); });
        server_.Get("/moved", [](auto&, httplib::Response& out) { out.set_redirect("/file"); });
        server_.Get("/missing", [](auto&, httplib::Response& out) {
            out.status = 404;
            out.set_content("no such bundle here", "text/plain");
        });
        server_.Get("/silent", [this](auto&, auto&) { released_.wait(); });
        ServeInHalves("/cut", [] { return false; });
        ServeInHalves("/stalled", [this] { return released_.wait(), true; });
    }
    // Runs before the members are destroyed. A handler still blocked on `released_` would
    // otherwise keep the listener's destructor waiting for its thread.
    ~HttpClient() override { Release(); }

    /// Sends a request whose callbacks write to `Heard`.
    std::shared_ptr<HttpExchange> Send(std::string_view path, HttpRequest request = {}) {
        // A URL in the request wins over `path`. The two callbacks below replace whatever the
        // caller has set, while `OnProgress` is left as it is.
        if (request.Url.empty()) request.Url = Server.Url(path);
        request.OnFragments = Unowned([this](HttpExchange& exchange) { Note("more", exchange); });
        request.OnFinished = Unowned([this](HttpExchange& exchange) { Note("end", exchange); });
        return Service<Http>().Send(std::move(request));
    }

    /// Lets the network move while the virtual clock stands still.
    static bool PumpUntil(const std::function<bool()>& condition) {
        // The limit is in real time, since the virtual clock does not move in this loop. The
        // condition is tested once more at the end, so running out of time gives false.
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (!condition() && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(1ms);
            Service<Http>().Update();
        }
        return condition();
    }

    // Dropping the old promise makes its future ready with an error, and waiting on it returns
    // without throwing. `released_` stays tied to that first promise, so later waits return at
    // once and a second call does no harm.
    void Release() { release_ = {}; }

private:
    void ServeInHalves(const char* path, std::function<bool()> goesOn) {
        server_.Get(path, [goesOn](auto&, httplib::Response& out) {
            out.set_content_provider(kFile.size(), "text/plain", [goesOn](size_t at, size_t left, auto& sink) {
                // The first call has `at` 0 and sends 12 of the 25 bytes. The next has `at` 12 and
                // `left` 13 and sends the rest if `goesOn` agrees; a false ends the connection
                // with the body incomplete.
                return (at == 0 || goesOn()) && sink.write(kFile.data() + at, at == 0 ? left / 2 : left);
            });
        });
    }

    void Note(std::string what, HttpExchange& exchange) {
        // Taking the fragments removes them from the exchange, so each text appears in one entry
        // only.
        for (const std::string& fragment : exchange.TakeFragments()) what += " " + fragment;
        Heard.push_back(what);
    }

    std::promise<void> release_;
    std::shared_future<void> released_ = release_.get_future();
    httplib::Server server_;

protected:
    Listener Server{server_};
    std::vector<std::string> Heard;
};

TEST_F(HttpClient, APostIsAnsweredInTheNextFrameAndNeverInsideTheSend) {
    // The zero byte inside shows that the body is sent by its length and not as a C string.
    const std::string body = std::string("a=1\0b", 5) + std::string(2'000'000, 'x');
    const auto exchange = Send("/echo", {.Body = body, .Headers = {{"X-Who", "me"}, {"Content-Type", "text/plain"}}});
    EXPECT_TRUE(Heard.empty());

    Step();

    EXPECT_THAT(Heard, ElementsAre("end"));
    ASSERT_EQ(exchange->State(), HttpState::Finished);
    // Compared outside EXPECT_EQ, which would print both texts of two million characters on a
    // failure.
    EXPECT_TRUE(exchange->Response()->Body == "me:" + body);
    EXPECT_EQ(exchange->Response()->Header("content-TYPE"), "text/plain");
}

TEST_F(HttpClient, ARangedDownloadFollowsARedirectionAndComesInFragments) {
    const auto exchange = Send("/moved", {.RangeStart = 3, .FragmentSize = 10});
    Step();

    // From offset 3 there are 22 bytes left, which makes fragments of 10, 10 and 2. The short last
    // one is handed over at the end.
    EXPECT_THAT(Heard, ElementsAre("end 3456789abc defghijklm no"));
    EXPECT_EQ(exchange->Response()->StatusCode, 206);
    EXPECT_EQ(exchange->BytesExpected(), 22);
    // The header belongs to the redirecting answer and must not show up in the final one.
    EXPECT_EQ(exchange->Response()->Header("Location"), std::nullopt);
}

TEST_F(HttpClient, AnErrorPageIsNotStreamedIntoTheDownload) {
    const auto exchange = Send("/missing", {.FragmentSize = 4});
    Step();

    EXPECT_THAT(Heard, ElementsAre("end"));
    EXPECT_FALSE(exchange->Response()->IsSuccess());
    EXPECT_EQ(exchange->Response()->Message, "Not Found");
    EXPECT_EQ(exchange->Response()->Body, "no such bundle here");
}

TEST_F(HttpClient, AShortBodyIsAnErrorAfterWhatArrivedHasBeenHandedOver) {
    const auto exchange = Send("/cut", {.FragmentSize = 10});
    Step();

    // Of the 12 bytes that arrived, 10 fill a fragment. The remaining two are handed over as well
    // before the end is reported, although the exchange failed.
    EXPECT_THAT(Heard, ElementsAre("more 0123456789 ab", "end"));
    EXPECT_EQ(exchange->State(), HttpState::Error);
}

TEST_F(HttpClient, WhatCannotBeSentFailsThroughTheCallback) {
    // A port where nothing is expected to listen, a scheme that is not HTTP and a URL without a
    // host: each is reported by a single "end" with an error text.
    for (const char* url : {"http://127.0.0.1:1/", "file:///etc/passwd", "http://"}) {
        Heard.clear();
        const auto exchange = Send("", {.Url = url});
        Step();
        EXPECT_THAT(Heard, ElementsAre("end")) << url;
        EXPECT_EQ(exchange->State(), HttpState::Error) << url;
        EXPECT_FALSE(exchange->Error().empty()) << url;
    }
}

TEST_F(HttpClient, ACertificateThatNobodyVouchesForIsRefused) {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    // Valid from now for an hour, so that expiry is not the reason for the refusal. The
    // certificate is signed with its own key, and no authority stands behind it.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), 0);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    httplib::SSLServer impostor(certificate.get(), key.get());
    const Listener listener(impostor);

    const auto exchange = Send("", {.Url = listener.Url("/", "https")});
    Step();

    EXPECT_EQ(exchange->State(), HttpState::Error);
    EXPECT_THAT(exchange->Error(), HasSubstr("certificate"));
}

TEST_F(HttpClient, NothingIsHeardAfterAnAbortEvenFromInsideACallback) {
    Send("/file")->Abort();
    // The exchange aborts itself when its first bytes arrive. Neither the fragments already
    // received nor the end may be reported after that, and the client must not hold on to the
    // exchange.
    const auto exchange = Send("/cut", {.FragmentSize = 4, .OnProgress = [](HttpExchange& self) { self.Abort(); }});
    Step(2);

    EXPECT_TRUE(Heard.empty());
    EXPECT_EQ(exchange->State(), HttpState::Aborted);
    EXPECT_TRUE(Service<Http>().IsIdle());
}

TEST_F(HttpClient, WithoutWaitingATimeoutFollowsTheVirtualClock) {
    Runtime().SetWaitsForWork(false);
    // The connect timeout is the longer one, so only the 20 seconds can end this: it still runs at
    // 19.9 and has timed out at 20.1.
    const auto exchange = Send("/silent", {.ConnectTimeout = 30, .Timeout = 20});
    RunFor(19.9);
    EXPECT_TRUE(exchange->IsRunning());
    RunFor(0.2);
    EXPECT_EQ(exchange->State(), HttpState::TimedOut);
}

TEST_F(HttpClient, TheConnectTimeoutEndsOnlyAnExchangeThatHasNoConnectionYet) {
    httplib::Server deaf;  // It never accepts, so a secure connection to it is never complete.
    const std::string url = fmt::format("https://127.0.0.1:{}/", deaf.bind_to_any_port("127.0.0.1"));
    Runtime().SetWaitsForWork(false);
    const auto unconnected = Send("", {.Url = url, .ConnectTimeout = 5});
    const auto connected = Send("/stalled", {.ConnectTimeout = 5});
    // The clock stands still until bytes have come in, which proves that this exchange has its
    // connection before the 5 seconds start to pass.
    ASSERT_TRUE(PumpUntil([&] { return connected->BytesReceived() > 0; }));

    RunFor(4.9);
    EXPECT_TRUE(unconnected->IsRunning());
    RunFor(0.2);
    EXPECT_EQ(unconnected->State(), HttpState::ConnectionTimedOut);
    EXPECT_TRUE(connected->IsRunning());
}

TEST_F(HttpClient, WaitingForASilentServerEndsWithTheTimeout) {
    // Frames wait for the network here, so it is the timeout that ends the step; the server gives
    // no answer until the test is over.
    const auto exchange = Send("/silent", {.Timeout = 0.05});
    Step();
    EXPECT_EQ(exchange->State(), HttpState::TimedOut);
}

TEST_F(HttpClient, AnAnswerHeldBackBeyondItsTimeoutHasTimedOut) {
    Runtime().SetWaitsForWork(false);
    Service<Http>().SetHoldsAnswers(true);
    const auto patient = Send("/file", {.Timeout = 30});
    const auto hasty = Send("/file", {.Timeout = 20});
    const auto cut = Send("/cut", {.Timeout = 20});
    ASSERT_TRUE(PumpUntil([&] { return patient->BytesReceived() == std::ssize(kFile) && cut->BytesReceived() > 0; }));

    // 25 seconds lie between the two timeouts. Once answers are let through, the patient request
    // finishes, while the others have timed out, even the one whose connection broke off, which
    // would otherwise be an error.
    RunFor(25);
    EXPECT_TRUE(Heard.empty());
    Service<Http>().SetHoldsAnswers(false);
    Step();

    EXPECT_EQ(patient->State(), HttpState::Finished);
    EXPECT_EQ(patient->Response()->Body, kFile);
    EXPECT_EQ(hasty->State(), HttpState::TimedOut);
    EXPECT_EQ(cut->State(), HttpState::TimedOut);
}

TEST_F(HttpClient, AStalledDownloadReportsNoProgressAndOutlastsALiftedTimeout) {
    Runtime().SetWaitsForWork(false);
    std::vector<int64_t> progress;
    const auto onProgress = [&](HttpExchange& exchange) {
        // Lifts the limit of 15 seconds at the first progress, so the 30 seconds of silence below
        // do not end the exchange.
        exchange.SetTimeout(std::nullopt);
        progress.push_back(exchange.BytesReceived());
    };
    const auto exchange = Send("/stalled", {.FragmentSize = 10, .Timeout = 15, .OnProgress = Unowned(onProgress)});
    ASSERT_TRUE(PumpUntil([&] { return !progress.empty(); }));

    RunFor(30);
    Release();

    ASSERT_TRUE(PumpUntil([&] { return !exchange->IsRunning(); }));
    EXPECT_EQ(exchange->State(), HttpState::Finished);
    EXPECT_THAT(progress, ElementsAre(12, 25));
    // The first 12 bytes give one full fragment and leave "ab" waiting. With the 13 that follow
    // there are 15, which make fragments of 10 and 5.
    EXPECT_THAT(Heard, ElementsAre("more 0123456789", "end abcdefghij klmno"));
}

TEST_F(HttpClient, ClosingFinishesTheRequestsInFlightAndThoseTheyStartButGivesUpOnASilentServer) {
    const auto silent = Send("/silent");
    // Sent through the service itself, as the fixture's `Send` would replace this callback. It
    // starts a second request while the engine is closing, and that one's end is the entry in
    // `Heard`.
    Service<Http>().Send({.Url = Server.Url("/file"), .OnFinished = Unowned([&](HttpExchange&) { Send("/file"); })});
    const auto start = std::chrono::steady_clock::now();

    Runtime().Close();

    EXPECT_THAT(Heard, ElementsAre("end"));
    EXPECT_TRUE(silent->IsRunning());
    EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);
    // Closing completes the requests without running a frame of the game.
    EXPECT_EQ(Clock::Frame(), 0u);
}

}  // namespace
}  // namespace Engine
