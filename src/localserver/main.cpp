/*
 * Runs the server as one process: the command line fills a configuration, the server starts from
 * it, and the main thread then waits for SIGTERM or SIGINT. Exceptions end in one handler that
 * prints to stderr and returns failure.
 */
#include <csignal>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "localserver/Server.h"

namespace {

constexpr int kMaxPort = 65535;

std::filesystem::path BuiltContentDir() {
    // Follows the link to the running binary, so the working directory doesn't matter:
    // /opt/game/bin/server gives /opt/game/content.
    return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "content";
}

void ServeUntilStopped(LocalServer::Config config) {
    // Blocked before the server's threads start, so that they inherit the mask and leave the signals to sigwait.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    const LocalServer::Server server(std::move(config));
    fmt::print("listening on {}\n", server.Url());
    // A piped stdout is fully buffered, and the wait below would hold the line back from a parent
    // that needs the URL.
    std::fflush(stdout);

    int signal = 0;
    // Returning from here destroys `server`, which ends the run.
    sigwait(&stopSignals, &signal);
}

}  // namespace

int main(int argc, char** argv) try {
    LocalServer::Config config{.ContentDir = BuiltContentDir()};

    CLI::App app("Orbireel's game and content server. It listens on loopback only.");
    app.add_option("--port", config.Port, "The port; 0 picks a free one")->required()->check(CLI::Range(0, kMaxPort));
    app.add_option("--data", config.DataDir, "The directory that holds the accounts")->required();
    app.add_option("--salt", config.Salt, "The salt that the game signs its requests with");
    app.add_option("--content-url", config.ContentUrl, "Where the game downloads bundles, if not from this server");
    // The macro returns from `main` on a bad option or on --help, so no server starts then.
    CLI11_PARSE(app, argc, argv);

    ServeUntilStopped(std::move(config));
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "orbireel-server: {}\n", error.what());
    return EXIT_FAILURE;
}
