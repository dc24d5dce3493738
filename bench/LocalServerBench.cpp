/*
 * Times three API requests against a local server and reports an error when the median exceeds 2
 * ms. Each registered benchmark supplies a path; one function picks the data directory, the other
 * starts the server, registers a client and posts in a loop.
 */
#include <algorithm>
#include <chrono>

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <unistd.h>

#include "localserver/Server.h"
#include "support/server/ApiClient.h"

namespace {

constexpr double kBudgetMs = 2;
constexpr int kRequestCount = 1000;

/// Times whole requests as the game makes them: connect, sign, send, serve, receive.
void TimeRequests(benchmark::State& state, const std::filesystem::path& accounts, const std::string& path) {
    const LocalServer::Server server({.DataDir = accounts, .ContentDir = Testing::BuiltContentDir()});
    Testing::ApiClient client{server.Port()};
    client.Register();

    std::vector<double> times;
    for (auto _ : state) {
        const nlohmann::ordered_json data = {{"Id", client.UserId}, {"SlotId", "1_Vivudar"}, {"Coins", times.size()}};
        // Starts after the JSON is built, so the median leaves that out, though the benchmark's
        // own time includes it.
        const auto start = std::chrono::steady_clock::now();
        if (client.Post(path, data).Status != LocalServer::Status::kOk) return state.SkipWithError("a request failed");
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }

    std::ranges::sort(times);
    // With 1000 sorted samples this is index 500, the upper of the two middle ones.
    const double median = times[times.size() / 2];
    state.counters["median_ms"] = median;
    if (median > kBudgetMs) state.SkipWithError(fmt::format("the median of {:.2f} ms is over budget", median).c_str());
}

void LocalServerRequest(benchmark::State& state, const std::string& path) {
    // In memory, since the budget leaves the disk flush out.
    const std::filesystem::path accounts = fmt::format("/dev/shm/orbireel-bench-{}", getpid());
    TimeRequests(state, accounts, path);
    // The server was local to the call above, so it is already destroyed here.
    remove_all(accounts);
}

// Real time counts the wait for the answer, which the calling thread's processor time would miss.
BENCHMARK_CAPTURE(LocalServerRequest, Login, "api/login")->Iterations(kRequestCount)->UseRealTime();
BENCHMARK_CAPTURE(LocalServerRequest, Slot, "api/slots")->Iterations(kRequestCount)->UseRealTime();
BENCHMARK_CAPTURE(LocalServerRequest, Update, "api/user-main/put")->Iterations(kRequestCount)->UseRealTime();

}  // namespace
