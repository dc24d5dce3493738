/*
 * Checks the simple loaders for manifests and whole bundles, the in-memory bundle cache and the
 * static load queue against the content server. Make builds a loader on the running game, and
 * Fetch starts a load and returns a string that stays empty until a callback writes to it. Tests
 * therefore run the game until that string is filled, then compare it and count the requests the
 * server has seen.
 */
#include "assets/FrameworkFixture.h"
#include "assets/cache/WebCacheManager.h"
#include "assets/download/FileAssetManagerDataStorage.h"
#include "assets/download/QueuedAssetLoader.h"
#include "assets/download/WebManifestLoader.h"
#include "assets/framework/BaseAssetLoadQueue.h"

namespace Testing {
namespace {

using testing::SizeIs;

/// Simple downloads from the content server, beside the framework.
class SimpleDownloads : public FrameworkFixture {
protected:
    template <class Loader>
    std::shared_ptr<Loader> Make() {
        // The behaviour is looked up in the running scene, so the game has to be started before a
        // loader is made.
        auto loader = std::make_shared<Loader>(Core::Game().HolderSceneObject->Find<Core::AssetManagerBehaviour>());
        loader->Init(std::make_shared<Core::AssetUrlGetter>(Manager().AssetVersionService),
                     std::make_shared<Core::FileAssetManagerDataStorage>("web"));
        return loader;
    }

    /// "done" or the error.
    std::shared_ptr<std::string> Fetch(Core::IDataLoader& loader) {
        Manager().AssetVersionService->SetCurrentAssetVersion(Name);
        // The callbacks hold their own share of the string, so one that comes after the test has
        // given up still writes to a living object.
        auto outcome = std::make_shared<std::string>();
        loader.Load(Name, Unowned([outcome](const std::string&) { *outcome = "done"; }),
                    Unowned([outcome](const std::string&, const std::string& error) { *outcome = error; }));
        return outcome;
    }
};

TEST_F(SimpleDownloads, FetchAManifestAndTryAFailingOneFourTimes) {
    const auto loader = Make<Core::WebManifestLoader>();
    auto manifests = std::make_shared<std::vector<std::string>>();
    loader->AddManifestLoaded(
        Unowned([manifests](const std::string& id, const std::shared_ptr<Core::AssetManifest>& m) {
            manifests->push_back(id + " " + m->GetMainAssetHash());
        }));
    const auto fetched = Fetch(*loader);
    ASSERT_TRUE(WaitUntil([&] { return !fetched->empty(); }));
    EXPECT_EQ(*fetched, "done");
    EXPECT_THAT(*manifests, SizeIs(1));

    // Drops the request of the successful fetch, so that the 4 counted below are the first attempt
    // and three retries of the failing one.
    Server.ForgetRequests();
    Server.On(ManifestPath).Answer(503);
    const auto failed = Fetch(*loader);
    ASSERT_TRUE(WaitUntil([&] { return !failed->empty(); }));
    EXPECT_EQ(*failed, "LoadException: Request Finished with Error! HTTP/1.1 503 Service Unavailable");
    EXPECT_THAT(Server.Requests(ManifestPath), SizeIs(4));
}

TEST_F(SimpleDownloads, RetryAnEmptyAnswerAndAServerThatNeverAnswers) {
    const auto loader = Make<Core::WebManifestLoader>();
    // The two rules are used up in turn: the first request gets an empty 200, the second gets no
    // answer and the third is served normally, which makes 3.
    Server.On(ManifestPath, 1).Answer(200, "");
    Server.On(ManifestPath, 1).Hang();
    Runtime().SetWaitsForWork(false);
    const auto fetched = Fetch(*loader);
    ASSERT_TRUE(WaitUntil(
        [&] {
            // Gives the server real time to answer, whatever the pace of game time.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return !fetched->empty();
        },
        60));
    EXPECT_EQ(*fetched, "done");
    EXPECT_THAT(Server.Requests(ManifestPath), SizeIs(3));
    // The hanging exchange is let go only now, so the load must have finished without it.
    Server.Release();
}

TEST_F(SimpleDownloads, PutAWholeBundleIntoAMemoryCacheThatOpensIt) {
    auto cache = std::make_shared<Core::WebCacheManager>();
    cache->Init();
    const auto loader = Make<Core::WebAssetLoader>();
    loader->SetCacheManager(cache);
    const auto fetched = Fetch(*loader);
    ASSERT_TRUE(WaitUntil([&] { return !fetched->empty(); }));
    EXPECT_EQ(*fetched, "done");
    // The cached size is that of the published file, so the bundle was stored whole.
    EXPECT_EQ(cache->GetBundleSize(Name), static_cast<int64_t>(file_size(Published)));

    Core::BundleHandle opened;
    Core::Game().HolderSceneObject->Find<Core::AssetManagerBehaviour>()->StartRoutine(cache->GetAssetFromCache(
        Name, Unowned([&opened](const std::string&, const Core::BundleHandle& bundle) { opened = bundle; })));
    ASSERT_TRUE(WaitUntil([&] { return opened != nullptr; }));
    EXPECT_TRUE(opened->FindTemplate("Picture"));
}

TEST_F(SimpleDownloads, KeepInMemoryOnlyWhatWasUsedLatelyAndFitsTheLimit) {
    Core::WebCacheManager cache;
    cache.Init();
    // The limit lies between one and two of these: 20,000,000 fits, 40,000,000 does not. A put
    // counts what was there before it and not the newcomer, so the limit is first passed when C
    // arrives, and B is dropped because the sum passes it there.
    const std::string big(20'000'000, 'x');
    cache.PutAssetToCache("A", big);
    cache.PutAssetToCache("B", big);  // A alone is counted: under the limit
    EXPECT_TRUE(cache.IsAssetCached("A") && cache.IsAssetCached("B"));
    cache.PutAssetToCache("C", big);  // A and B pass it at B
    EXPECT_TRUE(cache.IsAssetCached("A"));
    EXPECT_FALSE(cache.IsAssetCached("B"));
    // A survived the previous put, so it is the time without use that removes it here; D adds just
    // 5 bytes.
    RunFor(3);
    cache.PutAssetToCache("D", "small");
    EXPECT_FALSE(cache.IsAssetCached("A"));
    EXPECT_TRUE(cache.IsAssetCached("D"));
}

TEST_F(SimpleDownloads, QueueLoadsOnTheFrameworkWithTheirGroupsPriority) {
    // With preloading off the asset stays in the queue, where its presence and priority can be
    // looked at. Turning it on again lets the load run.
    Assets().SetPreloadEnabled(false);
    Core::QueuedAssetLoader::AddGroupRules({{Name, 5}});
    // The -1 passed here gives way to the 5 of the group rule, which is found because both calls
    // use the same id.
    Core::QueuedAssetLoader::LoadAssetToCache(Name, {}, false, -1);  // priorities go by the id as given
    EXPECT_TRUE(Core::QueuedAssetLoader::IsAssetInQueue(Name));
    EXPECT_EQ(Manager().AssetLoadQueue->GetPriority("BG_Download__sounds"), 5);
    Assets().SetPreloadEnabled(true);
    ASSERT_TRUE(WaitUntil([&] { return Assets().IsAssetCached(Name); }));

    // Without an asset manager the call has to return without queueing anything.
    Core::Game().AssetManager.reset();
    Core::QueuedAssetLoader::LoadAssetToCache(Id, true);
    EXPECT_FALSE(Core::QueuedAssetLoader::IsAssetInQueue(Id));
}

}  // namespace
}  // namespace Testing
