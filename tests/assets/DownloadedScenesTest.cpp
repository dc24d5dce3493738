/*
 * Opens scenes whose bundles must first be fetched from a test server that cuts, stalls, refuses
 * or spoils its answers, and checks that the player gets the scene or a popup that leads back to
 * the lobby. A test sets the server's rules by path before the game asks, then compares the Range
 * headers received with the files in the cache. The partial file links the attempts: its size is
 * the offset of the next request, across a popup, a relogin or a restart. After a stall, waiting
 * for the network must be switched on again before a scene is expected. Damaged content is
 * published in a copy of the fixture tree.
 */
#include <csignal>
#include <optional>
#include <set>
#include <span>
#include <sstream>

#include <fcntl.h>
#include <netinet/in.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "assets/BundleFixture.h"
#include "engine/content/Resources.h"
#include "engine/draw/Image.h"
#include "engine/draw/Sprite.h"
#include "engine/widgets/Button.h"
#include "engine/window/Window.h"
#include "slots/engine/SlotMainData.h"
#include "slots/view/bonus/WheelBonusGameController.h"
#include "support/SlotFixture.h"
#include "util/hash/CRC32.h"

namespace Testing {
namespace {

using Core::AssetState;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// The player asks for a scene whose bundle is not there, and waits in "MainPreloader".
class AwaitedDownload : public BundleFixture, public testing::WithParamInterface<std::string> {
protected:
    AwaitedDownload() : BundleFixture(GetParam()) {}

    // Leaves the game in the lobby with the bundle missing and the server's list of requests
    // empty, so what Asked() returns later begins with the test's own Open.
    void SetUp() override {
        BundleFixture::SetUp();
        StartWithoutTheBundle();
    }

    // The first answer stops after 2 * 128 KiB = 262144 bytes and the connection stays open. On
    // return that many bytes are in the partial file and frames no longer wait for the network, so
    // a caller that needs the rest of the download has to switch the waiting on again.
    void OpenAndStall() {
        Server.On(Path, 1).StallAfter(2 * kFragment);
        Open();
        RunIntoStall(2 * kFragment);
        ASSERT_EQ(Core::SceneController::CurrentSceneName(), "MainPreloader");
    }

    /// By the downloader: the bundle that waited for it adds no error line of its own.
    void ExpectFailedDownload(const std::string& reason) { Log.ExpectError("reason: " + reason); }
};

// The scene names consist of letters, digits and underscores, so they can serve as test names
// unchanged.
INSTANTIATE_TEST_SUITE_P(, AwaitedDownload, testing::Values(kFixtureScene, "Slot_2_Service"),
                         [](const auto& info) { return info.param; });

TEST_P(AwaitedDownload, IsResumedBehindEachCut) {
    // The cut counts the bytes of each answer and not the position in the file: the first answer
    // brings bytes up to 150000, the second up to 300000, and the third attempt runs to the end.
    Server.On(Path, 2).CutAfter(150'000);
    Open();
    ExpectTheScene();
    EXPECT_THAT(Asked(), ElementsAre("", From(150'000), From(300'000)));
}

TEST_P(AwaitedDownload, CutThriceEndsInThePopupAndIsResumedAfterIt) {
    ExpectFailedDownload("Request Finished with Error! ");
    // Three cuts use up the attempts of one download. The 3000 bytes gathered stay on the disk,
    // and the first request after the popup goes on behind them.
    Server.On(Path, 3).CutAfter(1000);
    Open();
    ExpectThePopupAndReload();

    Open();
    ExpectTheScene();
    EXPECT_THAT(Asked(), ElementsAre("", From(1000), From(2000), From(3000)));
}

TEST_P(AwaitedDownload, StartsAgainWhenTheServerIgnoresTheRange) {
    Server.On(Path, 1).CutAfter(150'000);
    // The first request meets the cut and the second this rule, which sends the whole file
    // although a range was asked for. The 150000 bytes on the disk must then be replaced;
    // appending to them would fail the comparison of bytes in ExpectTheScene.
    Server.On(Path).IgnoreRange();
    Open();
    ExpectTheScene();
    EXPECT_THAT(Asked(), ElementsAre("", From(150'000)));
}

TEST_P(AwaitedDownload, NotFoundThriceEndsInThePopupAndRecovers) {
    ExpectFailedDownload(
        "Request finished Successfully, but the server sent an error. Status Code: 404-Not Found Message: gone");
    // An error's body must not be taken for a part of the bundle: had "gone" been saved, the next
    // request would ask for a range from byte 4. All four requests ask for the whole file.
    Server.On(Path, 3).Answer(404, "gone");
    Open();
    ExpectThePopupAndReload();

    Open();
    ExpectTheScene();
    EXPECT_THAT(Asked(), ElementsAre("", "", "", ""));
}

TEST_P(AwaitedDownload, IsResumedAfterSevenSecondsOfSilence) {
    OpenAndStall();
    // Three seconds of silence are within the limit and bring no new request. Another 4.1 make 7.1
    // seconds, just over it.
    RunFor(3);
    EXPECT_EQ(Asked().size(), 1);
    RunFor(4.1);

    // The resumed download needs real time, so frames wait for the network again from here on.
    Runtime().SetWaitsForWork(true);
    ExpectTheScene();
    EXPECT_THAT(Asked(), ElementsAre("", From(2 * kFragment)));
}

TEST_P(AwaitedDownload, StalledForGoodEndsInThePopupAndRecovers) {
    ExpectFailedDownload("Disconnect by timeout");
    // The bundle has to be larger than three fragments, 393216 bytes, or the third answer would
    // complete it instead of stalling.
    Server.On(Path, 3).StallAfter(kFragment);
    Open();
    // Every attempt starts where the last one stopped, so the partial file grows to 131072, 262144
    // and 393216 bytes. Each stall is then left to pass the limit of seven seconds.
    for (size_t attempt = 1; attempt <= 3; ++attempt) {
        RunIntoStall(attempt * kFragment);
        RunFor(7.1);
    }
    Runtime().SetWaitsForWork(true);
    ExpectThePopupAndReload();

    Open();
    ExpectTheScene();
    EXPECT_THAT(Asked(), ElementsAre("", From(kFragment), From(2 * kFragment), From(3 * kFragment)));
}

TEST_P(AwaitedDownload, DoesNotHoldUpClosingAndIsResumedInTheNextRun) {
    OpenAndStall();
    // Measured by the real clock, since closing must not sit out the silence of the stalled
    // connection, and the limit for that is seven seconds.
    const auto start = std::chrono::steady_clock::now();
    Runtime().Close();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(2900));
    // The server's list of requests is kept over the restart, so the resumed request shows up as
    // the second entry below.
    RestartGame();

    Open();
    ExpectTheScene();
    EXPECT_THAT(Asked(), ElementsAre("", From(2 * kFragment)));
}

TEST_P(AwaitedDownload, IsResumedAfterAReloginWhichStaysInTheLobby) {
    OpenAndStall();
    // The download has to go on after the relogin, so waiting is switched on before it.
    Runtime().SetWaitsForWork(true);
    Relogin();
    ASSERT_TRUE(WaitForState(AssetState::Downloaded));
    // Leaves time for a scene change that must not come: the scene asked for before the relogin is
    // forgotten, and its bundle arrives in the background.
    RunFor(1);
    EXPECT_EQ(Core::SceneController::CurrentSceneName(), "Lobby");

    Open();
    ExpectTheScene();
    EXPECT_THAT(Asked(), ElementsAre("", From(2 * kFragment)));
}

TEST_P(AwaitedDownload, WithOneFlippedByteInTheCacheIsFetchedAgainAndOpens) {
    std::string bytes = Engine::ReadFile(Published);
    // One bit changes and the size stays, so a comparison of sizes would not notice the damage.
    bytes[bytes.size() / 2] ^= 1;
    Write(Cached, bytes);
    RestartGame();

    Open();
    ExpectTheScene();
    // The one request carries no range, so the damaged file is dropped whole and not continued.
    EXPECT_THAT(Asked(), ElementsAre("")) << "fetched once";
    EXPECT_EQ(Log.Count("Load from disk"), 1) << "the damaged file is never opened";
}

/// The fixture scene's tree of bundles, in which the server is made to list and serve a damaged bundle.
class CdnCopy {
public:
    // Without the recursive option, copying a directory would leave out its subdirectories.
    CdnCopy() { copy(BuiltFixturesDir() / "cdn", dir_.Path(), std::filesystem::copy_options::recursive); }

    const std::filesystem::path& Path() const { return dir_.Path(); }

    /// Serves these bytes for the scene's bundle, listed under the CRC of `listed`, or else under their own.
    void Publish(const std::filesystem::path& relativeFile, const std::string& bytes,
                 const std::optional<std::string>& listed = {}) const {
        // The path given starts with "cdn", while this copy's root is that folder itself, so the
        // first part is taken off.
        const std::filesystem::path file = Path() / relativeFile.lexically_relative("cdn");
        remove(file);
        std::ofstream(file, std::ios::binary) << bytes;
        std::istringstream stream(listed.value_or(bytes));
        const std::string crc = Core::CRC32::GetCrc32String(stream);
        // An ordered document keeps the keys in the order of the file, so the new list differs
        // from the old one in the CRC alone.
        auto list = nlohmann::ordered_json::parse(Engine::ReadFile(Path() / "bundles.json"));
        for (auto& bundle : list) {
            if (bundle["Name"] == kFixtureScene) bundle["Crc"] = crc;
        }
        Engine::ReplaceFile(Path() / "bundles.json", list.dump(2));
    }

private:
    TempDirectory dir_;
};

/// The bytes of a bundle whose central record of `bundle.json` says something else, at `offset` within the record.
std::string WithCentralRecordPatched(std::string bytes, size_t offset, std::string_view patch) {
    // The signature of a record in a ZIP's central directory. The same four bytes can turn up
    // inside packed data, so a hit counts only if the entry's name follows 46 bytes after it.
    const std::string record = std::string("PK\x01\x02", 4);
    for (size_t at = bytes.find(record); at != std::string::npos; at = bytes.find(record, at + 1)) {
        // The patch replaces as many bytes as it has, so nothing behind it moves and the offsets
        // stored in the archive stay right.
        if (bytes.compare(at + 46, 11, "bundle.json") == 0) return bytes.replace(at + offset, patch.size(), patch);
    }
    throw std::runtime_error("no bundle.json in the bundle");
}

struct Damage {
    const char* Name;
    std::string (*Apply)(std::string bytes);
    bool IsListedWithItsOwnCrc = true;  // else the server lists the CRC of the sound bundle

    // GoogleTest finds this function by its name and prints the case with it, in place of the raw
    // bytes of the struct.
    friend void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.Name; }
};

/// A bundle that is damaged on the server. Listed with the CRC of its damaged bytes, it downloads and checks well, but
/// never opens; listed with the CRC of the sound bundle, it never passes its check.
class DamagedBundle : public testing::WithParamInterface<Damage>, public CdnCopy, public BundleFixture {
protected:
    // CdnCopy stands before BundleFixture in the list of bases, so the tree has been copied by the
    // time its path is handed to the server. Published points to the built tree, which keeps the
    // sound bytes at hand.
    DamagedBundle() : BundleFixture(kFixtureScene, CdnCopy::Path()) {
        const std::string sound = Engine::ReadFile(Published);
        Publish(BundleFixture::Path, GetParam().Apply(sound),
                GetParam().IsListedWithItsOwnCrc ? std::nullopt : std::optional(sound));
    }

    void SetUp() override {
        Log.ExpectError("Asset '" + Id + "' not loaded to memory, nor once fetched again: " +
                        (GetParam().IsListedWithItsOwnCrc ? "its file does not open" : "Cache corrupted"));
        BundleFixture::SetUp();
        // Even the bundle with the wrong CRC gets as far as Downloaded here, so the damage comes
        // to light when the scene is opened. With the requests forgotten after that, Asked()
        // counts the second fetch alone.
        StartAndDownload();
        Server.ForgetRequests();
    }
};

// Three cases damage the archive and list it with its own CRC, so the failure comes at opening.
// "HugeDeclaredSize" patches the uncompressed size, at offset 24 of the record: the bytes f0 ff ff
// 7f, lowest first, are 0x7ffffff0 or 2147483632, close to 2 GiB for a small manifest.
INSTANTIATE_TEST_SUITE_P(
    , DamagedBundle,
    testing::Values(Damage{"Truncated", [](std::string bytes) { return bytes.substr(0, bytes.size() / 2); }},
                    Damage{"ManifestUnreadable",
                           [](std::string bytes) {
                               // The first brace after the manifest's name is the one that opens
                               // its JSON; this relies on the entry being stored without
                               // compression.
                               const size_t manifest = bytes.find("{", bytes.find("bundle.json"));
                               return bytes.replace(manifest, 1, "<");
                           }},
                    Damage{"HugeDeclaredSize",
                           [](std::string bytes) { return WithCentralRecordPatched(bytes, 24, "\xf0\xff\xff\x7f"); }},
                    Damage{"FlippedByte",
                           [](std::string bytes) {
                               bytes[bytes.size() / 2] ^= 1;
                               return bytes;
                           },
                           false}),
    [](const auto& info) { return info.param.Name; });

TEST_P(DamagedBundle, IsFetchedOnceMoreThenNamedAsNotLoadedAndTheLobbyComesBack) {
    Open();
    ASSERT_TRUE(WaitUntil([] { return Core::PopupManager::HasPopup<View::DisconnectPopup>("NotLoadedPopup"); }));
    RunFor(1);
    Screenshot("not-loaded");
    EXPECT_FALSE(IsDisconnected()) << "no word of a lost signal";
    EXPECT_EQ(Asked().size(), 1u) << "fetched once more";
    EXPECT_FALSE(exists(Cached)) << "a damaged file is not kept";

    // The sound bundle and its CRC are in place before the server starts again and before the tap
    // on "Reload", so the next visit finds both.
    Publish(BundleFixture::Path, Engine::ReadFile(Published));
    Server.Stop();
    Server.Start();
    Tap("Reload");
    RunToLobby();
    Open();
    ExpectTheScene();
}

/// The bytes of a bundle whose picture `name` is no picture, while the archive stays sound: the entry keeps its size,
/// and its CRC in the archive is made to match.
std::string WithPictureSpoilt(std::string bytes, std::string_view name) {
    // ZIP fields are stored lowest byte first. The casts to uint8_t are needed because char may be
    // signed: a byte of 0x96 would otherwise fill the upper bits with ones.
    const auto readU16 = [&](size_t at) { return uint16_t(uint8_t(bytes[at]) | uint8_t(bytes[at + 1]) << 8); };
    const auto readU32 = [&](size_t at) { return uint32_t(readU16(at)) | uint32_t(readU16(at + 2)) << 16; };
    const auto writeU32 = [&](size_t at, uint32_t value) {
        for (int byte = 0; byte < 4; ++byte) bytes[at + byte] = char(value >> (8 * byte) & 0xff);
    };
    // Finds the record by its signature and the entry's name, which stands 30 bytes into a local
    // header and 46 into a central record.
    const auto findRecord = [&](std::string_view signature, size_t nameAt) {
        for (size_t at = bytes.find(signature); at != std::string::npos; at = bytes.find(signature, at + 1)) {
            if (bytes.compare(at + nameAt, name.size(), name) == 0) return at;
        }
        throw std::runtime_error("no such picture in the bundle");
    };
    const size_t local = findRecord(std::string_view("PK\x03\x04", 4), 30);
    // The data follow the fixed 30 bytes, the name and an extra field, whose lengths stand at 26
    // and 28. For "sprites/noise.png", 17 bytes long, and no extra field they begin 47 bytes after
    // the header's start.
    const size_t data = local + 30 + readU16(local + 26) + readU16(local + 28);
    const size_t size = readU32(local + 18);
    for (size_t at = data; at < data + size; at += 4096) bytes[at] = 'x';  // no longer a PNG, from its signature on
    std::istringstream entry(bytes.substr(data, size));
    // ZIP takes this CRC over the unpacked data, so computing it from the bytes in the archive
    // works for an entry stored without compression.
    const uint32_t crc = Core::CRC32::GetCrc32(entry);
    writeU32(local + 14, crc);
    // The CRC is written down twice, in the local header and in the central record, and a reader
    // may check either, so both are changed.
    writeU32(findRecord(std::string_view("PK\x01\x02", 4), 46) + 16, crc);
    return bytes;
}

/// A bundle that opens, but one of whose pictures cannot be decoded.
class SpoiltPicture : public CdnCopy, public BundleFixture {
protected:
    SpoiltPicture() : BundleFixture(kFixtureScene, CdnCopy::Path()) {
        // Listed under the CRC of the spoilt bytes, so the bundle passes its check and the picture
        // is the first thing to fail.
        Publish(BundleFixture::Path, WithPictureSpoilt(Engine::ReadFile(Published), "sprites/noise.png"));
    }
};

TEST_F(SpoiltPicture, IsReportedOnceHoweverOftenItIsDrawn) {
    Log.ExpectError("Preparing a picture");
    StartAndDownload();
    Open();
    ASSERT_TRUE(WaitForScene(Scene));
    RunFor(2);
    // Draws five more frames after two seconds of play. A picture that was tried again for each
    // frame would add a line to the log each time.
    for (int frame = 0; frame < 5; ++frame) Engine::Service<Engine::Window>().Capture();
    EXPECT_EQ(Log.Count("Preparing a picture"), 1);
    EXPECT_FALSE(IsDisconnected());
}

/// The real machine and its wheel, on a first installation.
class SecondMachine : public SlotFixture {
protected:
    void SetUp() override {
        // Has to be set before GameFixture's SetUp runs, so that the installation starts without
        // bundles.
        StartsWithBundles = false;
        GameFixture::SetUp();
    }

    void WinTheWheel() {
        // The balance before the spin, against which the wheel's pay is measured afterwards.
        Ledger = Coins();
        OpenSlot("2_Service");
        ASSERT_TRUE(WaitForRest());
        // The forced rows hold three 101 symbols, on the fifth, first and third reels, and the
        // spin leads to the wheel's scene.
        ForceReels({Rows({{1, 4, 2, 5, 101}, {101, 5, 3, 6, 4}, {3, 6, 101, 4, 2}})});
        TapSpin();
        ASSERT_TRUE(WaitForScene("BG_2_Service"));
    }

    /// Once the wheel's bundle has been downloaded in the background, one byte of its cached file is flipped.
    void DamageTheCachedWheel() {
        Core::AssetBundlesManager& registry = *Core::Game().AssetBundles;
        // The flip has to wait for the finished download, for until then there is no complete file
        // to damage.
        ASSERT_TRUE(WaitUntil([&] { return registry.GetState("res://BG_2_Service") == AssetState::Downloaded; }, 60));
        const std::filesystem::path cached = registry.GetAssetFileById("res://BG_2_Service");
        std::string bytes = Engine::ReadFile(cached);
        bytes[bytes.size() / 2] ^= 1;
        std::ofstream(cached, std::ios::binary) << bytes;
    }

    void PlayTheWheelAndReturn() {
        const auto wheel = Engine::FindInScene<SlotsEngine::WheelBonusGameController>();
        ASSERT_TRUE(WaitUntil(
            [&] {
                // Taps whichever of the two can be tapped, over and over, until the wheel is gone
                // with its scene and the handle turns false.
                if (wheel) (CanTap(wheel->ClickableLayer) ? wheel->ClickableLayer : wheel->RedBTN)->SimulateClick();
                return !wheel;
            },
            600));
        WaitForSlot("2_Service");
        ASSERT_TRUE(WaitForRest());
        // The lines' win is added to the ledger first, so that it cannot pass for the wheel's:
        // what is left over must be above zero.
        EXPECT_GT(Coins(), Ledger + TakeLandedWin());
    }

    /// Of the Service station's bundles; the other machines' follow in the background.
    std::vector<std::string> Downloads() const {
        std::vector<std::string> files;
        for (const auto& request : Server.Requests("cdn/*")) {
            const std::string file = std::filesystem::path(request.Path).stem();
            if (file.ends_with("2_Service")) files.push_back(file);
        }
        return files;
    }
};

TEST_F(SecondMachine, IsPlayedFromBundlesAndAfterARestartFromTheCacheAlone) {
    RunToLobby();
    WinTheWheel();
    PlayTheWheelAndReturn();
    const std::vector<std::string> downloads = Downloads();
    ASSERT_GE(downloads.size(), 2u);
    EXPECT_THAT(std::span(downloads).first(2), ElementsAre("Slot_2_Service", "BG_2_Service"));
    // The other machines' bundles follow in the background, each once.
    EXPECT_EQ(std::set(downloads.begin(), downloads.end()).size(), downloads.size());
    // The machine is opened again after its wheel: the scene that is left lets its bundle go.
    EXPECT_EQ(Log.Count("Load from disk"), 3);

    // Requests of the first run are dropped, so an empty list at the end means that both scenes
    // came from the cache.
    Server.ForgetRequests();
    RestartGame();
    WinTheWheel();
    PlayTheWheelAndReturn();
    EXPECT_THAT(Downloads(), IsEmpty());
}

using LeftMachine = SlotFixture;

TEST_F(LeftMachine, StaysOpenThroughTheLobbyAndClosesWithItsPicturesWhenAnotherMachineIsThere) {
    const auto openBundles = &Core::AssetBundlesManager::GetAllLoadedAssetBundles;
    RunToLobby();
    OpenSlot("2_Service");
    ASSERT_TRUE(WaitForRest());
    // A weak pointer, because a shared one would itself keep the picture alive and expired() would
    // stay false. The sprite is a temporary and lets go at the end of the statement.
    const std::weak_ptr<const Engine::Image> hall = Engine::Resources::Load<Engine::Sprite>("service/hall")->Image;

    LeaveSlot();
    EXPECT_THAT(openBundles(), Contains("Slot_2_Service"));
    EXPECT_FALSE(hall.expired());

    // Leaving for the lobby kept the bundle open. It is the arrival of another machine that closes
    // it, and its picture has to go with it.
    OpenSlot("4_Mars");
    ASSERT_TRUE(WaitForRest());
    EXPECT_THAT(openBundles(), Not(Contains("Slot_2_Service")));
    EXPECT_TRUE(hall.expired());

    LeaveSlot();
    // The log keeps the earlier openings, so the new one is counted as a difference.
    const int openings = Log.Count("Load from disk res://Slot_2_Service");
    OpenSlot("2_Service");
    EXPECT_EQ(Log.Count("Load from disk res://Slot_2_Service"), openings + 1) << "from the cache";
    ASSERT_TRUE(WaitForRest());
    Ledger = Coins();
    // A full spin shows that the machine still works after its bundle was closed and opened again.
    Play({Rows({{1, 4, 2, 5, 3}, {2, 5, 3, 6, 1}, {3, 6, 1, 4, 2}})});
}

TEST_F(SecondMachine, AWonWheelWhoseCachedFileIsDamagedIsFetchedAgainAndPaid) {
    RunToLobby();
    // A failed ASSERT inside a helper leaves just the helper. This wrapper makes it end the test
    // too.
    ASSERT_NO_FATAL_FAILURE(DamageTheCachedWheel());
    Server.ForgetRequests();

    WinTheWheel();
    PlayTheWheelAndReturn();
    // The machine's own bundle was sound in the cache, so the wheel's is the only one fetched.
    EXPECT_THAT(Downloads(), ElementsAre("BG_2_Service"));
}

TEST_F(SecondMachine, AWonWheelWhoseBundleCannotBeLoadedIsPaidFromItsDrawsAtTheNextVisit) {
    Log.ExpectError("Asset 'res://BG_2_Service' not loaded to memory, nor once fetched again");
    RunToLobby();
    ASSERT_NO_FATAL_FAILURE(DamageTheCachedWheel());
    const auto content = Engine::BuiltContentDir();
    // Set after the background download is over. The cached file is already damaged, and now the
    // file fetched in its place is garbled as well, so the wheel cannot open.
    Server.On(BuiltBundles(content).at("BG_2_Service").lexically_relative(content)).Garble();

    Ledger = Coins();
    OpenSlot("2_Service");
    ASSERT_TRUE(WaitForRest());
    ForceReels({Rows({{1, 4, 2, 5, 101}, {101, 5, 3, 6, 4}, {3, 6, 101, 4, 2}})});
    // Read while the machine is open, for use after it has been left.
    const int64_t totalBet = SlotsEngine::SlotMainData::Instance()->TotalBet();
    TapSpin();
    ASSERT_TRUE(WaitUntil([] { return Core::PopupManager::HasPopup<View::DisconnectPopup>("NotLoadedPopup"); }, 60));
    Tap("Reload");
    RunToLobby();
    const int64_t lines = TakeLandedWin();
    // The balance holds the lines' win and nothing of the wheel, so the later payment can be told
    // apart from it.
    EXPECT_EQ(Coins(), Ledger + lines);

    // The wheel stays owed on the record, and the machine's next visit pays it from its draws: its sectors pay 2 total
    // bets or more.
    Server.Heal();
    OpenSlot("2_Service");
    // With a total bet of 100, for example, the balance has to rise by 200 or more above the
    // lines' win.
    EXPECT_GE(Coins(), Ledger + lines + 2 * totalBet) << "the wheel's win is paid from its draws";
    Step(3);
    EXPECT_EQ(StoredCoins(), Coins());

    const int64_t paid = Coins();
    // The balance must come back from the record, and another visit must not pay the same wheel
    // again.
    RestartGame();
    EXPECT_EQ(Coins(), paid);
    OpenSlot("2_Service");
    ASSERT_TRUE(WaitForRest());
    EXPECT_EQ(Coins(), paid) << "the wheel is paid once";
}

TEST_F(SecondMachine, AWonWheelIsFetchedAlthoughItsFirstDownloadFailed) {
    Log.ExpectError("Fail load asset res://BG_2_Service");
    const auto content = Engine::BuiltContentDir();
    // Three refusals use up the attempts of the background download, so the request made for the
    // won wheel is the first to get through.
    Server.On(BuiltBundles(content).at("BG_2_Service").lexically_relative(content), 3).Refuse();
    RunToLobby();
    RunFor(5);
    ASSERT_EQ(Core::Game().AssetBundles->GetState("res://BG_2_Service"), AssetState::Missing);

    WinTheWheel();
    PlayTheWheelAndReturn();
}

/// A web server that knows nothing of the game, serving a folder on loopback.
class StaticWebServer {
public:
    explicit StaticWebServer(const std::filesystem::path& root) {
        const std::string address = fmt::format("127.0.0.1:{}", ntohs(address_.sin_port));
        // The descriptor closes by itself when busybox starts, while the copy that dup2 puts on
        // stderr does not inherit that flag and stays open for the log.
        const int log = open(logFile_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
        process_ = fork();
        if (process_ == 0) {
            // Has the kernel end the child when its parent dies, for a crash of the tests would
            // skip the destructor.
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            dup2(log, STDERR_FILENO);
            // The flag -f keeps the server in the foreground, so the process id from fork stays
            // the one to kill.
            execlp("busybox", "busybox", "httpd", "-f", "-vv", "-p", address.c_str(), "-h", root.c_str(), nullptr);
            // Reached if busybox could not be started. Unlike exit, _exit does not run the exit
            // handlers that the child shares with the test process.
            _exit(EXIT_FAILURE);
        }
        close(log);
    }

    ~StaticWebServer() {
        // After a failed fork the id is -1, and kill with -1 would signal every process that this
        // one may reach.
        if (process_ <= 0) return;
        kill(process_, SIGKILL);
        // Collects the ended child, which would otherwise stay behind as a zombie.
        waitpid(process_, nullptr, 0);
    }

    bool AwaitListening() const {
        // Waits 500 times 20 ms, about ten seconds, before it gives up. Each try takes a new
        // socket, since one whose connect has failed cannot be relied on for another.
        for (int tries = 0; tries < 500; ++tries) {
            const int probe = socket(AF_INET, SOCK_STREAM, 0);
            const bool connected = connect(probe, reinterpret_cast<const sockaddr*>(&address_), sizeof address_) == 0;
            close(probe);
            if (connected) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    }

    std::string Url() const { return fmt::format("http://127.0.0.1:{}/", ntohs(address_.sin_port)); }
    std::string Log() const { return Engine::ReadFile(logFile_); }

private:
    static sockaddr_in FreeAddress() {
        // The port is left at 0, so bind lets the kernel choose a free one. getsockname reads it
        // back, and closing the probe makes it available to the server.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        const int probe = socket(AF_INET, SOCK_STREAM, 0);
        EXPECT_EQ(bind(probe, reinterpret_cast<sockaddr*>(&address), size), 0);
        getsockname(probe, reinterpret_cast<sockaddr*>(&address), &size);
        close(probe);
        return address;
    }

    // The order of these members matters: the log's path is built from the directory, and the
    // address must be known before the constructor's body starts the server.
    TempDirectory directory_;
    std::filesystem::path logFile_ = directory_.Path() / "log";
    sockaddr_in address_ = FreeAddress();
    pid_t process_ = -1;
};

class ShippedBundle : public BundleFixture {
protected:
    ShippedBundle() : BundleFixture("Slot_2_Service") {}
};

TEST_F(ShippedBundle, IsDownloadedAndResumedFromAStaticWebServer) {
    Log.ExpectError("Fail load asset");
    // The rule has no count, so all three attempts are cut, each after 100000 bytes, which leaves
    // 300000 in the partial file.
    Server.On(Path).CutAfter(100'000);
    Server.On("cdn/*").Refuse();
    RunToLobby();
    RunFor(5);
    ASSERT_EQ(file_size(Partial), 300'000);

    const StaticWebServer web(Engine::BuiltContentDir() / "cdn");
    ASSERT_TRUE(web.AwaitListening()) << web.Log();
    // The address is copied into the rule, and the restart below logs in again and so learns the
    // new server from the answer.
    Server.On("api/login").Rewrite([url = web.Url()](auto& login) { login["Settings"]["Urls"]["Cdn"] = url; });
    Server.ForgetRequests();
    RestartGame();
    Open();
    ExpectTheScene();

    ASSERT_TRUE(WaitUntil([] { return Registry().GetState("res://BG_2_Service") == AssetState::Downloaded; }));
    EXPECT_TRUE(Engine::ReadFile(Registry().GetAssetFileById("res://BG_2_Service")) ==
                Engine::ReadFile(BuiltBundles(Engine::BuiltContentDir()).at("BG_2_Service")));
    // 206 is the answer to a request for a range and belongs to the resumed bundle; 200 is the
    // answer to a request for a whole file.
    EXPECT_THAT(web.Log(), testing::AllOf(HasSubstr("response:206"), HasSubstr("response:200")));
    EXPECT_THAT(Server.Requests("cdn/*"), IsEmpty());
}

}  // namespace
}  // namespace Testing
