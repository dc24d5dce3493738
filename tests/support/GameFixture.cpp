/*
 * Runs the whole application against the test's own server. The settings file with the server's
 * address is written before the application is created, and the server's data is edited before a
 * frame has run. Waiting means stepping until the scene has the right name and the game's work
 * queues are idle.
 */
#include "support/GameFixture.h"

#include <fstream>

#include "app/Settings.h"
#include "core/actions/CoreActions.h"
#include "core/scenes/GameScenes.h"
#include "core/scenes/SceneController.h"
#include "engine/content/Resources.h"
#include "support/engine/BuiltBundles.h"
#include "util/prefs/PlayerPrefsConst.h"
#include "util/prefs/PlayerPrefsManager.h"

namespace Testing {
namespace {

bool AreQueuesIdle() {
    // Asked again and again while the test waits, so it may find no game yet; that counts as busy.
    if (!Core::GameCore::Active()) return false;
    const Core::CoreActions& queues = *Core::Game().CoreActions;
    return queues.IsGameLoaded() && !queues.IsPassRunning();
}

void LinkBundlesIntoCache(const std::filesystem::path& dataDir) {
    for (const auto& [name, file] : BuiltBundles(Engine::BuiltContentDir())) {
        // The cache folder takes its name from the folder two levels above the file:
        // V/part/x.bundle is linked as files/V/x.bundle.
        const auto versionFolder = dataDir / "files" / file.parent_path().parent_path().filename();
        create_directories(versionFolder);
        // The target is absolute because a relative one would be looked up from the link's own
        // folder.
        create_symlink(absolute(file), versionFolder / file.filename());
    }
}

}  // namespace

void GameFixture::SetUp() {
    WriteSettings("ServerUrl: " + Server.Url());
    if (StartsWithBundles) LinkBundlesIntoCache(DataDir.Path());
    StartEngine();
    if (IsFirstVisit) return;
    Server.EditData("gifts.json", [](TestServer::Json& gifts) { gifts.clear(); });
    Server.EditData("offers.json", [](TestServer::Json& offers) {
        for (TestServer::Json& offer : offers) offer["FirstShow"] = false;
    });
    Core::PlayerPrefsManager().SetInt(Core::PlayerPrefsConst::GDPR, 1);
}

void GameFixture::StartEngine() {
    application_ = std::make_unique<App::Application>(Config);
}

void GameFixture::StopEngine() {
    // A stop without a running application does nothing, so it may be called twice.
    if (!application_) return;
    PrepareNextRun();
    application_.reset();
}

void GameFixture::RunToLobby() {
    ASSERT_TRUE(WaitForScene(Core::GameScenes::Lobby));
}

void GameFixture::RestartGame() {
    RestartEngine();
    RunToLobby();
}

void GameFixture::Relogin() {
    Core::Game().Relogin();
    RunToLobby();
}

testing::AssertionResult GameFixture::WaitForScene(std::string_view name, double seconds) {
    using Core::SceneController;
    // The message is put together after the wait, so it names the scene in which the game got
    // stuck.
    return WaitUntil([&] { return SceneController::CurrentSceneName() == name && AreQueuesIdle(); }, seconds)
           << ": waiting for " << name << " in " << SceneController::CurrentSceneName();
}

void GameFixture::WriteSettings(std::string_view yaml) {
    std::ofstream(DataDir.Path() / App::Settings::kFileName) << yaml;
}

void LobbyFixture::SetUp() {
    GameFixture::SetUp();
    RunToLobby();
}

}  // namespace Testing
