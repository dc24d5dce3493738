#pragma once

#include <memory>

#include "engine/Runtime.h"

namespace LocalServer {
class Server;
}

namespace App {

/// One run of the whole game, the same for a player and for a test: the engine, the settings, the game's classes and,
/// unless the settings name another server, the local one. The first frame loads "MainPreloader", which does the rest.
class Application {
public:
    /// Throws, with a message fit for the player, when the data directory is in use or the settings are wrong.
    explicit Application(Engine::RuntimeConfig config);
    ~Application();

    Engine::Runtime& Runtime() { return runtime_; }

private:
    std::unique_ptr<LocalServer::Server> localServer_;  // first, so that it outlasts the run's last request
    Engine::Runtime runtime_;
};

}  // namespace App
