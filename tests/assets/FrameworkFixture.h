/*
 * Runs the asset framework against the fixture's server and records what it reports, for tests to
 * compare with what they expect. SetUp writes the version file and calls Build, which puts a new
 * AssetManager into the game core and lets Watch attach the listeners. A test then calls Load,
 * waits with WaitForAnswer and reads Seen. Assets and Manager go through the global game core, so
 * they need Build to have run.
 */
#pragma once

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

#include "assets/BundleFixture.h"
#include "assets/framework/AssetLoadEventManager.h"
#include "assets/framework/AssetManager.h"
#include "assets/framework/BaseAssetLoadManager.h"
#include "assets/framework/BaseAssetLoaderManagerFactory.h"
#include "util/json/JSONUtils.h"

namespace Testing {

/// The lobby, with the generic asset framework built on the game core by a host, and the versions that the content
/// server publishes given to it. The registry has fetched its own copy of the bundle first, so that the server's log
/// from here on is the framework's.
class FrameworkFixture : public BundleFixture {
protected:
    using AssetState = Core::AssetState;

    /// What the framework did, as far as a listener sees.
    struct Journal {
        std::vector<AssetState> States;
        std::vector<std::string> Events;
        std::vector<Core::AssetLoadFailReason> Failures;
        std::vector<std::string> FailureTexts;
    };

    // Version is the name of the folder two levels above the published file: a/1.2/x/f.pack gives
    // 1.2. FrameworkCached reads Name, so Name must stay declared before it.
    FrameworkFixture()
        : Name(Scene),
          Version(Published.parent_path().parent_path().filename().string()),
          ManifestPath(Path.substr(0, Path.rfind(".pack")) + ".assetManifest"),
          FrameworkCached(DataDir.Path() / "files" / Name / (Name + ".pack")) {}

    void SetUp() override {
        BundleFixture::SetUp();
        StartAndDownload();
        Server.ForgetRequests();
        GiveVersions(Version);
        Build();
    }

    static void GiveVersions(const std::string& version) {
        Vornix::JSONClass entry;
        entry.Add("minVersion", Vornix::JSONNode(version));
        Vornix::JSONClass versions;
        versions.Add(kFixtureScene, entry);
        Core::JSONUtils::SaveToDataFile(versions, "assets-version");
    }

    /// As a host does: one framework per game core, on its holder object.
    void Build() {
        // The game core lets go of the old manager before a new one is set up on the same holder
        // object; assignment alone would release it only afterwards.
        Core::Game().AssetManager.reset();
        auto factory = std::make_shared<Core::BaseAssetLoaderManagerFactory>(*Core::Game().HolderSceneObject);
        Core::Game().AssetManager = std::make_shared<Core::AssetManager>(std::move(factory));
        Watch();
    }

    void Watch() {
        // Listeners share ownership of the journal they were made with. After another Build, late
        // signals to old listeners go to the old journal and don't mix with the new record.
        journal_ = std::make_shared<Journal>();
        const auto journal = journal_;
        const std::string name = Name;
        Manager().AssetLoadStateManager->OnStateChanged.Add(
            Unowned([journal, name](const std::string& id, AssetState state) {
                // Repeats in a row count once: InQueue, InQueue, Downloading is kept as InQueue,
                // Downloading. Parts have ids of their own and are left out here, while Events
                // takes every id.
                if (id == name && (journal->States.empty() || journal->States.back() != state)) {
                    journal->States.push_back(state);
                }
            }));
        Core::AssetLoadEventManager& events = Assets().AssetLoadEventManager();
        const auto note = [journal](std::string what) {
            return Unowned(
                [journal, what](const std::string& id, bool) { journal->Events.push_back(what + " " + id); });
        };
        events.LoadAssetCalled.Add(Unowned([journal](const std::string& id, bool inMemory, bool) {
            journal->Events.push_back((inMemory ? "LoadAssetCalled " : "LoadAssetToCacheCalled ") + id);
        }));
        events.AssetDownloadStart.Add(note("AssetDownloadStart"));
        events.AssetDownloadComplete.Add(note("AssetDownloadComplete"));
        events.AssetLoadComplete.Add(note("AssetLoadComplete"));
        events.AssetLoadFailWithReason.Add(
            Unowned([journal](const std::string&, bool, Core::AssetLoadFailReason reason, const std::string& text) {
                // Both lists grow together, so a reason and its text share an index.
                journal->Failures.push_back(reason);
                journal->FailureTexts.push_back(text);
            }));
    }

    /// Counts the callbacks of one request.
    struct Answers {
        int Completed = 0;
        int Failed = 0;
    };

    // The callbacks keep the counters alive, so an answer may arrive after the test has dropped
    // its pointer.
    std::shared_ptr<Answers> Load(const std::string& id, bool inMemory = true) {
        auto answers = std::make_shared<Answers>();
        const auto done = Unowned([answers] { ++answers->Completed; });
        const auto failed = Unowned([answers] { ++answers->Failed; });
        inMemory ? Assets().LoadAsset(id, done, failed) : Assets().LoadAssetToCache(id, done, failed);
        return answers;
    }

    // Ends at the first answer of either kind; the caller must still check which one came.
    testing::AssertionResult WaitForAnswer(const std::shared_ptr<Answers>& answers) {
        return WaitUntil([&] { return answers->Completed + answers->Failed > 0; });
    }

    /// In the data directory, but for the cache and the framework's own files.
    std::set<std::filesystem::path> FilesOutsideTheCache() const {
        std::set<std::filesystem::path> files;
        const std::filesystem::path root = DataDir.Path();
        const std::filesystem::path cache = DataDir.Path() / "files";
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
            const std::filesystem::path& file = entry.path();
            const std::string name = file.filename().string();
            // Compares whole path components, so a sibling named files2 isn't taken for the cache.
            // An entry below the root has at least as many components as the cache path, so the
            // comparison can't run past its end.
            if (entry.is_directory() || std::mismatch(cache.begin(), cache.end(), file.begin()).first == cache.end() ||
                name.ends_with("_assetData.db") || name == "assetStateDebug.txt") {
                continue;
            }
            files.insert(file);
        }
        return files;
    }

    static Core::IAssetManager& Assets() { return *Core::Game().AssetManager; }
    // The cast is unchecked and holds because Build installs a Core::AssetManager.
    static Core::BaseAssetLoadManager& Manager() { return static_cast<Core::AssetManager&>(Assets()).LoadManager(); }
    // Refers to the current journal; fetch it again after Build or Watch.
    const Journal& Seen() const { return *journal_; }

    const std::string Name;
    const std::string Version;
    const std::string ManifestPath;
    const std::filesystem::path FrameworkCached;

private:
    std::shared_ptr<Journal> journal_;
};

}  // namespace Testing
