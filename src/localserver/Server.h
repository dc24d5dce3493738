#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "localserver/Exchange.h"

namespace LocalServer {

/// The signing salt of a game and a server that were given no other. It is no secret.
inline constexpr char kDefaultSalt[] = "ORB1REEL7Q4X9KD2MV8TZ5HC3NW6JF0YSAPU";

struct Config {
    std::filesystem::path DataDir;     // holds the accounts; made when missing
    std::filesystem::path ContentDir;  // holds server/ (the data files) and cdn/ (the bundles)
    std::string Salt = kDefaultSalt;
    int Port = 0;            // 0 picks a free one
    std::string ContentUrl;  // where the game is sent for bundles; empty for this server
    Interceptor Intercept;
};

/// The game server and the content server, on loopback and on threads of their own, for as long as the object lives.
class Server {
public:
    /// Returns once requests are accepted. Throws when a data file has a mistake (naming the file and the member), the
    /// accounts cannot be opened or the port is taken.
    explicit Server(Config config);

    /// Hangs up on every client rather than waiting for it. What has been answered is already on disk.
    ~Server();

    int Port() const;

    /// "http://127.0.0.1:<port>/"
    std::string Url() const;

private:
    struct Services;
    std::unique_ptr<Services> services_;
};

}  // namespace LocalServer
