/*
 * Checks the services that tie the engine to the machine: the data directory and its lock,
 * whole-file replacement, preferences, background jobs and the opening of links. The tests drive a
 * running engine through the fixture, stepping, pausing, stopping or restarting it, and then look
 * at the disk or at what the callbacks recorded. What is on the disk is read through a second
 * `Preferences` object on the same file, so values that the running service holds only in memory
 * do not count.
 */
#include <atomic>
#include <csignal>

#include <gmock/gmock.h>
#include <sys/resource.h>

#include "engine/device/DataDirectory.h"
#include "engine/device/Files.h"
#include "engine/device/Jobs.h"
#include "engine/device/Preferences.h"
#include "engine/device/UrlOpener.h"
#include "support/engine/EngineFixture.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

class Device : public Testing::EngineFixture {
protected:
    static Preferences& Prefs() { return Service<Preferences>(); }
    fs::path PrefsFile() const { return DataDir.Path() / "preferences.json"; }
    /// What the next run would find if this one were killed now.
    int IntOnDisk(std::string_view key) const { return Preferences(PrefsFile()).GetInt(key); }
};

/// While it lives, no file of the process can grow past a few bytes.
class FullDisk {
public:
    // Only the soft limit is lowered. The hard limit keeps its value, because a process without
    // privileges could not raise it again afterwards.
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &limit_);
        const rlimit small{.rlim_cur = 4, .rlim_max = limit_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &small);
    }
    // The limit goes back up before the old signal handling returns, so no write can meet the
    // small limit while the signal would end the process.
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &limit_);
        std::signal(SIGXFSZ, handler_);
    }

private:
    // Initialised before the constructor's body lowers the limit. With SIGXFSZ ignored, a write
    // beyond the limit fails with an error; by default the signal would kill the test program.
    sighandler_t handler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit_{};
};

TEST_F(Device, ASecondInstanceIsRefusedUntilTheFirstHasEnded) {
    // Both directories are opened by the same process, so the lock has to refuse a second holder
    // even there.
    EXPECT_THROW(DataDirectory second(DataDir.Path()), DataDirectoryInUse);
    StopEngine();
    EXPECT_NO_THROW(DataDirectory second(DataDir.Path()));
}

TEST_F(Device, AFileIsReplacedWholeOrNotAtAll) {
    const Testing::TempDirectory folder;
    const fs::path file = folder.Path() / "save";
    ReplaceFile(file, "a longer first version");
    ReplaceFile(file, "second", Durability::OnDisk);

    // The temporary on the left of the comma lives until the whole expression ends, so the limit
    // holds during the replacement and is lifted as the exception leaves it. The text has 22 bytes
    // and the limit is 4.
    EXPECT_THROW((FullDisk(), ReplaceFile(file, "the third does not fit")), fs::filesystem_error);

    EXPECT_EQ(ReadFile(file), "second");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), {}), 1) << "a draft was left behind";
}

TEST_F(Device, AStartClearsAwayTheDraftsOfAKilledRunButNotThoseOfALiveOne) {
    const fs::path draft = DataDir.Path() / "files" / ".draft-4711";
    const fs::path save = DataDir.Path() / "files" / "save";
    fs::create_directories(draft.parent_path());
    for (const fs::path& file : {draft, save}) ReplaceFile(file, "half of it");

    // The refused start must leave the draft alone, since the running engine might still be
    // writing it. Only a start that gets the directory may clear it.
    EXPECT_THROW(DataDirectory second(DataDir.Path()), DataDirectoryInUse);
    EXPECT_TRUE(fs::exists(draft));
    RestartEngine();
    EXPECT_FALSE(fs::exists(draft));
    EXPECT_TRUE(fs::exists(save));
}

TEST_F(Device, PreferencesKeepTheirKeysAndTypesOverARestart) {
    const std::string oddKey = "res://Slot \"2\"\n=é";
    Prefs().SetInt(oddKey, -2'000'000'000);
    Prefs().SetFloat("whole", 1);
    Prefs().SetFloat("share", 0.1f);
    // JSON has no way to write NaN, so after the restart the key yields the default passed in,
    // here 3.
    Prefs().SetFloat("broken", NAN);
    Prefs().SetString("UID", "42");
    Prefs().SetString("gone", "soon");
    Prefs().DeleteKey("gone");

    RestartEngine();

    EXPECT_EQ(Prefs().GetInt(oddKey), -2'000'000'000);
    EXPECT_EQ(Prefs().GetFloat("whole"), 1);
    EXPECT_EQ(Prefs().GetFloat("share"), 0.1f);
    EXPECT_EQ(Prefs().GetFloat("broken", 3), 3);
    EXPECT_EQ(Prefs().GetString("UID"), "42");
    // The text "42" is not converted to a number: asking for the wrong type gives the default.
    EXPECT_EQ(Prefs().GetInt("UID", 7), 7);
    EXPECT_FALSE(Prefs().HasKey("gone"));
}

TEST_F(Device, PreferencesReachTheDiskSoonAfterAChangeAndAtAPause) {
    Prefs().SetInt("level", 1);
    RunFor(1.1);
    EXPECT_EQ(IntOnDisk("level"), 1);

    Prefs().SetInt("level", 2);
    Runtime().SetPaused(true);
    EXPECT_EQ(IntOnDisk("level"), 2);
}

TEST_F(Device, APauseDuringTheTimedWriteOfThePreferencesLeavesTheNewestOnTheDisk) {
    // The worker's write and the pause's race for the file only now and then, so the race is run often.
    for (int level = 1; level < 40; level += 2) {
        // Frames no longer wait for workers, so the timed write can still be running when the
        // pause comes.
        Runtime().SetWaitsForWork(false);
        Prefs().SetInt("level", level);
        RunFor(1.05);  // the timed write is under way on a worker, and the pause overtakes it
        Prefs().SetInt("level", level + 1);
        Runtime().SetPaused(true);
        ASSERT_EQ(IntOnDisk("level"), level + 1);

        Runtime().SetPaused(false);
        // Waiting again lets a late worker finish. In the first round the worker writes 1 and the
        // pause writes 2; if the worker's write landed last, the file would fall back to 1.
        Runtime().SetWaitsForWork(true);
        RunFor(0.1);
        ASSERT_EQ(IntOnDisk("level"), level + 1);
    }
}

TEST_F(Device, AFailedSaveOfThePreferencesIsMadeUpFor) {
    Log.ExpectError("Saving the preferences");
    Prefs().SetInt("level", 1);
    FullDisk(), Prefs().Save();

    // Nothing has changed since the failed attempt, so this saves only if the failure left the
    // preferences marked as unsaved.
    Prefs().Save();
    EXPECT_EQ(IntOnDisk("level"), 1);
}

TEST_F(Device, EveryUnreadablePreferencesFileIsKept) {
    Log.ExpectError("unreadable");
    int number = 0;
    for (const std::string damaged : {R"({"UID": "42)", "", "[1]", R"({"UID": {}})"}) {
        ReplaceFile(PrefsFile(), damaged);
        // The temporary sets the damaged file aside under the next free number and has written its
        // own value by the end of the statement. The first round leaves `.unreadable-1`, the
        // fourth `.unreadable-4`.
        Preferences(PrefsFile()).SetInt("fresh", ++number);

        EXPECT_EQ(ReadFile(fmt::format("{}.unreadable-{}", PrefsFile().string(), number)), damaged);
        EXPECT_EQ(IntOnDisk("fresh"), number);
    }
}

TEST_F(Device, AValueCanBeSalvagedAsTextFromAFileThatDidNotKeepItWell) {
    Log.AllowError("unreadable");
    // A number keeps its spelling, even with 24 digits, while escapes in a text are decoded. The
    // last of two equal keys wins, and a key's name inside another text or as part of a longer key
    // does not count. An object or a text cut off before its closing quote gives nothing.
    const std::pair<std::string, std::optional<std::string>> files[] = {
        {R"({"UID": 123456789012345678901234, "Music": 1})", "123456789012345678901234"},
        {R"({"UID": -1.5e3})", "-1.5e3"},
        {R"({"Music": 1, "UID": "ab\"c", "SFX": 0.)", "ab\"c"},
        {R"({"UID": "old", "UID": "new"})", "new"},
        {R"({"Note": "\"UID\": \"evil\"", "UID" : "good"})", "good"},
        {R"({"XUID": "x", "UID": {}, "UID2": "y"})", std::nullopt},
        {R"({"UID": "unfinished)", std::nullopt},
    };
    for (const auto& [text, salvaged] : files) {
        ReplaceFile(PrefsFile(), text);
        EXPECT_EQ(Preferences(PrefsFile()).Salvage("UID"), salvaged) << text;
    }
    EXPECT_EQ(Preferences(PrefsFile()).Salvage("UID"), std::nullopt) << "a fresh file";
}

TEST_F(Device, JobsRunOffTheMainThreadAndCompleteOnItInOrderEvenAfterAFault) {
    Log.ExpectError("no luck");
    const auto mainThread = std::this_thread::get_id();
    std::thread::id worker;
    std::vector<std::string> completed;
    const auto note = [&](std::string name) {
        // The name is replaced by "astray" when the completion runs on another thread, so one
        // comparison checks both order and thread.
        return Unowned([&, name] { completed.push_back(std::this_thread::get_id() == mainThread ? name : "astray"); });
    };
    const auto slowWork = [&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        worker = std::this_thread::get_id();
    };
    Service<Jobs>().Run(slowWork, note("slow"));
    Service<Jobs>().Run([] { throw std::runtime_error("no luck"); }, note("faulty"));
    EXPECT_TRUE(completed.empty());

    Step();

    EXPECT_THAT(completed, ElementsAre("slow", "faulty"));
    EXPECT_NE(worker, mainThread);
}

TEST_F(Device, TheEndOfARunFinishesQueuedJobsWithoutReportingThem) {
    std::atomic<int> worked = 0;
    // The counter is atomic because the work runs off the main thread. A completion that is called
    // at all fails the test.
    for (int i = 0; i < 20; ++i) Service<Jobs>().Run([&] { ++worked; }, [] { ADD_FAILURE(); });
    StopEngine();
    EXPECT_EQ(worked, 20);
}

TEST_F(Device, OnlyWebAndMailLinksAreOpened) {
    // The scheme is matched whatever its case, but a leading space or a line break inside refuses
    // the whole link, and so does anything that would read as a command-line option.
    for (const char* url : {"HTTPS://example.org/a?b=1&c", "file:///etc/passwd", "--help", "", "javascript:run()",
                            " http://example.org", "http://example.org/\nmore", "mailto:help@example.org"}) {
        Service<UrlOpener>().Open(url);
    }
    EXPECT_THAT(Service<UrlOpener>().Recorded(), ElementsAre("HTTPS://example.org/a?b=1&c", "mailto:help@example.org"));
}

}  // namespace
}  // namespace Engine
