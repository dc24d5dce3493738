/*
 * Drives a running game against a test server whose offer lists the bundles, and checks how they
 * are downloaded, cached, opened and unloaded. A typical test edits the offer or the files on
 * disk, starts the game, waits for the downloads and then loads the watched bundle or its scene.
 * The edits come before the start because the start acts on them. Errors that a step is meant to
 * log are announced to the log beforehand. The last test leaves the game out and works on the
 * folder cache alone.
 */
#include "assets/AssetResourceLoader.h"
#include "assets/BundleFixture.h"
#include "assets/cache/MobileCacheManager.h"
#include "assets/framework/AssetManifest.h"
#include "core/events/AppEvents.h"
#include "engine/device/Preferences.h"
#include "engine/draw/SpriteRenderer.h"
#include "features/framework/FeaturesCollection.h"
#include "features/offers/BaseOfferManager.h"
#include "server/account/UserController.h"
#include "util/files/BaseFileSystemManager.h"
#include "util/files/FileSystemApi.h"

namespace Core {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Json = Testing::TestServer::Json;

class AssetBundles : public Testing::BundleFixture {
protected:
    /// Changes the server's answer about the bundles. The first of `items` is the watched one.
    void EditOffer(std::function<void(Json& offer, Json& items)> edit) {
        // The offer carries its resources as JSON text inside a JSON string, so they are parsed,
        // edited and written back as text. Other offers pass unchanged.
        Server.On("api/offers").Rewrite([edit](Json& offer) {
            if (offer.at("PromoId") != "AssetBundles") return;
            Json resources = Json::parse(offer.at("ResourceId").get<std::string>());
            edit(offer, resources.at("Items"));
            offer["ResourceId"] = resources.dump();
        });
    }

    // Waits for the answer and then runs a little longer, so that a second answer to the same
    // request would be noticed. The list is shared with the callback, which may outlive this call
    // if the wait runs out. Without any answer, `at(0)` throws.
    AssetLoadState Load(BaseBundle& bundle) {
        const auto results = std::make_shared<std::vector<AssetLoadState>>();
        bundle.LoadFromDisk(Unowned([results](AssetLoadState result) { results->push_back(result); }));
        EXPECT_TRUE(WaitUntil([&] { return !results->empty(); }));
        RunFor(0.1);
        EXPECT_EQ(results->size(), 1);
        return results->at(0);
    }
};

TEST_F(AssetBundles, AreDownloadedOneAtATimeInListOrderAndTheirFeatureIsNeverReady) {
    // Two answers are cut after 1000 bytes, so the watched bundle is asked for three times before
    // the next in the list gets its turn. That is why `Scene` stands three times in the order
    // below.
    Server.On(Path, 2).CutAfter(1000);
    Step();
    ASSERT_TRUE(WaitForState(AssetState::Downloading));
    EXPECT_EQ(Registry().GetState("res://FixtureMars"), AssetState::InQueue);
    RunFor(0.2);
    EXPECT_EQ(Registry().GetState(Id), AssetState::Downloading) << "a partial file is no download";
    EXPECT_TRUE(Registry().ReLoad(Id));
    StartAndDownload();

    std::vector<std::string> order;
    for (const auto& request : Server.Requests("cdn/*")) order.push_back(std::filesystem::path(request.Path).stem());
    EXPECT_THAT(order, ElementsAre(Scene, Scene, Scene, "FixtureMars", "FixtureMoon"));
    EXPECT_FALSE(Game().Features->Collection().at("AssetBundles")->IsReady());
    // A download ends on the disk; nothing is opened in memory until someone asks for it.
    EXPECT_THAT(AssetBundlesManager::GetAllLoadedAssetBundles(), IsEmpty());
}

TEST_F(AssetBundles, ThePostActionsOfABundleSceneRunOnceItIsThere) {
    StartWithoutTheBundle();
    std::vector<std::string> notes;
    Events().AddListener(AppEvents::SceneLoaded, Unowned([&](const std::string& name) { notes.push_back(name); }));
    LoadScene::LoadSceneFromAsset({.Name = Scene},
                                  {Unowned([&] { notes.push_back("in " + SceneController::CurrentSceneName()); })});
    ExpectTheScene();
    // The action runs when the new scene is already the current one, but before the event that
    // announces it. The first entry is the event of the scene that was loading at the start.
    EXPECT_THAT(notes, ElementsAre("MainPreloader", "in " + Scene, Scene));
}

TEST_F(AssetBundles, ARequestWithdrawnDuringTheDownloadOpensNoScene) {
    StartWithoutTheBundle();
    const auto requester = SceneObject::Create("Requester");
    // The requester has to survive a change of scene, so that its destruction below is what
    // withdraws the request.
    requester->KeepAcrossScenes();
    LoadScene::LoadSceneFromAsset({.Name = Scene, .Requester = requester});
    ASSERT_TRUE(WaitForState(AssetState::Downloading));
    requester->DestroyNow();
    // Long enough for the scene to open if the withdrawn request were still followed.
    RunFor(2);
    EXPECT_EQ(SceneController::CurrentSceneName(), "MainPreloader");
}

TEST_F(AssetBundles, ASceneThatThisVersionCannotBuildEndsInThePopup) {
    // The fixture's bundle names a class that is not registered here, so the download succeeds and
    // the building of the scene fails.
    Log.ExpectError("Probe: unknown class");
    RunToLobby();
    LoadScene::LoadSceneFromAsset({.Name = "FixtureMars"});
    ExpectThePopupAndReload();
}

TEST_F(AssetBundles, AReloginAtAnyMomentOfTheOpeningEndsInTheLobby) {
    StartAndDownload();
    // Relogs in after 0 to 11 frames of opening, to hit the different stages of it. Each round
    // must end with no bundle in memory, or the next one would not open it from the beginning.
    for (int frames = 0; frames < 12; ++frames) {
        SCOPED_TRACE(frames);
        Open();
        Step(frames);
        Relogin();
        EXPECT_FALSE(IsDisconnected());
        EXPECT_THAT(AssetBundlesManager::GetAllLoadedAssetBundles(), IsEmpty());
    }
}

TEST_F(AssetBundles, ThatAreNotYetDueAreRegisteredOnceOneOfTheirSlotsIsOpen) {
    // With this mission number the bundles are not registered at the start, so the first opening
    // ends in the popup and nothing is requested. An open slot is enough to have them registered
    // at the next opening.
    EditOffer([](Json& offer, Json&) { offer["MinMission"] = 20; });
    RunToLobby();
    Open();
    ExpectThePopupAndReload();
    EXPECT_THAT(Server.Requests("cdn/*"), IsEmpty());

    Game().User->OpenSlots().Add("Download");
    Open();
    ExpectTheScene();
}

TEST_F(AssetBundles, NamesAndVersionsThatCouldLeaveTheCacheAreSkipped) {
    Log.ExpectError("not a usable name or version");
    const std::pair<std::string, std::string> unsafe[] = {
        {"res://../../victim", "1"},
        {"res://..res:///victim", "1"},
        {"res://", "1"},
        {"res://.pack", "1"},
        {"res://a\\b", "1"},
        {"res://..__child", "1"},
        {"res://victim", ".."},
        {"res://victim", "1/../.."},
        {"res://victim", ""},  // falls back to the offer's
    };
    EditOffer([&](Json& offer, Json& items) {
        // The last row has an empty version and therefore takes this one, which is refused as
        // well. All nine rows are thus logged, while the three proper bundles are still
        // downloaded.
        offer["MinVersion"] = "..";
        for (const auto& [name, version] : unsafe) {
            items.push_back({{"Res", "Slot"}, {"Name", name}, {"Version", version}, {"Crc", "00000000"}});
        }
    });
    StartAndDownload();

    EXPECT_EQ(Log.Count("not a usable name or version"), std::size(unsafe));
    for (const auto& [name, version] : unsafe) {
        EXPECT_FALSE(Registry().GetBundle(name) || Prefs().HasKey("BundleVersion_" + name)) << name;
    }
    EXPECT_EQ(Server.Requests("cdn/*").size(), 3);
}

TEST_F(AssetBundles, ANewVersionIsDownloadedAfreshBesideTheOldOnesFolder) {
    const auto root = DataDir.Path() / "files";
    // Leaves behind an old version's folder, a loose file, a partial file for the new version and
    // a preference that still names 1.0. None of them may be taken as the beginning of the new
    // download.
    Write(root / "1.0" / Partial.filename(), "old");
    Write(root / "stray", "x");
    Write(Partial, "of unknown origin");
    Engine::Service<Engine::Preferences>().SetString("BundleVersion_" + Id, "1.0");
    Engine::Service<Engine::Preferences>().SetInt(Id, static_cast<int>(file_size(Published)));
    // Moves the version from the item to the offer and leaves the item's empty, so the bundle gets
    // it by the fallback.
    EditOffer([](Json& offer, Json& items) { offer["MinVersion"] = std::exchange(items[0]["Version"], ""); });

    StartAndDownload();
    // One request, for the whole file: an empty entry means that no range was asked for, so the
    // partial file was not continued.
    EXPECT_THAT(Asked(), ElementsAre(""));
    ExpectTheRightBytes();
    EXPECT_TRUE(exists(root / "1.0" / Partial.filename()));
    EXPECT_FALSE(exists(root / "stray"));
}

TEST_F(AssetBundles, AFileWithoutACrcThatWillNotOpenIsDeleted) {
    // Without a checksum there is nothing to compare the bytes with, so the damage shows only when
    // the file is opened. It was written before the start, which takes it for a finished download.
    EditOffer([](Json&, Json& items) { items[0].erase("Crc"); });
    Write(Cached, "no bundle");
    StartAndDownload();
    Server.ForgetRequests();
    EXPECT_EQ(Load(*Bundle()), AssetLoadState::Ok) << "fetched again within the same load";
    EXPECT_THAT(Asked(), ElementsAre(""));
    ExpectTheRightBytes();
}

TEST_F(AssetBundles, AFileThatHasVanishedOrFailsItsCrcIsFetchedAgainWithinTheSameLoad) {
    const std::function<void()> damages[] = {[&] { remove(Cached); },
                                             [&] {
                                                 std::string bytes = Engine::ReadFile(Published);
                                                 // Flips a single bit and keeps the length, so the
                                                 // file's size gives nothing away and the checksum
                                                 // has to find it.
                                                 bytes[bytes.size() / 3] ^= 1;
                                                 Write(Cached, bytes);
                                             }};
    for (const auto& damage : damages) {
        // A new game for each kind of damage, since a bundle that is still open in memory would
        // not be read from the disk.
        RestartGame();
        StartAndDownload();
        damage();
        Server.ForgetRequests();
        EXPECT_EQ(Load(*Bundle()), AssetLoadState::Ok);
        EXPECT_THAT(Asked(), ElementsAre(""));
        ExpectTheRightBytes();
    }
}

TEST_F(AssetBundles, AFileWhoseCrcCannotBeComputedCountsAsCorrupted) {
    /// The first file will not open, and the second fails on the worker.
    struct FailingDisk final : BaseFileSystemManager {
        using BaseFileSystemManager::BaseFileSystemManager;

        std::unique_ptr<std::istream> OpenRead(const std::string& path) const override {
            // Counts the openings over the life of the object, across loads; the third and later
            // ones behave normally.
            if (++Opened == 1) throw std::runtime_error("no permission");
            return BaseFileSystemManager::OpenRead(Opened == 2 ? EnginePath() : path);
        }
        mutable int Opened = 0;
    };
    Log.ExpectError("no permission");
    Log.ExpectError("CalcCRC_" + Id);
    Log.ExpectError("Asset '" + Id + "' not loaded to memory, nor once fetched again: Cache corrupted");
    StartAndDownload();
    // Put in place after the download, so that the first opening it counts belongs to the load.
    Game().FileSystem->SetCurrentManager(std::make_unique<FailingDisk>(DataDir.Path()));

    // The first load fetches it again after each failure, and gives up on the second; the next load starts afresh.
    for (const AssetLoadState expected : {AssetLoadState::NoCached, AssetLoadState::Ok}) {
        EXPECT_EQ(Load(*Bundle()), expected);
    }
    // One request is the download at the start, and the other two follow the two failures.
    EXPECT_EQ(Asked().size(), 3);
}

TEST_F(AssetBundles, ACrcInLowerCaseNeverMatches) {
    Log.ExpectError("not loaded to memory, nor once fetched again: Cache corrupted, checked crc: 'e8b7be43'");
    // The checksum of "a" is E8B7BE43, so the setting differs from it in case alone. The file is
    // deleted, and the true bundle fetched in its place does not match either, which leaves the
    // cache empty.
    Write(Cached, "a");
    EditOffer([](Json&, Json& items) { items[0]["Crc"] = "e8b7be43"; });
    StartAndDownload();
    EXPECT_EQ(Load(*Bundle()), AssetLoadState::NoCached);
    EXPECT_FALSE(exists(Cached));

    // In upper case it does, and a file that matches but is no bundle is deleted all the same. The one fetched in
    // its place has the bytes of the true bundle, which do not match.
    Log.ExpectError("not loaded to memory, nor once fetched again: Cache corrupted, checked crc: 'E8B7BE43'");
    Write(Cached, "a");
    Bundle()->Crc = "E8B7BE43";
    EXPECT_EQ(Load(*Bundle()), AssetLoadState::NoCached);
    EXPECT_FALSE(exists(Cached));
    EXPECT_TRUE(Bundle()->IsDamaged());
}

TEST_F(AssetBundles, WithoutAUsableCacheTheGameStartsAndABundleSceneEndsInThePopup) {
    Log.ExpectError("Could not prepare the cache");
    Log.ExpectError("Fail save asset");
    // A plain file stands where the cache needs its folder, so neither the folder nor anything in
    // it can be written.
    Write(DataDir.Path() / "files", "in the way");
    RunToLobby();
    Open();
    ExpectThePopupAndReload();
}

TEST_F(AssetBundles, OneWhoAsksAgainOnHearingOfAFailureIsAnsweredAgain) {
    StartWithoutTheBundle();
    Server.On(Path, 3).Answer(503);
    std::vector<AssetLoadState> results;
    const BaseBundle::OnLoaded note = Unowned([&](AssetLoadState result) { results.push_back(result); });
    // Three 503 answers use up the tries of one download, and both waiting callers hear `Missing`.
    // The request made from within the first callback must start a new download, neither getting
    // the old failure nor being lost; it brings the `Ok`.
    Bundle()->LoadFromDisk(Unowned([&](AssetLoadState result) {
        note(result);
        Bundle()->LoadFromDisk(note);
    }));
    Bundle()->LoadFromDisk(note);
    RunFor(5);
    EXPECT_THAT(results, ElementsAre(AssetLoadState::Missing, AssetLoadState::Missing, AssetLoadState::Ok));
}

TEST_F(AssetBundles, AnOpenBundleGivesItsTemplatesAndScenesUntilItIsUnloaded) {
    StartAndDownload();
    const auto bundle = Bundle();
    Log.ExpectError("must be loaded into memory first");
    EXPECT_THAT(bundle->GetTemplatesFromAsset<SceneObject>(), IsEmpty());
    bundle->UnloadFromMemory(true);  // It is not open yet, so this does nothing.

    ASSERT_EQ(Load(*bundle), AssetLoadState::Ok);
    Log.ExpectError("No objects of type View::DisconnectPopup");
    EXPECT_THAT(bundle->GetTemplatesFromAsset<View::DisconnectPopup>(), IsEmpty());
    EXPECT_EQ(bundle->State(), AssetState::Loaded);
    // The first search for a type that is present moves the state on, and a second one returns the
    // same objects. The search above that found nothing left the state alone.
    const auto pictures = bundle->GetTemplatesFromAsset<Engine::SpriteRenderer>();
    ASSERT_EQ(pictures.size(), 1);
    EXPECT_EQ(bundle->GetTemplatesFromAsset<Engine::SpriteRenderer>(), pictures);
    EXPECT_EQ(bundle->State(), AssetState::SomeTemplatesProcessed);

    std::vector<bool> results;
    const SceneBundle::OnRequested note = Unowned([&](bool success) { results.push_back(success); });
    Log.ExpectError("Could not instantiate scene id=1 from bundle: " + Id);
    // Of these indexes only 0 exists. Its `true` is noted before the refusal of "Elsewhere", so it
    // says that the request was accepted, not that the scene is already open.
    for (const int index : {-1, 1, 0}) bundle->LoadScene(index, note);
    bundle->LoadScene("Elsewhere", note);
    ASSERT_TRUE(WaitForScene(Scene));
    Core::LoadScene::Lobby();
    RunToLobby();

    bundle->UnloadFromMemory(true);
    Log.ExpectError("Bundle " + Id + " was unloaded.");
    bundle->LoadScene(Scene, note);
    EXPECT_THAT(results, ElementsAre(false, false, true, false, false));
    Log.ExpectError("AssetBundle '" + Id + "' is unloading");
    EXPECT_EQ(Load(*bundle), AssetLoadState::AlreadyUnloading);
    // Unloading with `true` also destroys the templates that were handed out, so the reference
    // kept from before is now empty.
    EXPECT_FALSE(pictures.front());
}

TEST_F(AssetBundles, AnIdIsRegisteredOnceAndAnUnknownOneIsRefused) {
    StartAndDownload();
    const std::string crc = Bundle()->Crc;
    // A second loader for a known id gets the bundle that is already there, and its own checksum
    // is dropped.
    const AssetResourceLoader<BaseBundle> second("Other", Id, "00000000", false, {});
    EXPECT_EQ(second.AssetBundle(), Bundle());
    EXPECT_EQ(Bundle()->Crc, crc);
    EXPECT_FALSE(Registry().AddBundle<SceneBundle>(""));

    Log.ExpectError("Adding bundle not found: res://Plain");
    EXPECT_FALSE(Registry().ReLoad("res://Plain"));
    Registry().AddBundle<BaseBundle>("res://Plain");
    EXPECT_THROW(Registry().GetBundle<SceneBundle>("res://Plain"), std::bad_cast);

    Server.ForgetRequests();
    Registry().AddBundle<BaseBundle>("res://Queued");
    // Called before a frame has run, so the bundle just queued must never reach the server.
    Registry().StopAllLoad();
    RunFor(3);
    EXPECT_THAT(Server.Requests("cdn/*"), IsEmpty());
}

using FolderCache = Testing::EngineFixture;

// The part of the id before "__" names the folder and the whole name the file:
// files/Moon/Moon__sounds.pack. A second manager reads what the first one wrote, which shows that
// both file and manifest are on the disk.
TEST_F(FolderCache, KeepsAFileAndItsManifestUntilTheFileFailsItsTest) {
    const auto folder = DataDir.Path() / "files" / "Moon";
    const std::string id = "res://Moon__sounds";
    {
        MobileCacheManager first;
        first.Init();
        first.PutAssetToCache(id, "bytes");
        first.SetAssetManifest(id, AssetManifest::CreateFromString(R"({"assets": [{"assetId": "Moon"}]})"));
    }
    MobileCacheManager cache;
    cache.Init();
    EXPECT_EQ(Engine::ReadFile(folder / "Moon__sounds.pack"), "bytes");
    EXPECT_EQ(cache.LoadAssetManifest(id)->RawData["assets"][0]["assetId"].Value(), "Moon");

    cache.CheckAssetCache().Add([](const std::string&) { return true; });
    // One refusing check outweighs the one that agrees. The question itself then deletes the
    // folder, so asking whether an asset is cached can change the cache.
    cache.CheckAssetCache().Add([](const std::string&) { return false; });
    EXPECT_FALSE(cache.IsAssetCached(id));
    EXPECT_FALSE(exists(folder));
}

}  // namespace
}  // namespace Core
