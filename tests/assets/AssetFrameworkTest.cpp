/*
 * Drives the asset framework against a test server through the life of a bundle: manifest,
 * download, check, opening, use, unloading and deletion. A request returns an object that counts
 * its completions and failures, while the fixture notes states, events and failure reasons in
 * their order. Tests compare these with the files in the cache and with what the server was asked.
 * `Name` is the bare id and `Id` the prefixed one, and calls differ in whether they strip the
 * prefix. A request with `false` is content with a cached file, while the short form also opens
 * the bundle. The last tests supply versions and manifests that must be refused.
 */
#include <boost/describe/enum_to_string.hpp>

#include "assets/AssetPreloadModel.h"
#include "assets/FrameworkFixture.h"
#include "assets/framework/AssetManifest.h"
#include "assets/framework/AssetStateDebugger.h"
#include "assets/framework/AssetsResourceCounter.h"
#include "assets/framework/BaseAssetLoadQueue.h"
#include "assets/framework/PartialAssetBundleManager.h"
#include "assets/framework/ResourcesAssetManager.h"
#include "engine/content/Scenes.h"
#include "engine/widgets/Button.h"
#include "util/log/AppLogger.h"

namespace Testing {
namespace {

using Core::AssetLoadFailReason;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

using AssetFramework = FrameworkFixture;

TEST_F(AssetFramework, DownloadsChecksAndOpensABundleWithItsManifest) {
    EXPECT_EQ(Assets().GetState(Name), AssetState::NoCache);
    const auto answers = Load(Id);
    ASSERT_TRUE(WaitForAnswer(answers));

    EXPECT_EQ(answers->Completed, 1);
    // The whole path of a first load. Once the bundle is only unloaded, it falls back to
    // `Verified`, from where it can be opened without a download.
    EXPECT_THAT(Seen().States,
                ElementsAre(AssetState::InQueue, AssetState::Downloading, AssetState::Downloaded,
                            AssetState::Verification, AssetState::Verified, AssetState::Loading, AssetState::Loaded));
    EXPECT_THAT(Seen().Events, ElementsAre("LoadAssetCalled " + Id, "AssetDownloadStart " + Name,
                                           "AssetDownloadComplete " + Name, "AssetLoadComplete " + Name));
    EXPECT_TRUE(Assets().IsAssetLoaded(Id));
    EXPECT_EQ(Engine::ReadFile(FrameworkCached), Engine::ReadFile(Published));
    EXPECT_EQ(Assets().BundleSize(Name), static_cast<int64_t>(file_size(Published)));
    int verified = 0;
    // The asset has passed its check already, so the callback runs within the call.
    Assets().UpdateAssetVerifier(Unowned([&verified] { ++verified; }), {});
    EXPECT_EQ(verified, 1);
    EXPECT_EQ(Load(Id)->Completed, 1);  // at once, as it is loaded
    EXPECT_EQ(Load(Name, false)->Completed, 1);

    const std::filesystem::path log = DataDir.Path() / Core::AssetStateDebugger::FileName;
    ASSERT_EQ(exists(log), Core::AppLogger::IsLoggerEnabled());
    if (exists(log)) EXPECT_THAT(Engine::ReadFile(log), testing::MatchesRegex("(.*\n)*[0-9.]+;BG_Download;Loaded\n"));
    // Still one request each: the two further loads above were answered without the server.
    EXPECT_THAT(Server.Requests(ManifestPath), SizeIs(1));
    EXPECT_THAT(Server.Requests(Path), SizeIs(1));
}

// Compares the packer's output with the file it describes, so that a change in how either side
// writes the id, the checksum or the length shows here. The checksum is eight upper-case hex
// digits.
TEST_F(AssetFramework, ReadsTheManifestThatThePackerPublished) {
    const auto published =
        Core::AssetManifest::CreateFromString(Engine::ReadFile(Published.parent_path() / (Name + ".assetManifest")));
    ASSERT_TRUE(published);
    ASSERT_EQ(published->AssetManifestItems.size(), 1);
    const Core::AssetManifest::AssetManifestItem& item = published->AssetManifestItems.front();
    EXPECT_EQ(item.AssetId, Name);
    EXPECT_EQ(item.Hash, Bundle()->Crc);
    EXPECT_THAT(item.Hash, testing::MatchesRegex("[0-9A-F]{8}"));
    EXPECT_EQ(item.Length, static_cast<int32_t>(file_size(Published)));
}

TEST_F(AssetFramework, HoldsByIdTheObjectsOfATemplate) {
    const Ref<Engine::SceneObject> plain = Engine::SceneObject::Create("Plain");
    const Ref<Engine::SceneObject> button = Engine::SceneObject::Create("WithButton");
    button->Add<Engine::Button>();
    const Ref<Core::AssetHolder> holder = Engine::SceneObject::Create("Holder")->Add<Core::AssetHolder>();
    // Two entries share the id "a", and the one without a button comes first. A search for a
    // button under "a" therefore finds nothing, though the second entry has one.
    holder->Items = {{"a", plain}, {"a", button}, {"b", button}};
    EXPECT_EQ(holder->GetAsset("a"), plain);
    EXPECT_FALSE(holder->GetAsset<Engine::Button>("a"));  // the first of the id decides
    EXPECT_TRUE(holder->GetAsset<Engine::Button>("b"));
    EXPECT_FALSE(holder->GetAsset("c"));
}

TEST_F(AssetFramework, ASecondRequestDuringTheDownloadWaitsForTheSameOne) {
    // The server sends two fragments and then holds the rest back, which keeps the download open
    // while the second request arrives.
    Server.On(Path, 1).StallAfter(2 * kFragment);
    const auto first = Load(Id);
    // From here a frame must not wait for the download, because the server will not go on until it
    // is released. The loop sleeps a little instead, to give the transfer real time.
    Runtime().SetWaitsForWork(false);
    const std::filesystem::path partial = FrameworkCached.string() + ".tmp";
    ASSERT_TRUE(WaitUntil([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        // The exact size shows that both fragments are on the disk and that the transfer has
        // stopped there.
        return exists(partial) && file_size(partial) == 2 * kFragment;
    }));
    ASSERT_TRUE(Assets().IsAssetLoadingNow(Name));
    const auto second = Load(Name, false);
    Step();
    Server.Release();
    // Frames that did not wait for the rest would reach the seven seconds of silence before it arrives.
    Runtime().SetWaitsForWork(true);
    ASSERT_TRUE(WaitUntil([&] { return first->Completed == 1; }));

    // The two requests want different things, one an open bundle and the other just the file, yet
    // a single download answers both.
    EXPECT_EQ(second->Completed, 1);
    EXPECT_THAT(Server.Requests(ManifestPath), SizeIs(1));
    EXPECT_THAT(Asked(), ElementsAre(""));
}

TEST_F(AssetFramework, ResumesACutDownloadWithThePartThatIsMissing) {
    // The connection breaks after 150,000 bytes. The next request asks for the file from that
    // offset, and the joined parts must equal the published file byte for byte.
    Server.On(Path, 1).CutAfter(150'000);
    const auto answers = Load(Name, false);
    ASSERT_TRUE(WaitForAnswer(answers));

    EXPECT_EQ(answers->Completed, 1);
    EXPECT_THAT(Asked(), ElementsAre("", From(150'000)));
    EXPECT_EQ(Engine::ReadFile(FrameworkCached), Engine::ReadFile(Published));
    EXPECT_FALSE(Assets().IsAssetLoaded(Name));
    EXPECT_TRUE(Assets().IsAssetCached(Name));
}

TEST_F(AssetFramework, ATruncatedCachedBundleFailsOnceAndIsDownloadedAgain) {
    ASSERT_TRUE(WaitForAnswer(Load(Name, false)));
    const std::string whole = Engine::ReadFile(FrameworkCached);
    // Cut in half after its check has passed, so the fault is noticed only when the bundle is
    // opened.
    Write(FrameworkCached, whole.substr(0, whole.size() / 2));
    Server.ForgetRequests();
    Log.AllowError("cannot be opened");
    Log.AllowError("not a bundle");
    Log.ExpectError("Error loading " + Name);

    // This request fails instead of fetching the file again by itself. It does reset the state to
    // `NoCache`, and that is what makes the next request download.
    const auto broken = Load(Id);
    ASSERT_TRUE(WaitForAnswer(broken));
    EXPECT_EQ(broken->Failed, 1);
    EXPECT_THAT(Seen().Failures, ElementsAre(AssetLoadFailReason::LoadInMemoryError));
    EXPECT_THAT(Seen().FailureTexts, ElementsAre("asset is null"));
    EXPECT_EQ(Assets().GetState(Name), AssetState::NoCache);

    const auto again = Load(Id);
    ASSERT_TRUE(WaitForAnswer(again));
    EXPECT_EQ(again->Completed, 1);
    EXPECT_TRUE(Assets().IsAssetLoaded(Name));
    // Requests were forgotten after the first download, so this one belongs to the second attempt.
    EXPECT_THAT(Server.Requests(Path), SizeIs(1));
    EXPECT_EQ(Engine::ReadFile(FrameworkCached), whole);
}

TEST_F(AssetFramework, OpensTheSceneOfABundleItLoaded) {
    ASSERT_TRUE(WaitForAnswer(Load(Id)));
    ASSERT_TRUE(Engine::Service<Engine::Scenes>().Load(Name));
    ASSERT_TRUE(WaitForScene(Name));
    // The tap has to bring out the other button, which shows that the scene's objects work and not
    // merely that the scene was opened.
    Tap("Touch");
    EXPECT_TRUE(CanTap("Touched"));
}

TEST_F(AssetFramework, AFailedDownloadIsReportedAndTheNextRequestTriesAgain) {
    // One load gives up after three failed tries. These use up the prepared answers, so the next
    // load reaches the real file.
    Server.On(Path, 3).Answer(503);
    Log.ExpectError("Status Code: 503");
    const auto failed = Load(Name);
    ASSERT_TRUE(WaitForAnswer(failed));
    EXPECT_EQ(failed->Failed, 1);
    EXPECT_THAT(Seen().Failures, ElementsAre(AssetLoadFailReason::DownloadFail));
    EXPECT_EQ(Assets().GetState(Name), AssetState::NoCache);

    const auto again = Load(Name);
    ASSERT_TRUE(WaitForAnswer(again));
    EXPECT_EQ(again->Completed, 1);
}

/// The bundle, split in the server's answers into itself and a part that lies in its folder.
class BundleWithAPart : public FrameworkFixture {
protected:
    // The bundle's manifest lists two assets, the bundle and its part, and the part has a manifest
    // of its own. Without these answers the server would describe the bundle alone.
    void SetUp() override {
        FrameworkFixture::SetUp();
        Server.On(ManifestPath)
            .Answer(200,
                    fmt::format(R"({{"assets": [{{"assetId": "{}", "len": 10}}, {{"assetId": "{}", "len": 30}}]}})",
                                Name, Part));
        Server.On(PartPath + ".assetManifest").Answer(200, fmt::format(R"({{"assets": [{{"assetId": "{}"}}]}})", Part));
    }

    // Built from the base class's members, which are ready by then. The part lies beside the
    // bundle both on the server and in the cache.
    const std::string Part = Name + "__extra";
    const std::string PartPath = Path.substr(0, Path.rfind('/') + 1) + Part;
    const std::filesystem::path PartCached = FrameworkCached.parent_path() / (Part + ".pack");
};

TEST_F(BundleWithAPart, IsCachedWithItsPartAndDeletedWithIt) {
    Server.On(PartPath + ".pack").Answer(200, "the part's bytes");
    const auto answers = Load(Name, false);
    ASSERT_TRUE(WaitForAnswer(answers));
    EXPECT_EQ(answers->Completed, 1);
    EXPECT_THAT(Manager().PartialAssetBundleManager->EnumerateAll(Name), ElementsAre(Name, Part));
    EXPECT_EQ(Engine::ReadFile(PartCached), "the part's bytes");
    EXPECT_EQ(Assets().GetState(Name), AssetState::Downloaded);
    EXPECT_EQ(Assets().GetDownloadProgress(Name), 1);
    // The size is taken from the files: the part's text has 16 bytes, although the manifest gives
    // its length as 30.
    EXPECT_EQ(Assets().BundleSize(Name), static_cast<int64_t>(file_size(Published) + 16));

    // Deleting by the bundle's id takes the part along.
    Assets().DeleteAsset(Name);
    EXPECT_FALSE(exists(FrameworkCached) || exists(PartCached));
    EXPECT_EQ(Assets().GetState(Name), AssetState::NoCache);
}

TEST_F(BundleWithAPart, FailsWhenItsPartCannotBeHad) {
    Server.On(PartPath + ".pack").Answer(404);
    Log.ExpectError("Status Code: 404");
    const auto answers = Load(Name, false);
    ASSERT_TRUE(WaitForAnswer(answers));
    EXPECT_EQ(answers->Failed, 1);
    // The part's own failure is noted first and then the bundle's, which fails because of it. The
    // caller still hears of one failure.
    EXPECT_THAT(Seen().Failures, ElementsAre(AssetLoadFailReason::DownloadFail, AssetLoadFailReason::ChildFail));
    EXPECT_THAT(Seen().FailureTexts, testing::Contains(Part));
    EXPECT_EQ(Assets().GetState(Name), AssetState::NoCache);
}

// Puts the same question with the bare and with the prefixed id. The answers differ for `GetState`
// and `LoadFromBundle`, so code that passes an id on to these has to strip it first.
TEST_F(AssetFramework, AnswersForAPrefixedIdAsEachCallStripsItOrNot) {
    ASSERT_TRUE(WaitForAnswer(Load(Id)));
    const std::string size = std::to_string(file_size(Published));
    // Turns flags, numbers and names into text, so that calls with different results fit into one
    // table.
    const auto text = [](auto value) { return fmt::format("{}", value); };
    struct Query {
        std::string Call;
        std::function<std::string(const std::string&)> Ask;
        std::string Bare;
        std::string Prefixed;
    };
    // The prefixed id has no state of its own, so it is judged by its file: in the cache, not in memory.
    for (const auto& [call, ask, bare, prefixed] : std::vector<Query>{
             {"GetState", [&](auto& id) { return text(boost::describe::enum_to_string(Assets().GetState(id), "?")); },
              "Loaded", "Downloaded"},
             {"IsAssetCached", [&](auto& id) { return text(Assets().IsAssetCached(id)); }, "true", "true"},
             {"IsAssetLoaded", [&](auto& id) { return text(Assets().IsAssetLoaded(id)); }, "true", "true"},
             {"IsInQueue", [&](auto& id) { return text(Assets().IsInQueue(id)); }, "false", "false"},
             {"IsAssetLoadingNow", [&](auto& id) { return text(Assets().IsAssetLoadingNow(id)); }, "false", "false"},
             {"IsAssetWasLoading", [&](auto& id) { return text(Assets().IsAssetWasLoading(id)); }, "false", "false"},
             {"IsLocalResource", [&](auto& id) { return text(Assets().IsLocalResource(id)); }, "false", "false"},
             {"GetDownloadProgress", [&](auto& id) { return text(Assets().GetDownloadProgress(id)); }, "1", "1"},
             {"BundleSize", [&](auto& id) { return text(Assets().BundleSize(id)); }, size, size},
             {"GetFromAssetMainObject",
              [&](auto& id) { return text(Assets().GetFromAssetMainObject(id) ? "found" : "none"); }, "found", "found"},
             {"LoadFromBundle",
              [&](auto& id) { return text(Assets().LoadFromBundle("Picture", id) ? "found" : "none"); }, "found",
              "none"}}) {
        EXPECT_EQ(ask(Name), bare) << call;
        EXPECT_EQ(ask(Id), prefixed) << call;
    }
}

TEST_F(AssetFramework, UnloadsAndDeletesByEitherIdAsTheyStripIt) {
    ASSERT_TRUE(WaitForAnswer(Load(Name)));
    Assets().UnloadAsset(Id, true);  // stripped
    // Unloading takes some frames, and until then the state says so. The file stays in the cache,
    // which is why it ends in `Verified`.
    EXPECT_EQ(Assets().GetState(Name), AssetState::Unloading);
    RunFor(0.2);
    EXPECT_EQ(Assets().GetState(Name), AssetState::Verified);

    Assets().DeleteAsset(Id);  // not stripped: nothing of that name
    EXPECT_TRUE(exists(FrameworkCached));
    Assets().DeleteAsset(Name);
    EXPECT_FALSE(exists(FrameworkCached));
    EXPECT_EQ(Assets().GetState(Name), AssetState::NoCache);
}

TEST_F(AssetFramework, ReadsAnUnloadedBundleAgainFromTheDisk) {
    ASSERT_TRUE(WaitForAnswer(Load(Name)));
    // The next load comes while the unloading is still under way. It must wait for that and then
    // open the cached file, without a second download.
    Assets().UnloadAsset(Name, true);
    const auto again = Load(Id);
    ASSERT_TRUE(WaitForAnswer(again));
    EXPECT_EQ(again->Completed, 1);
    EXPECT_TRUE(Assets().IsAssetLoaded(Name));
    EXPECT_THAT(Server.Requests(Path), SizeIs(1));
}

TEST_F(AssetFramework, UnloadsABundleWhenTheLastOfItsUsersGoes) {
    ASSERT_TRUE(WaitForAnswer(Load(Name)));
    const Ref<Engine::SceneObject> first = Engine::SceneObject::Create("First");
    const Ref<Engine::SceneObject> second = Engine::SceneObject::Create("Second");
    const Ref<Engine::SceneObject> released = Engine::SceneObject::Create("Released");
    // The prefix is stripped here, as the count below is found under the bare name.
    for (const auto& user : {first, second}) Core::ResourceAssetUnloader::AddUnloader(&*user, Id);
    Core::ResourceAssetUnloader::AddUnloader(&*first, Id);  // once per object
    Core::ResourceAssetUnloader::AddUnloader(&*released, "res://Other");
    EXPECT_EQ(Assets().AssetsResourceCounter().CountOf(Name), 2);

    // Taken away before its object is destroyed, so the destruction no longer lowers the count of
    // "Other".
    Core::ResourceAssetUnloader::RemoveUnloader(&*released);
    released->Destroy();
    first->Destroy();
    Step();
    EXPECT_EQ(Assets().AssetsResourceCounter().CountOf("Other"), 1);  // its user let go of it unseen
    EXPECT_EQ(Assets().AssetsResourceCounter().CountOf(Name), 1);
    EXPECT_TRUE(Assets().IsAssetLoaded(Name));
    // The count falls from 2 to 1 with the first object and to 0 with this one, and only then is
    // the bundle unloaded.
    second->Destroy();
    RunFor(0.2);
    EXPECT_EQ(Assets().GetState(Name), AssetState::Verified);
}

TEST_F(AssetFramework, PausedPreloadWaitsWhileAForcedLoadGoesAhead) {
    Assets().SetPriority(Id, 3);  // not stripped: a priority of no asset that the queue sees
    EXPECT_EQ(Manager().AssetLoadQueue->GetPriority(Name), Core::BaseAssetLoadQueue::DefaultPriority);
    Assets().SetPriority(Name, 3);
    EXPECT_EQ(Manager().AssetLoadQueue->GetPriority(Name), 3);
    Assets().SetPreloadEnabled(false);
    // With preloading off, a request for the file alone stays in the queue and sends nothing.
    const auto cached = Load(Name, false);
    RunFor(2);
    EXPECT_EQ(Assets().GetState(Name), AssetState::InQueue);
    EXPECT_THAT(Server.Requests(Path), IsEmpty());
    const auto forced = Load(Id);  // the short form always forces
    ASSERT_TRUE(WaitUntil([&] { return forced->Completed == 1; }));
    // The forced load brought the file into the cache, so the waiting request is answered by it as
    // well.
    EXPECT_EQ(cached->Completed, 1);
}

TEST_F(AssetFramework, ABundleWithoutItsTemplateIsDroppedSoThatTheNextRequestDownloadsIt) {
    ASSERT_TRUE(WaitForAnswer(Load(Name)));
    // Closes the bundle behind the framework's back: its state still says loaded, but no template
    // can be taken from it any more.
    Manager().InMemoryAssetManager->GetAssetBundle(Name)->Unload(Engine::TakenTemplates::Keep);  // nothing is found
    Log.ExpectError("not selected mainAsset for " + Name);
    Log.ExpectError("Asset corrupted '" + Name + "': asset is null");
    using Mode = Core::ResourcesAssetManager::UnloadMode;
    auto found = std::make_shared<std::vector<std::string>>();
    const auto onTemplate = Unowned([found](const Ref<Engine::SceneObject>& made) { found->push_back(made->Name()); });
    const auto onError = Unowned([found] { found->push_back("error"); });

    Core::ResourcesAssetManager::LoadResource(Id, onTemplate, onError, Mode::Manual);
    // The error arrives within the call, before any frame has run, and the cached file is already
    // gone.
    EXPECT_THAT(*found, ElementsAre("error"));
    EXPECT_FALSE(exists(FrameworkCached));
    // Gives the dropped bundle time to finish unloading, so that the next request starts from
    // `NoCache`.
    RunFor(0.5);
    EXPECT_EQ(Assets().GetState(Name), AssetState::NoCache);

    Core::ResourcesAssetManager::LoadResource(Id, onTemplate, onError, Mode::Manual);
    ASSERT_TRUE(WaitUntil([&] { return found->size() == 2; }));
    EXPECT_THAT(*found, ElementsAre("error", "Picture"));
    // The first load and the one after the error each downloaded the file.
    EXPECT_THAT(Server.Requests(Path), SizeIs(2));
    EXPECT_THAT(Assets().ResourcesAssetManager().AllLoadedResources(), ElementsAre(Name));
}

TEST_F(AssetFramework, UnloadsATemplatesBundleAfterTheLoadOrAtTheNextScene) {
    using Mode = Core::ResourcesAssetManager::UnloadMode;
    auto given = std::make_shared<int>(0);
    const auto onTemplate = Unowned([given](const Ref<Engine::SceneObject>&) { ++*given; });
    Core::ResourcesAssetManager::LoadResource(Id, onTemplate, {}, Mode::AfterLoad);
    ASSERT_TRUE(WaitUntil([&] { return *given == 1; }));
    // The template has been handed over by now; the bundle is closed shortly afterwards and its
    // file kept.
    RunFor(0.5);
    EXPECT_EQ(Assets().GetState(Name), AssetState::Verified);

    for (int twice = 0; twice < 2; ++twice)
        Core::ResourcesAssetManager::LoadResource(Id, onTemplate, {}, Mode::OnSceneChange);
    ASSERT_TRUE(WaitUntil([&] { return *given == 3; }));
    const Core::ResourcesAssetManager& resources = Assets().ResourcesAssetManager();
    // The list has one entry per request, so the same name stands in it twice. Nothing is unloaded
    // yet.
    EXPECT_THAT(resources.UnloadOnSceneChange(), ElementsAre(Name, Name));
    EXPECT_TRUE(Assets().IsAssetLoaded(Name));
    // The new scene comes from the very bundle that is waiting to be unloaded, so the bundle has
    // to stay open until the scene has been taken from it.
    ASSERT_TRUE(Engine::Service<Engine::Scenes>().Load(Name));
    ASSERT_TRUE(WaitForScene(Name));
    RunFor(0.5);
    EXPECT_THAT(resources.AllLoadedResources(), IsEmpty());
    EXPECT_EQ(Assets().GetState(Name), AssetState::Verified);
}

TEST_F(AssetFramework, ALoadAfterADeletionWhileTheManifestIsFetchedWaitsForThatFetch) {
    // The manifest request is left without an answer, so the deletion falls into the middle of the
    // fetch.
    Server.On(ManifestPath, 1).Hang();
    const auto first = Load(Id);
    Runtime().SetWaitsForWork(false);
    ASSERT_TRUE(WaitUntil([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        // The server has seen the request by now, so the deletion cannot come too early.
        return Server.Requests(ManifestPath).size() == 1;
    }));
    Assets().DeleteAsset(Name);
    // Joins the fetch that is already running: once the server answers, both loads complete on a
    // single manifest request.
    const auto second = Load(Name);
    EXPECT_EQ(Assets().GetState(Name), AssetState::InQueue);
    Server.Release();
    Runtime().SetWaitsForWork(true);  // else the frames may outrun the answer to its time-out
    ASSERT_TRUE(WaitUntil([&] { return first->Completed + second->Completed == 2; }));
    EXPECT_THAT(Server.Requests(ManifestPath), SizeIs(1));
}

TEST_F(AssetFramework, TriesAManifestWhoseAssetsAreNoListThreeTimes) {
    // Valid JSON, but "assets" is an object where a list is needed. The answer holds for every
    // request, so all three tries fail the same way.
    Server.On(ManifestPath).Answer(200, R"({"assets": {"assetId": "BG_Download"}})");
    const auto answers = Load(Name);
    ASSERT_TRUE(WaitForAnswer(answers));
    EXPECT_EQ(answers->Failed, 1);
    EXPECT_THAT(Seen().FailureTexts, ElementsAre("LoadException: Corrupted manifest"));
    EXPECT_THAT(Server.Requests(ManifestPath), SizeIs(3));
}

TEST_F(AssetFramework, DropsItsCopyOfABundleThatWasPublishedAgain) {
    ASSERT_TRUE(WaitForAnswer(Load(Name, false)));
    // Replaces the last number of the version: "5.7" would become "5.1".
    const std::string republished = Version.substr(0, Version.rfind('.')) + ".1";
    GiveVersions(republished);
    // Applied while the framework runs, the new version deletes the cached file at once.
    Assets().UpdateAssetVersion();
    EXPECT_FALSE(exists(FrameworkCached));
    EXPECT_EQ(Assets().GetState(Name), AssetState::NoCache);

    GiveVersions(Version);
    ASSERT_TRUE(WaitForAnswer(Load(Name, false)));
    GiveVersions(republished);
    // Here the version changes between two runs, so the framework must notice at its start that
    // the cached file belongs to another one.
    Build();  // the next run
    EXPECT_FALSE(Assets().IsAssetCached(Name));
    EXPECT_FALSE(exists(FrameworkCached));
}

TEST_F(AssetFramework, RefusesAVersionThatCouldLeaveTheCache) {
    // The version would lead out of the cache as part of a path. It is refused before anything is
    // requested, and the load fails as if the manifest could not be had.
    GiveVersions("../../../x");
    Build();
    Log.ExpectError("Refused to load " + Name);
    const auto answers = Load(Id);
    ASSERT_TRUE(WaitForAnswer(answers));
    EXPECT_EQ(answers->Failed, 1);
    EXPECT_THAT(Seen().Failures, ElementsAre(AssetLoadFailReason::ManifestDownloadFail));
    EXPECT_THAT(Server.Requests("cdn/*"), IsEmpty());
}

// `Label` becomes part of the test's name, so it must be unique and made of letters and digits.
// `Text` is what the server answers for the manifest.
struct HostileManifest {
    std::string Label;
    std::string Text;
};

class RefusedManifest : public FrameworkFixture, public testing::WithParamInterface<HostileManifest> {};

// Each text is well-formed JSON with one fault in an id or a length. The huge length, 99999999999,
// is beyond the 2147483647 that fits into 32 bits.
INSTANTIATE_TEST_SUITE_P(
    , RefusedManifest,
    testing::Values(
        HostileManifest{"ClimbingOut",
                        R"({"assets":[{"assetId":"BG_Download"},{"assetId":"BG_Download__/../../../../x"}]})"},
        HostileManifest{"Backslashes", R"({"assets":[{"assetId":"BG_Download__\\..\\..\\x"}]})"},
        HostileManifest{"ForeignId", R"({"assets":[{"assetId":"BG_Download"},{"assetId":"Slot_2_Service"}]})"},
        HostileManifest{"ParentOfItself", R"({"assets":[{"assetId":".."}]})"},
        HostileManifest{"HugeLength", R"({"assets":[{"assetId":"BG_Download","len":99999999999}]})"},
        HostileManifest{"NegativeLength", R"({"assets":[{"assetId":"BG_Download","len":-5}]})"}),
    [](const auto& info) { return info.param.Label; });

TEST_P(RefusedManifest, FailsTheLoadAndWritesNothingOutsideTheCache) {
    Server.On(ManifestPath).Answer(200, GetParam().Text);
    Log.ExpectError("Refused the manifest of " + Name);
    // Taken before the load, so that any file it adds elsewhere shows in the comparison below.
    const auto before = FilesOutsideTheCache();

    const auto answers = Load(Id);
    ASSERT_TRUE(WaitForAnswer(answers));
    // Leaves time for a late write or a further request before the checks.
    RunFor(3);

    EXPECT_EQ(answers->Failed, 1);
    EXPECT_THAT(Seen().Failures, ElementsAre(AssetLoadFailReason::ManifestDownloadFail));
    EXPECT_THAT(Server.Requests(Path), IsEmpty());
    // A refused manifest is not asked for again, unlike one whose assets are no list, which gets
    // three tries.
    EXPECT_THAT(Server.Requests(ManifestPath), SizeIs(1));
    EXPECT_EQ(FilesOutsideTheCache(), before);
    EXPECT_TRUE(!exists(FrameworkCached.parent_path()) || is_empty(FrameworkCached.parent_path()));
    // The climbing ids end in "x", and cached files end in ".pack", so this is the name to look
    // for above the data folder.
    EXPECT_FALSE(exists(DataDir.Path().parent_path() / "x.pack"));
}

}  // namespace
}  // namespace Testing
