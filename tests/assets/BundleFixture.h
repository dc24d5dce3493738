#pragma once

#include <fstream>
#include <thread>

#include <gmock/gmock.h>

#include "assets/AssetBundlesManager.h"
#include "assets/SceneBundle.h"
#include "core/popups/PopupManager.h"
#include "core/scenes/LoadScene.h"
#include "engine/device/Files.h"
#include "lobby/popups/DisconnectPopup.h"
#include "support/GameFixture.h"
#include "support/engine/BuiltBundles.h"
#include "util/prefs/IPlayerPrefs.h"

namespace Testing {

inline constexpr char kFixtureScene[] = "BG_Download";
inline constexpr size_t kFragment = 128 * 1024;

/// A first installation, and one scene's bundle to watch: the fixture's, or a shipped one.
class BundleFixture : public GameFixture {
protected:
    using Ranges = std::vector<std::string>;

    /// The server serves `cdn`, or else the content's own tree.
    explicit BundleFixture(std::string scene = kFixtureScene, const std::filesystem::path& cdn = {})
        : GameFixture({.Cdn = cdn.empty() ? ContentOf(scene) / "cdn" : cdn}),
          Scene(std::move(scene)),
          Id("res://" + Scene),
          Published(BuiltBundles(ContentOf(Scene)).at(Scene)),
          Path(Published.lexically_relative(ContentOf(Scene))),
          Cached(DataDir.Path() / "files" / Published.parent_path().parent_path().filename() / Published.filename()),
          Partial(Cached.string() + ".tmp") {
        StartsWithBundles = false;
    }

    static std::filesystem::path ContentOf(const std::string& scene) {
        return scene == kFixtureScene ? BuiltFixturesDir() : Engine::BuiltContentDir();
    }

    // Getting there

    void StartAndDownload() {
        RunToLobby();
        ASSERT_TRUE(WaitForState(Core::AssetState::Downloaded));
        RunFor(3);  // the other bundles
    }

    /// The download in the background has failed, so that the next one is one that the player waits for.
    void StartWithoutTheBundle() {
        Log.ExpectError("Status Code: 503");
        Server.On(Path, 3).Answer(503);
        RunToLobby();
        ASSERT_TRUE(WaitForState(Core::AssetState::Missing));
        RunFor(3);
        Server.ForgetRequests();
    }

    void Open() {
        const std::string slotId = Scene.substr(Scene.find('_') + 1);
        Scene.starts_with("Slot_") ? Core::LoadScene::Slot(slotId) : Core::LoadScene::BonusGame(slotId);
    }

    /// From here on frames do not wait for the network. Steps at an easy pace until the server has been left hanging.
    void RunIntoStall(size_t savedBytes) {
        ASSERT_TRUE(WaitForState(Core::AssetState::Downloading));
        Runtime().SetWaitsForWork(false);
        ASSERT_TRUE(WaitUntil([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            return exists(Partial) && file_size(Partial) == savedBytes;
        }));
    }

    // What has come of it

    testing::AssertionResult WaitForState(Core::AssetState state) {
        return WaitUntil([&] { return Bundle() && Bundle()->State() == state; });
    }

    void ExpectTheRightBytes() {
        EXPECT_TRUE(is_regular_file(Cached) && Engine::ReadFile(Cached) == Engine::ReadFile(Published));
        EXPECT_FALSE(exists(Partial));
        EXPECT_FALSE(Prefs().HasKey(Id));
    }

    void ExpectTheScene() {
        ASSERT_TRUE(WaitForScene(Scene));
        EXPECT_FALSE(IsDisconnected());
        ExpectTheRightBytes();
    }

    /// The player is told, taps "RELOAD", and is back in the lobby.
    void ExpectThePopupAndReload() {
        ASSERT_TRUE(WaitUntil(IsDisconnected));
        EXPECT_EQ(Core::SceneController::CurrentSceneName(), "MainPreloader");
        RunFor(1);
        Tap("Reload");
        RunToLobby();
    }

    /// The Range header of each request for the bundle.
    Ranges Asked() const {
        Ranges ranges;
        for (const ReceivedRequest& request : Server.Requests(Path)) ranges.push_back(request.Range);
        return ranges;
    }

    static std::string From(size_t offset) { return fmt::format("bytes={}-", offset); }
    static bool IsDisconnected() { return Core::PopupManager::HasPopup<View::DisconnectPopup>(); }
    static Core::AssetBundlesManager& Registry() { return *Core::Game().AssetBundles; }
    static Core::IPlayerPrefs& Prefs() { return *Core::Game().PlayerPrefsManager; }
    std::shared_ptr<Core::SceneBundle> Bundle() const { return Registry().GetBundle<Core::SceneBundle>(Id); }

    static void Write(const std::filesystem::path& file, std::string_view bytes) {
        create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
    }

    const std::string Scene;
    const std::string Id;
    const std::filesystem::path Published;  // by the packer
    const std::string Path;                 // on the server
    const std::filesystem::path Cached;
    const std::filesystem::path Partial;
};

}  // namespace Testing
