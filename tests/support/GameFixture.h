#pragma once

#include <memory>
#include <string_view>

#include "app/Application.h"
#include "core/GameCore.h"
#include "support/engine/EngineFixture.h"
#include "support/server/TestServer.h"

namespace Testing {

/// Runs the whole game, headless, against a server of the test's own. No frame has run when the test begins, so it can
/// prepare preferences, accounts and faults before the game starts.
class GameFixture : public EngineFixture {
protected:
    GameFixture() = default;
    explicit GameFixture(const TestServer::Options& server) : Server(server) {}

    void SetUp() override;

    void StartEngine() override;
    void StopEngine() override;
    Engine::Runtime& Runtime() override { return application_->Runtime(); }

    /// Steps until start-up has ended and the lobby is on screen.
    void RunToLobby();
    /// Closes the game as a player does, and plays a new run on the same data and server up to the lobby.
    void RestartGame();
    /// Starts anew within this run, up to the lobby.
    void Relogin();

    /// Steps until the scene is the active one and the work queued around its load has been done.
    [[nodiscard]] testing::AssertionResult WaitForScene(std::string_view name, double seconds = 60);

    /// Replaces settings.yaml for the next run. At first it names `Server`.
    void WriteSettings(std::string_view yaml);

    TestServer Server;
    /// Set it in the constructor. Otherwise consent has been given, the server offers no gifts and no offer shows
    /// itself, so that the lobby opens without a popup.
    bool IsFirstVisit = false;
    /// The shipped bundles are in the cache from the start, as links to the built files, which spares every test their
    /// download. Clear it before `SetUp` for a first installation, or to change a cached file.
    bool StartsWithBundles = true;

private:
    std::unique_ptr<App::Application> application_;
};

/// The game with its lobby on screen.
class LobbyFixture : public GameFixture {
protected:
    void SetUp() override;
};

/// The lobby as a new player meets it: the consent popup is up, and the welcome gift waits behind it.
class NewPlayerFixture : public LobbyFixture {
protected:
    NewPlayerFixture() { IsFirstVisit = true; }
};

}  // namespace Testing
