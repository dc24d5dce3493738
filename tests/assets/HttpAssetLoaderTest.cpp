/*
 * Runs downloads of one bundle through an HttpAssetLoader against a scripted local server and
 * checks the ranges it asks for, what it retries, which error it reports and which bytes end up on
 * disk. A typical test leaves a partial file and a stored total, scripts the server, then calls
 * Download, which is Begin followed by Outcome. Begin empties Outcomes and the loader's callbacks
 * fill it, so Outcome must follow a started load. Requests and preferences outlive a load, which
 * is why loops over cases call Forget before each one.
 */
#include <future>

#include "assets/BundleFixture.h"
#include "assets/cache/AssetVersionService.h"
#include "assets/cache/DiskCacheManager.h"
#include "assets/download/FileHttpAssetSave.h"
#include "assets/download/HttpAssetLoader.h"
#include "assets/download/MemoryHttpAssetSave.h"
#include "core/GameConfig.h"
#include "engine/base/Clock.h"

namespace Core {
namespace {

using testing::ElementsAre;
using Testing::kFragment;
using testing::StartsWith;

/// A loader of the test's own, beside the registry's.
class BundleDownload : public Testing::BundleFixture {
protected:
    // Forget comes last, so that nothing the start has cached, stored or requested counts in a
    // test.
    void SetUp() override {
        BundleFixture::SetUp();
        StartAndDownload();
        Cache = AssetBundlesFactory().CreateCacheManager();
        MakeLoader(std::make_shared<FileHttpAssetSave>(Cache));
        Forget();
    }

    // The loader was built on the running game's behaviour, so it goes before the fixture takes
    // the game down.
    void TearDown() override {
        Loader.reset();
        BundleFixture::TearDown();
    }

    // Replaces the current loader, if there is one. The version service and the loader share one
    // storage, and the save service is set before Init.
    void MakeLoader(std::shared_ptr<BaseHttpAssetSave> saver) {
        const auto storage = AssetBundlesFactory::GetDataStorage({});
        Loader = std::make_unique<HttpAssetLoader>(AssetBundlesFactory().GetBehaviour());
        Loader->SetAssetSaveService(std::move(saver));
        Loader->Init(std::make_shared<AssetUrlGetter>(std::make_shared<AssetVersionService>(storage)), storage);
    }

    // The stored total lives in the preferences under the asset's id, so removing the directory
    // alone would leave it for the next case.
    void Forget() {
        remove_all(Cached.parent_path());
        Prefs().DeleteKey(Id);
        Server.Heal();
        Server.ForgetRequests();
    }

    /// What an earlier run has left: `length` right bytes, more than the whole if need be.
    void Leave(size_t length, std::optional<size_t> total) {
        // Doubling the bytes lets `length` pass the end: size + 10 gives the whole file followed
        // by its own first 10 bytes.
        Write(Partial, (Bytes + Bytes).substr(0, length));
        if (total) Prefs().SetInt(Id, static_cast<int>(*total));
    }

    void Begin() {
        Outcomes.clear();
        Loader->Load(Id, Unowned([this](const std::string&) { Outcomes.push_back("complete"); }),
                     Unowned([this](const std::string&, const std::string& error) { Outcomes.push_back(error); }));
    }

    // Runs on for 0.1 after the first callback so that a second one would be caught by the count.
    // If none came, the result is an empty string, which matches no expected outcome.
    std::string Outcome() {
        EXPECT_TRUE(WaitUntil([&] { return !Outcomes.empty(); }, 60));
        RunFor(0.1);
        EXPECT_EQ(Outcomes.size(), 1);
        return Outcomes.empty() ? "" : Outcomes.front();
    }

    std::string Download() {
        Begin();
        return Outcome();
    }

    // Read while the fixture is constructed, before SetUp, so Published must exist by then.
    const std::string Bytes = Engine::ReadFile(Published);
    std::shared_ptr<DiskCacheManager> Cache;
    std::unique_ptr<HttpAssetLoader> Loader;
    std::vector<std::string> Outcomes;
};

TEST_F(BundleDownload, APartialFileIsTrustedOnlyAgainstItsStoredTotal) {
    const size_t size = Bytes.size();
    // Expected holds the range of each request in order: "" is a request for the whole file, and
    // an empty list means that no request is made. A partial file is continued only if a total is
    // stored and its length is neither 0 nor above that total.
    const struct {
        size_t Length;
        std::optional<size_t> Total;
        Ranges Expected;
    } cases[] = {
        {size, size, {}},
        {3000, size, {From(3000)}},
        {3000, std::nullopt, {""}},
        {size, std::nullopt, {""}},
        {size + 1, size, {""}},
        {0, 5, {""}},
        {size + 10, size + 20, {From(size + 10), ""}},  // answered 416
        {3000, size - 1, {From(3000), ""}},             // the rest of another file
    };
    for (const auto& [length, total, expected] : cases) {
        SCOPED_TRACE(fmt::format("{} of {}", length, total.value_or(0)));
        Forget();
        Leave(length, total);
        EXPECT_EQ(Download(), "complete");
        EXPECT_EQ(Asked(), expected);
        ExpectTheRightBytes();
    }
}

TEST_F(BundleDownload, AnyOtherAnswerIsAFailedAttemptAndWritesNothing) {
    for (const int status : {203, 204, 302, 304, 404, 500}) {
        SCOPED_TRACE(status);
        Forget();
        Leave(3000, Bytes.size());
        // The body is two fragments long, so a loader that saved it would spoil the 3000 bytes
        // already there. The second request still starts at 3000, which shows that they were left
        // alone. 204 and 304 carry no body in HTTP.
        Server.On(Path, 1).Answer(status, status == 204 || status == 304 ? "" : std::string(2 * kFragment, 'x'));
        EXPECT_EQ(Download(), "complete");
        EXPECT_THAT(Asked(), ElementsAre(From(3000), From(3000)));
        ExpectTheRightBytes();
    }
}

// The stored total of 5000 is wrong on purpose. Clearing the range makes the server send the whole
// file, and the pace lets 5000 bytes through. Had the old total been kept, those 5000 bytes would
// have passed for a complete file; the second request from 5000 shows that the real size replaced
// it.
TEST_F(BundleDownload, AFullAnswerReplacesTheStoredTotal) {
    Leave(3000, 5000);
    Server.On(Path, 1).Intercept([](LocalServer::Request request, const LocalServer::Handler& serve) {
        request.Range.clear();
        LocalServer::Response whole = serve(request);
        whole.Pace = [](size_t sent) { return 5000 - sent; };
        return whole;
    });
    EXPECT_EQ(Download(), "complete");
    EXPECT_THAT(Asked(), ElementsAre(From(3000), From(5000)));
    ExpectTheRightBytes();
}

TEST_F(BundleDownload, ThreeExchangesWithoutAnAnswerFailItAndItCanBeAskedForFromTheCallback) {
    Log.ExpectError("Fail load asset " + Id + " url: " + Server.Url() + Path + " reason: ");
    Server.On(Path, 3).Refuse();
    const double start = Engine::Clock::GameTime();
    Loader->Load(Id, {}, Unowned([&](const std::string&, const std::string& error) {
                     EXPECT_THAT(error, StartsWith("LoadException: Request Finished with Error! "));
                     // Three attempts have two pauses between them: 2 × 0.5 = 1.
                     EXPECT_NEAR(Engine::Clock::GameTime() - start, 1, 0.1);
                     // Loads the same id from within its own failure callback, so the loader must
                     // have let go of the id before it calls back.
                     Begin();
                 }));
    // The first load is still under way here, and a second one for the same id is refused by an
    // exception.
    EXPECT_THROW(Begin(), std::logic_error);
    EXPECT_EQ(Outcome(), "complete");
    ExpectTheRightBytes();
}

TEST_F(BundleDownload, OnlyTheWaitForTheFirstByteIsLimited) {
    Log.ExpectError("reason: Timed Out!");
    Runtime().SetWaitsForWork(false);
    // Without retries the first timeout is already the final outcome.
    Loader->Settings.RetryCount = 0;
    Server.On(Path, 1).Hang();
    Begin();
    RunFor(14.9);
    EXPECT_TRUE(Loader->IsLoading(Id));
    EXPECT_EQ(Outcome(), "LoadException: Timed Out!");

    Forget();
    // Raises the stall limit above the 60 that the answer is left stalled below. That pause is
    // also far longer than the limit for a first byte, which struck soon after 14.9.
    Loader->Settings.RetryInDelay = 100;
    Server.On(Path).StallAfter(kFragment);
    Begin();
    ASSERT_TRUE(WaitUntil([&] {
        // Real time has to pass for the server's bytes to arrive, so each check sleeps a little.
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return Loader->GetProgress(Id) > 0;
    }));
    EXPECT_FLOAT_EQ(Loader->GetProgress(Id), static_cast<float>(kFragment) / static_cast<float>(Bytes.size()));
    RunFor(60);
    Server.Release();
    Runtime().SetWaitsForWork(true);
    EXPECT_EQ(Outcome(), "complete");
    ExpectTheRightBytes();
}

TEST_F(BundleDownload, StoppedBetweenTwoAttemptsItDoesNothingMore) {
    Server.On(Path, 1).CutAfter(1000);
    Begin();
    // 0.2 falls within the pause before the second attempt, and the 10 that follow would give that
    // attempt ample time to show itself.
    RunFor(0.2);
    Loader->StopLoad(Id);
    RunFor(10);
    EXPECT_TRUE(Outcomes.empty());
    EXPECT_EQ(Asked().size(), 1);
    // True although the load was stopped and never completed, so it can't be read as a sign of
    // success.
    EXPECT_TRUE(Loader->IsWasLoaded(Id));
}

TEST_F(BundleDownload, AFailureOfTheDiskEndsItAtOnceAndTheNextOneSucceeds) {
    Log.ExpectError("Fail save asset " + Id);
    // Each obstacle puts a file or directory where the other kind is needed: Cached becomes a
    // directory, Partial becomes a directory, or the parent of Cached becomes a file. After a
    // failed move the downloaded bytes are still there, so the second download needs no request;
    // after a failed write it has to ask again.
    const struct {
        std::filesystem::path Obstacle;  // a file
        size_t Requests;                 // of both downloads
    } cases[] = {
        {Cached / "in the way of the move", 1}, {Partial / "in the way of the write", 2}, {Cached.parent_path(), 1}};
    for (const auto& [obstacle, requests] : cases) {
        SCOPED_TRACE(obstacle);
        Forget();
        Write(obstacle, "x");
        EXPECT_THAT(Download(), StartsWith("SaveException: "));
        EXPECT_THAT(Download(), StartsWith("SaveException: "));
        EXPECT_LE(Asked().size(), requests);

        // In the first two cases the directory made around the obstacle has to go too. In the
        // third the obstacle itself stands in the directory's place.
        remove_all(obstacle == Cached.parent_path() ? obstacle : obstacle.parent_path());
        EXPECT_EQ(Download(), "complete");
        ExpectTheRightBytes();
    }
}

TEST_F(BundleDownload, ANewLoaderWaitsForTheLastWriteOfAStoppedOne) {
    // Holds back each write until the promise is kept, or for 20 seconds at most, so that a
    // failing test can't hang for good. Once the promise is kept, later waits return at once.
    struct SlowWriter final : AsyncFileWriter {
        void WriteThread(const std::string& file, const FragmentBatch& batch) const override {
            MayWrite.wait_for(std::chrono::seconds(20));
            AsyncFileWriter::WriteThread(file, batch);
        }
        std::future<void> MayWrite;
    };
    std::promise<void> mayWrite;
    const auto writer = std::make_shared<SlowWriter>();
    writer->MayWrite = mayWrite.get_future();
    MakeLoader(std::make_shared<FileHttpAssetSave>(Cache, writer));
    Server.On(Path, 1).CutAfter(1000);
    Begin();
    Step();
    Loader->StopAllLoad();

    Runtime().SetWaitsForWork(false);
    MakeLoader(std::make_shared<FileHttpAssetSave>(Cache));
    Begin();
    RunFor(1);
    mayWrite.set_value();
    Runtime().SetWaitsForWork(true);
    EXPECT_EQ(Outcome(), "complete");
    // Resuming at 1000 shows that the new loader looked at the partial file after the held write
    // had ended. Looking earlier, it would have found no such bytes and asked for the whole file.
    EXPECT_THAT(Asked(), ElementsAre("", From(1000)));
    ExpectTheRightBytes();
}

TEST_F(BundleDownload, BatchesThatComeDuringAWriteFollowItInOrder) {
    FileHttpAssetSave saver(Cache);
    // Begin is not used here, so the saver's own event fills Outcomes for Outcome to wait on.
    saver.OnSaveComplete.Add(Unowned([this](const std::string& id) { Outcomes.push_back(id); }));
    const auto attempt = std::make_shared<HttpAssetDownloadProgress>();
    attempt->AssetId = Id;
    Game().StartRoutine(saver.ProcessFragmentLoading({"a", "b"}, attempt, false));
    Game().StartRoutine(saver.ProcessFragmentLoading({"cd"}, attempt, false));
    // The last batch is empty: it only marks the end, and must not finish the file before "cd" is
    // written.
    Game().StartRoutine(saver.ProcessFragmentLoading({}, attempt, true));
    EXPECT_EQ(Outcome(), Id);
    EXPECT_EQ(Engine::ReadFile(Cached), "abcd");
}

TEST_F(BundleDownload, WithoutStreamingItAsksForTheWholeFile) {
    Loader->Settings.UseStreaming = false;
    // The same leftover is resumed from 3000 when streaming is on.
    Leave(3000, Bytes.size());
    EXPECT_EQ(Download(), "complete");
    EXPECT_THAT(Asked(), ElementsAre(""));
    ExpectTheRightBytes();
}

TEST_F(BundleDownload, IsResumedInMemoryToo) {
    // The test keeps its own pointer to the saver, since the bytes are read back from there and
    // not from disk.
    const auto saver = std::make_shared<MemoryHttpAssetSave>(Cache);
    MakeLoader(saver);
    Server.On(Path, 1).CutAfter(1000);
    EXPECT_EQ(Download(), "complete");
    EXPECT_THAT(Asked(), ElementsAre("", From(1000)));
    EXPECT_EQ(saver->GetSavedDataLength(Id), Bytes.size());
    EXPECT_FALSE(exists(Cached));
}

TEST_F(BundleDownload, AnAddressIsMadeOfVersionParentAndName) {
    GameConfig::SetAssetsPath("B/");
    const AssetUrlGetter urls(std::make_shared<AssetVersionService>(AssetBundlesFactory::GetDataStorage({})));
    // The parent is the part of the name before the first "__": Abc__sounds__hd lies under Abc.
    // With a scheme in front, __x has an empty parent, hence "/__x"; without one the whole id
    // serves as parent and name. A .pack ending is dropped before the new ending is added.
    const std::pair<std::string, std::string> cases[] = {
        {"res://Abc", "Abc/Abc"},       {"res-part:10://Abc.pack", "Abc/Abc"},
        {"res://res://Abc", "Abc/Abc"}, {"res://Abc__sounds__hd", "Abc/Abc__sounds__hd"},
        {"res://__x", "/__x"},          {"__x", "__x/__x"},
    };
    for (const auto& [id, path] : cases) {
        EXPECT_EQ(urls.GetAssetUrl(id), "B/android/1.3.0/" + path + ".pack");
        EXPECT_EQ(urls.GetManifestUrl(id), "B/android/1.3.0/" + path + ".assetManifest");
    }
}

// The key retryDelay fills RetryInDelay, while RetryDelay keeps its 0.5. Absent keys are not
// treated alike: RetryCount falls to 0, but UseStreaming is true.
TEST(DownloadSettings, RetryDelayNamesTheStallLimitAndAMissingKeyIsZero) {
    HttpAssetManagerSettings settings;
    settings.ParseSettings(Vornix::JSON::Parse(R"({"retryDelay": 3, "disableCompression": true})"));
    EXPECT_EQ(settings.RetryInDelay, 3);
    EXPECT_EQ(settings.RetryDelay, 0.5);
    EXPECT_EQ(settings.RetryCount, 0);
    EXPECT_TRUE(settings.DisableCompression && settings.UseStreaming);
}

}  // namespace
}  // namespace Core
