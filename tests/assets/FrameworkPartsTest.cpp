/*
 * Tests the framework's parts one by one, without a game core or a server. Where a part asks for
 * states, progress or priorities, the test supplies them through a callback backed by its own
 * maps, so it decides exactly when an answer changes. Manifests and rules are given as JSON text
 * and go through the real parsers. The two fixtures cover the download queue and bundles made of
 * parts; the remaining tests build what they need in place.
 */
#include <gmock/gmock.h>

#include "assets/AssetPreloadModel.h"
#include "assets/download/QualityAssetFilter.h"
#include "assets/framework/AssetLoadStateManager.h"
#include "assets/framework/AssetProgressModel.h"
#include "assets/framework/BaseAssetLoadQueue.h"
#include "assets/framework/BaseAssetVersionService.h"
#include "assets/framework/PartialAssetBundleManager.h"

namespace Testing {
namespace {

using Core::AssetManifest;
using Core::AssetState;
using testing::ElementsAre;
using testing::IsEmpty;

// The download queue

/// A queue whose downloads are started by hand: an id handed out is Downloading until it is told otherwise.
class LoadQueue : public testing::Test {
protected:
    LoadQueue() {
        // An id without a recorded state reads as InQueue, so tests needn't register what they
        // add.
        queue.GetAssetState = [this](const std::string& id) {
            const auto found = states.find(id);
            return found != states.end() ? found->second : AssetState::InQueue;
        };
        // Stands in for the downloader: it notes the order and marks the id Downloading, which
        // keeps the slot taken until Finish or LoadFail.
        queue.StartLoadAsset.Add(Unowned([this](const std::string& id) {
            started.push_back(id);
            states[id] = AssetState::Downloading;
        }));
    }

    // The state changes first, so that the queue already sees Downloaded when it picks the next
    // item. That call can append to started, and FinishAll passes a reference into started, so id
    // must not be read after it.
    void Finish(const std::string& id) {
        states[id] = AssetState::Downloaded;
        queue.LoadNextQueueItem();
    }

    void FinishAll() {
        // Finishing one id may start another, so the list grows during the loop. The index and the
        // size are read anew each time; a range-based loop would break when the vector
        // reallocates.
        for (size_t done = 0; done < started.size(); ++done) Finish(started[done]);
    }

    Core::BaseAssetLoadQueue queue;
    std::map<std::string, AssetState> states;
    std::vector<std::string> started;
};

TEST_F(LoadQueue, RunsALowerNumberFirstAndEqualsInTheirOrder) {
    // Paused so that all four wait together; otherwise A would start as soon as it was added. The
    // 50s then go first, B before D, followed by the 100s, A before C.
    queue.SetPaused(true);
    for (const auto& [id, priority] : {std::pair{"A", 100}, {"B", 50}, {"C", 100}, {"D", 50}}) {
        queue.AddAssetToQueue(id, false, priority);
    }
    EXPECT_THAT(started, IsEmpty());
    queue.SetPaused(false);
    FinishAll();
    EXPECT_THAT(started, ElementsAre("B", "D", "A", "C"));
}

TEST_F(LoadQueue, AForcedIdStartsAtOnceWhilePausedOrFull) {
    queue.AddAssetToQueue("A", false, -1);
    queue.SetPaused(true);
    // The queue is now both paused and full, since A is still Downloading. B has to wait, while C
    // starts and isn't left in the queue to be started again.
    queue.AddAssetToQueue("B", false, -1);
    queue.AddAssetToQueue("C", true, -1);
    EXPECT_THAT(started, ElementsAre("A", "C"));
    EXPECT_FALSE(queue.IsInQueue("C"));
}

TEST_F(LoadQueue, QueuingAgainMovesAnIdOnlyForward) {
    queue.SetPaused(true);
    queue.AddAssetToQueue("A", false, 10);
    queue.AddAssetToQueue("B", false, 20);
    queue.AddAssetToQueue("C", false, 30);
    queue.AddAssetToQueue("B", false, 40);  // later: nothing changes
    queue.AddAssetToQueue("C", false, -1);  // its own: it keeps its place
    queue.AddAssetToQueue("C", false, 5);   // sooner: it moves ahead
    queue.SetPaused(false);
    // The priorities that count are now C 5, A 10 and B 20; had B taken the 40, it would still be
    // last.
    FinishAll();
    EXPECT_THAT(started, ElementsAre("C", "A", "B"));
}

TEST_F(LoadQueue, DropsAnIdThatWasDownloadedWhileItWaited) {
    queue.AddAssetToQueue("A", false, -1);
    queue.AddAssetToQueue("B", false, -1);
    queue.AddAssetToQueue("C", false, -1);
    // Set behind the queue's back, as if B had arrived by another way. When A finishes, the queue
    // has to look at B's state again and pass on to C.
    states["B"] = AssetState::Downloaded;
    FinishAll();
    EXPECT_THAT(started, ElementsAre("A", "C"));
}

TEST_F(LoadQueue, APartTakesItsParentsFixedPriority) {
    queue.SetPriority("Moon", 7);
    EXPECT_EQ(queue.GetPriority("Moon__hd"), 7);
    EXPECT_EQ(queue.GetPriority("Mars"), Core::BaseAssetLoadQueue::DefaultPriority);
    // The hook answers 0 for Mars__sounds itself, so the 3 can only come from asking about its
    // parent.
    queue.OnGetPriority = [](const std::string& id) { return id == "Mars" ? 3 : 0; };
    EXPECT_EQ(queue.GetPriority("Mars__sounds"), 3);
}

TEST_F(LoadQueue, AFailureFreesTheSlotForTheNext) {
    queue.AddAssetToQueue("A", false, -1);
    queue.AddAssetToQueue("B", false, -1);
    EXPECT_THAT(started, ElementsAre("A"));
    // The recorded state of A stays Downloading, so it is LoadFail that frees the slot, and it
    // starts B without a call to LoadNextQueueItem.
    queue.LoadFail("A");
    EXPECT_THAT(started, ElementsAre("A", "B"));
}

// Manifests and parts

std::shared_ptr<AssetManifest> ManifestOf(const std::string& text) {
    auto manifest = AssetManifest::CreateFromString(text);
    // A mistyped manifest in a test stops here with its text, instead of reaching the tested code
    // as null.
    if (!manifest) throw std::runtime_error("no manifest: " + text);
    return manifest;
}

TEST(AssetManifestText, IsReadWhenItsAssetsAreAList) {
    // In turn: no assets, a list at the top level, assets as an object, assets as a string, and
    // text that isn't JSON. Each gives null rather than an empty manifest.
    for (const char* text : {"{}", "[]", R"({"assets": {"assetId": "Moon"}})", R"({"assets": "Moon"})", "nonsense"}) {
        EXPECT_EQ(AssetManifest::CreateFromString(text), nullptr) << text;
    }
    const auto manifest = ManifestOf(R"({"assets": [{"crc": "00000001"}, {"assetId": "Moon", "crc": "0000000A",
        "len": 12, "q": "hd", "locale": "de", "var": "b"}, 7, {"assetId": "Moon__x"}]})");
    // Four entries go in and two remain: the one without an assetId and the bare 7 are skipped
    // without rejecting the rest. The main hash is therefore Moon's 0000000A and not the 00000001
    // of the skipped entry.
    ASSERT_EQ(manifest->AssetManifestItems.size(), 2);
    const AssetManifest::AssetManifestItem& first = manifest->AssetManifestItems[0];
    EXPECT_EQ(first.AssetId, "Moon");
    EXPECT_EQ(first.Length, 12);
    EXPECT_EQ(first.QualityTag, "hd");
    EXPECT_EQ(first.LanguageTag, "de");
    EXPECT_EQ(first.VariantTag, "b");
    EXPECT_EQ(manifest->GetMainAssetHash(), "0000000A");
    EXPECT_EQ(manifest->AssetManifestItems[1].Length, 0);
}

/// Assets with parts, and own states that a test sets.
class PartialBundles : public testing::Test {
protected:
    PartialBundles() {
        partial.SetAssetManifest("Moon", ManifestOf(R"({"assets": [{"assetId": "Moon", "len": 1000000},
            {"assetId": "Moon__big", "len": 3000000}, {"assetId": "Moon__hd", "q": "hd", "len": 5}]})"));
        // True selects low quality, so the part tagged hd drops out. The filter also applies to
        // the manifest that was set before it.
        partial.AddAssetFilter(std::make_shared<Core::ManualQualityAssetFilter>(true));
    }

    // An id missing from the map reads as NoCache, so a test has to set every part that it wants
    // counted as further along.
    AssetState StateOf(const std::string& id) {
        const auto found = states.find(id);
        return found != states.end() ? found->second : AssetState::NoCache;
    }

    AssetState MinState(const std::string& id) {
        return partial.GetMinState(id, [this](const std::string& part) { return StateOf(part); }, false, 5);
    }

    Core::PartialAssetBundleManager partial;
    std::map<std::string, AssetState> states;
};

TEST_F(PartialBundles, ListOnlyThePartsThatSuitTheDevice) {
    // The main asset comes first, then its parts. An id without a manifest, such as Mars, stands
    // for itself alone.
    EXPECT_THAT(partial.EnumerateAll("Moon"), ElementsAre("Moon", "Moon__big"));
    EXPECT_THAT(partial.EnumerateAllChilds("Moon"), ElementsAre("Moon__big"));
    EXPECT_THAT(partial.EnumerateAllParents("Moon__big"), ElementsAre("Moon__big"));  // it has no manifest
    EXPECT_THAT(partial.EnumerateAll("Mars"), ElementsAre("Mars"));
    EXPECT_THAT(partial.EnumerateAllParents("Mars"), ElementsAre("Mars"));
}

TEST_F(PartialBundles, TakeTheLeastStateAndRecomputeItAfterAChange) {
    states = {{"Moon", AssetState::Loaded}, {"Moon__big", AssetState::Downloading}};
    EXPECT_EQ(MinState("Moon"), AssetState::Downloading);
    states["Moon__big"] = AssetState::Loaded;
    // The map has changed, but the manager hasn't been told, so it still answers with the value it
    // worked out before.
    EXPECT_EQ(MinState("Moon"), AssetState::Downloading);  // cached
    // The signal names the part, yet it has to discard the value kept for Moon, the parent.
    partial.OnStateChanged("Moon__big", AssetState::Loaded);
    EXPECT_EQ(MinState("Moon"), AssetState::Loaded);
}

TEST_F(PartialBundles, ReachAPartOfAPartThroughItsOwnManifest) {
    partial.SetAssetManifest("Moon__big", ManifestOf(R"({"assets": [{"assetId": "Moon__big"},
        {"assetId": "Moon__big__far"}]})"));
    states = {{"Moon", AssetState::Loaded}, {"Moon__big", AssetState::Loaded}, {"Moon__big__far", AssetState::InQueue}};
    EXPECT_EQ(MinState("Moon"), AssetState::InQueue);
    // With a manifest of its own, Moon__big now leads up to Moon; without one it was its own only
    // parent.
    EXPECT_THAT(partial.EnumerateAllParents("Moon__big"), ElementsAre("Moon"));
    const auto getState = [this](const std::string& id) { return StateOf(id); };
    EXPECT_TRUE(partial.IsOneOfChildState("Moon", AssetState::InQueue, getState, 5));
    // The last argument limits the depth. Moon__big__far lies two levels below Moon, so a limit of
    // 5 reaches it and a limit of 1 doesn't.
    EXPECT_FALSE(partial.IsOneOfChildState("Moon", AssetState::InQueue, getState, 1));
}

// Label becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores.
struct ProgressCase {
    std::string Label;
    std::string Manifest;
    std::map<std::string, float> Progress;
    float Expected;
};

class WeightedProgress : public testing::TestWithParam<ProgressCase> {};

// ByLength: (3000000 * 0.5 + 1000000 * 1.0) / 4000000 = 0.625. A progress of -1 removes an item
// from both the sum and the weight, so LocalLeftOut gives 0.5, where counting it as 0 would give
// 0.375. Without lengths the items weigh the same: (0.25 + 0.75) / 2 = 0.5. With nothing left to
// count the result is 0, not a division by zero.
INSTANTIATE_TEST_SUITE_P(
    , WeightedProgress,
    testing::Values(
        ProgressCase{"ByLength",
                     R"({"assets": [{"assetId": "A", "len": 3000000}, {"assetId": "A__b", "len": 1000000}]})",
                     {{"A", 0.5f}, {"A__b", 1.0f}},
                     0.625f},
        ProgressCase{"LocalLeftOut",
                     R"({"assets": [{"assetId": "A", "len": 10}, {"assetId": "A__b", "len": 30}]})",
                     {{"A", -1.0f}, {"A__b", 0.5f}},
                     0.5f},
        ProgressCase{"NoLengths",
                     R"({"assets": [{"assetId": "A"}, {"assetId": "A__b", "len": 0}]})",
                     {{"A", 0.25f}, {"A__b", 0.75f}},
                     0.5f},
        ProgressCase{"NothingCounted", R"({"assets": [{"assetId": "A", "len": 5}]})", {{"A", -1.0f}}, 0.0f},
        ProgressCase{"NoItems", R"({"assets": []})", {}, 0.0f}),
    [](const auto& info) { return info.param.Label; });

TEST_P(WeightedProgress, IsTheMeanOfThePartsByTheirLength) {
    Core::PartialAssetBundleManager partial;
    partial.SetAssetManifest("A", ManifestOf(GetParam().Manifest));
    const auto progress = GetParam().Progress;
    // at() throws for an id outside the case's map, so asking about an unlisted item doesn't go
    // unnoticed.
    EXPECT_FLOAT_EQ(partial.GetDownloadProgress("A", [&](const std::string& id) { return progress.at(id); }),
                    GetParam().Expected);
}

TEST(PartialBundleIds, NameTheFolderAndTheParent) {
    using Core::PartialAssetBundleManager;
    // The folder is the id up to the first "__", without scheme or extension. A "__" at the very
    // start of a bare id doesn't split it, so __x is its own folder; behind a scheme it does,
    // which leaves the folder name empty.
    for (const auto& [id, path] :
         std::vector<std::pair<std::string, std::string>>{{"res://Abc", "Abc/Abc"},
                                                          {"res://Xyz__sounds", "Xyz/Xyz__sounds"},
                                                          {"res://__x", "/__x"},
                                                          {"__x", "__x/__x"},
                                                          {"res-part:10://Abc.pack", "Abc/Abc"}}) {
        EXPECT_EQ(PartialAssetBundleManager::GetFilePath(id), path) << id;
    }
    // Cuts at the first "__", so a part of a part leads straight to the main asset, and the scheme
    // is kept.
    EXPECT_EQ(PartialAssetBundleManager::GetParentAssetId("res://Xyz__a__b"), "res://Xyz");
    EXPECT_EQ(PartialAssetBundleManager::GetParentAssetId("__x"), "__x");
}

// Device quality

struct DeviceCase {
    Core::BaseQualityAssetFilter::Device Device;
    bool IsLow;
};

TEST(QualityFilter, AcceptsHighQualityItemsOnlyOnACapableDevice) {
    // Each low row falls short in one value only: a longer side of 1080, one processor, or 1499
    // MB. The last row still passes with 2 processors, 1500 MB and 1200 as its longer side,
    // although its screen has fewer pixels than the rejected 720x1080.
    for (const auto& [device, isLow] : std::vector<DeviceCase>{{{4, 3000, 720, 1280}, false},
                                                               {{4, 3000, 720, 1080}, true},
                                                               {{1, 3000, 720, 1280}, true},
                                                               {{4, 1499, 1280, 720}, true},
                                                               {{2, 1500, 1200, 600}, false}}) {
        const bool low = Core::BaseQualityAssetFilter::IsUseLowQuality(device);
        EXPECT_EQ(low, isLow) << device.ProcessorCount << " " << device.SystemMemoryMb << " " << device.ScreenWidth
                              << "x" << device.ScreenHeight;
        const Core::ManualQualityAssetFilter filter(low);
        const auto item = [](std::string tag) {
            return AssetManifest::AssetManifestItem{.QualityTag = std::move(tag)};
        };
        // Untagged items suit every device. Of an hd and sd pair exactly one is accepted, so a
        // device never gets both or neither.
        EXPECT_TRUE(filter.IsAcceptedAsset(item("")));
        EXPECT_EQ(filter.IsAcceptedAsset(item("hd")), !low);
        EXPECT_EQ(filter.IsAcceptedAsset(item("sd")), low);
    }
}

// Records

TEST(AssetProgressRecord, CallsEachCallbackOnceAndMemoryOnlyWhenInMemory) {
    Core::AssetProgressModel progress("Moon");
    std::vector<std::string> calls;
    const auto note = [&](std::string what) { return Unowned([&calls, what] { calls.push_back(what); }); };
    progress.AddHandlers(false, note("cached"), note("cache failed"));
    // This callback adds another while the record is calling its list, so the list must survive a
    // change during the call. The newcomer isn't called in that round, and its empty failure
    // callback must be tolerated.
    progress.AddHandlers(true, Unowned([&] {
                             calls.push_back("in memory");
                             progress.AddHandlers(true, note("too late"), {});
                         }),
                         note("memory failed"));

    progress.Success(false);
    EXPECT_THAT(calls, ElementsAre("cached"));
    // The handlers that wait for memory are still pending after the file has reached the cache.
    EXPECT_TRUE(progress.HaveHandlers());
    progress.Success(true);
    EXPECT_THAT(calls, ElementsAre("cached", "in memory"));
    // Success used up only the success callbacks; the failure callbacks are still there and run in
    // the order they were added.
    progress.Error();
    EXPECT_THAT(calls, ElementsAre("cached", "in memory", "cache failed", "memory failed"));
    EXPECT_TRUE(progress.LoadInMemory);
}

TEST(AssetStates, AnswerForAnIdNeverSetWithoutStoringIt) {
    Core::AssetLoadStateManager states;
    states.GetAssetInitialState = [](const std::string&) { return AssetState::Verified; };
    int changes = 0;
    states.OnStateChanged.Add(Unowned([&changes](const std::string&, AssetState) { ++changes; }));
    EXPECT_EQ(states.GetState("Moon"), AssetState::Verified);
    // The answer came from the initial-state hook and left no entry behind; the count below shows
    // that it raised no signal either.
    EXPECT_THAT(states.GetAll(), IsEmpty());
    states.SetState("Moon", AssetState::Loaded);
    // Setting the same state again still signals, hence 3 changes from 2 ids. Listeners that want
    // real changes must compare for themselves, as FrameworkFixture::Watch does.
    states.SetState("Moon", AssetState::Loaded);
    states.SetState("Mars", AssetState::InQueue);
    EXPECT_EQ(changes, 3);
    // States are compared by their order in the enum: Loaded lies above Downloading, InQueue does
    // not.
    EXPECT_THAT(states.GetAll([](AssetState state) { return state > AssetState::Downloading; }), ElementsAre("Moon"));
}

TEST(AssetPreloadRules, HaveNoUpperLevelForAMaxOfNoneOrZero) {
    // 2147483647 is the largest int32_t, so a rule without an upper level needs no special case
    // when a level is compared with it.
    for (const auto& [text, maxLevel] : std::vector<std::pair<std::string, int32_t>>{
             {R"({"assetId": "Moon", "minLevel": 3, "maxLevel": 5})", 5},
             {R"({"assetId": "Moon", "minLevel": 3, "maxLevel": 0})", 2147483647},
             {R"({"assetId": "Moon", "minLevel": 3})", 2147483647}}) {
        const Core::AssetPreloadData rule = Core::AssetPreloadData::Parse(Vornix::JSON::Parse(text));
        EXPECT_EQ(rule.MaxLevel, maxLevel) << text;
        EXPECT_EQ(rule.MinLevel, 3);
    }
    const auto rules = Core::AssetPreloadData::ParseArray(Vornix::JSON::Parse(
        R"([{"assetId": "Moon", "maxLevel": 4}, {"assetId": "Mars"}, {"assetId": "Moon", "maxLevel": 9}])"));
    // The first rule for an id wins: Moon keeps maxLevel 4 and the later 9 is ignored. A missing
    // minLevel reads as 0.
    ASSERT_EQ(rules.size(), 2);
    EXPECT_EQ(rules.at("Moon").ToString(), "Asset: Moon, minLevel: 0, maxLevel: 4");
    // A model that has been given no rules throws instead of letting the asset pass.
    EXPECT_THROW(Core::AssetPreloadModel().CheckAssetRules("Moon"), std::logic_error);
}

TEST(AssetVersions, CountAnotherPublishedBundleAsNewer) {
    using Core::BaseAssetVersionService;
    EXPECT_TRUE(BaseAssetVersionService::IsNewerAssetVersion("1.3.0.7", "1.0.0"));
    EXPECT_TRUE(BaseAssetVersionService::IsNewerAssetVersion("1.3.0.8", "1.3.0.7"));
    EXPECT_TRUE(BaseAssetVersionService::IsNewerAssetVersion("1.4.0", "1.3.9.9"));
    EXPECT_FALSE(BaseAssetVersionService::IsNewerAssetVersion("1.3.0.7", "1.3.0.7"));
    EXPECT_FALSE(BaseAssetVersionService::IsNewerAssetVersion("1.3.0.9", "1.4.0.1"));
}

}  // namespace
}  // namespace Testing
