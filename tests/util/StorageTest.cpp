/*
 * Follows stored data from plain file calls up to player files and JSON data files. FileSystemApi
 * hands its calls to a back end that a test can exchange, which is how a full disk or a missing
 * one is played. Player files are serialized records, some with one earlier generation beside
 * them, and may be written behind the game. Data files hold a tree in binary form with an
 * identical backup that repairs them. The fixture's helpers go to the disk directly, so they first
 * wait for outstanding writes.
 */
#include <gmock/gmock.h>

#include "support/engine/EngineFixture.h"
#include "util/files/BaseFileSystemManager.h"
#include "util/files/CoreFileUtils.h"
#include "util/files/FileSystemHelper.h"
#include "util/files/NoFileSystemManager.h"
#include "util/files/PlayerFiles.h"
#include "util/json/JSONUtils.h"

namespace Core {
namespace {

using namespace std::string_literals;
using Files = FileSystemApi;
using Vornix::JSON::Parse;

// The UTF-8 byte order mark that written text files begin with.
const std::string kMark = "\xEF\xBB\xBF";

struct Note {
    std::string Text;
};
// The serializer finds the field and its name through this description.
BOOST_DESCRIBE_STRUCT(Note, (), (Text))

class FullDisk final : public BaseFileSystemManager {
public:
    using BaseFileSystemManager::BaseFileSystemManager;
    // Fails for bytes only; text and all other calls work as in the base class.
    void WriteAllBytes(const std::string&, std::string_view) override { throw std::runtime_error("the disk is full"); }
};

class WatchedDisk final : public BaseFileSystemManager {
public:
    using BaseFileSystemManager::BaseFileSystemManager;
    // Notes how firmly the text was to be stored and then drops it, so no file appears.
    void WriteAllText(const std::string&, std::string_view, Durability durability) override {
        Writes.push_back(durability);
    }

    std::vector<Durability> Writes;
};

class Storage : public Testing::EngineFixture {
protected:
    // The main path already ends in a separator, so the name can simply be added.
    static std::string Path(const std::string& name) { return Files::GetMainPath() + name; }
    // What is looked at directly waits for the player files that are written behind the game, as they do themselves.
    static std::string Bytes(const std::string& name) {
        PlayerFiles::Detail::WaitForWritesBehind();
        return Engine::ReadFile(Path(name));
    }
    static void Put(const std::string& name, std::string_view bytes) {
        // A write still under way could otherwise land on top of these bytes.
        PlayerFiles::Detail::WaitForWritesBehind();
        Engine::ReplaceFile(Path(name), bytes);
    }
    static bool Exists(const std::string& name) {
        PlayerFiles::Detail::WaitForWritesBehind();
        return Files::FileExists(Path(name));
    }
};

TEST_F(Storage, TextFilesCarryAByteOrderMarkThatReadingDrops) {
    Files::WriteAllText(Path("t"), "é");
    Files::AppendAllText(Path("t"), "!");
    // Appending adds no second mark.
    EXPECT_EQ(Engine::ReadFile(DataDir.Path() / "t"), kMark + "é!");

    // The same text as UTF-8 with and without a mark, then as UTF-16 with the low byte first and
    // with the high byte first.
    for (const std::string& bytes : {kMark + "é!", "é!"s, "\xFF\xFE\xE9\0!\0"s, "\xFE\xFF\0\xE9\0!"s}) {
        Put("t", bytes);
        EXPECT_EQ(Files::ReadAllText(Path("t")), "é!");
    }
}

TEST_F(Storage, OpeningForWritingKeepsWhatIsThere) {
    *Files::OpenWrite(Path("f")) << "0123456789";
    *Files::OpenWrite(Path("f")) << "ab";
    // Opening neither empties the file nor moves to its end: "ab" replaced the first two digits,
    // and "yz" needs the seek. Each stream is a temporary that closes with its statement, so the
    // bytes are there for the next one.
    Files::OpenWrite(Path("f"))->seekp(0, std::ios::end) << "yz";
    EXPECT_EQ(Bytes("f"), "ab23456789yz");
}

TEST_F(Storage, FailuresReachTheCaller) {
    Put("a", "1");
    Put("b", "2");
    // Moving onto an existing file is refused and leaves the target as it was.
    EXPECT_ANY_THROW(Files::FileMove(Path("a"), Path("b")));
    EXPECT_EQ(Bytes("b"), "2");
    EXPECT_ANY_THROW(Files::OpenRead(Path("missing")));
    // This device can be opened but has no room, so the error must come out of the write or the
    // closing flush.
    EXPECT_ANY_THROW(*Files::OpenWrite("/dev/full") << "x");
    EXPECT_NO_THROW(Files::FileDelete(Path("missing")));
}

TEST_F(Storage, ListsTheMatchingFilesOfOneDirectory) {
    const std::string cache = JSONUtils::CreatePath("cache/v1");
    // A directory whose name fits the pattern must not be listed, nor the file inside it.
    Files::CreateDirectory(cache + "folder.pack");
    for (const char* name : {"b.pack", "a.pack", "a.tmp", "folder.pack/c.pack"}) Files::WriteAllBytes(cache + name, "");
    EXPECT_THAT(Files::GetFiles(cache, "*.pack"), testing::ElementsAre(cache + "a.pack", cache + "b.pack"));

    // Without the recursive flag a directory that still holds something is not deleted.
    EXPECT_ANY_THROW(Files::DirectoryDelete(cache, false));
    Files::DirectoryDelete(cache, true);
    EXPECT_FALSE(Files::DirectoryExists(cache));
}

TEST(Paths, ABackslashSeparatesOnlyWhereThereIsNoSlash) {
    EXPECT_EQ(Files::GetFileName(R"(a\b\c)"), "c");
    // The slash makes the backslash an ordinary character of the name b\c.
    EXPECT_EQ(Files::GetFilePath(R"(a/b\c)"), "a/");
    EXPECT_EQ(Files::GetFilePath("c"), "");
    EXPECT_EQ(CoreFileUtils::GetFullPathWin("a/b/c"), R"(a\b)");
    // The slash at the end does not count as a level of its own.
    EXPECT_EQ(CoreFileUtils::GetParemtPathWin("a/b/c/"), "a/b");
}

TEST_F(Storage, APlayerFileKeepsOneEarlierGeneration) {
    EXPECT_EQ(PlayerFiles::ReadFromFileBackup<Note>("rd_1"), nullptr);
    // Each save turns the previous file into the backup, so "one" is lost when "three" arrives.
    for (const char* text : {"one", "two", "three"}) PlayerFiles::SaveToFileBackup("rd_1", Note{text});
    EXPECT_EQ(Bytes("rd_1"), kMark + R"({"Text":"three"})");
    EXPECT_EQ(Bytes("rd_1.bk"), kMark + R"({"Text":"two"})");
    EXPECT_EQ(PlayerFiles::ReadFromFileBackup<Note>("rd_1")->Text, "three");

    PlayerFiles::RemoveFiles("rd_1");
    // Both generations must be gone, or "two" would come back from the backup.
    EXPECT_EQ(PlayerFiles::ReadFromFileBackup<Note>("rd_1"), nullptr);
}

TEST_F(Storage, ADamagedPlayerFileNeverReplacesItsBackup) {
    Log.ExpectError("[JSON] Deserialize type");
    Put("rd_1.bk", R"({"Text":"good"})");
    // A file with nothing but the mark, and one cut off in the middle.
    for (const std::string& damaged : {kMark, R"({"Text":"to)"s}) {
        Put("rd_1", damaged);
        EXPECT_EQ(PlayerFiles::ReadFromFileBackup<Note>("rd_1")->Text, "good");
        // The damaged file is overwritten and not kept as the earlier generation, which would push
        // out the last good one.
        PlayerFiles::SaveToFileBackup("rd_1", Note{"new"});
        EXPECT_EQ(Bytes("rd_1.bk"), R"({"Text":"good"})");
    }
}

TEST_F(Storage, AFailedSerialisationTouchesNoFile) {
    Log.ExpectError("[JSON] Serialize type");
    const Note notUtf8{"\xFF"};
    ASSERT_TRUE(PlayerFiles::SaveToFile("pay_1", Note{"owed"}));
    EXPECT_FALSE(PlayerFiles::SaveToFile("pay_1", notUtf8));
    // The record is turned into text before any file is moved, so a failure leaves the old file in
    // place and makes no backup.
    EXPECT_FALSE(PlayerFiles::SaveToFileBackup("pay_1", notUtf8));
    EXPECT_EQ(PlayerFiles::ReadFromFile<Note>("pay_1")->Text, "owed");
    EXPECT_FALSE(Exists("pay_1.bk"));
}

TEST_F(Storage, EveryKeyHasAFileOfItsOwnInsideTheMainPath) {
    // Characters that could leave the directory or end the name are written as % and two hex
    // digits. The % is treated the same way, or "../a" and "..%2Fa" would share one file. A key of
    // dots alone is written out too, since ".." names the parent directory.
    const std::pair<std::string, const char*> cases[] = {{"pay_A.12-34", "pay_A.12-34"},
                                                         {"../a", "..%2Fa"},
                                                         {"..%2Fa", "..%252Fa"},
                                                         {"a\\b\0c"s, "a%5Cb%00c"},
                                                         {"..", "%2E%2E"}};
    for (const auto& [key, file] : cases) {
        PlayerFiles::SaveToFile(key, Note{file});
        EXPECT_TRUE(Exists(file)) << file;
        EXPECT_EQ(PlayerFiles::ReadFromFile<Note>(key)->Text, file);
    }
}

// {a:1} in binary: an object tag, a count of 1 in four bytes, the key with its length, an integer
// tag and the value in four bytes.
const std::string kAIsOne = "\2\1\0\0\0\1a\4\1\0\0\0"s;

TEST_F(Storage, ADataFileAndItsBackupHoldExactlyTheLastTree) {
    JSONUtils::SaveToDataFile(Parse("{a:1, longer:[1,2,3]}"), "n");
    // The second tree is shorter, so bytes left over from the first would show. Unlike a player
    // file's backup, this one holds the same tree as the main file.
    JSONUtils::SaveToDataFile(Parse("{a:1}"), "n");
    EXPECT_EQ(Bytes("n.db"), kAIsOne);
    EXPECT_EQ(Bytes("n_backup"), kAIsOne);

    JSONUtils::RemoveDataFile("n");
    // A backup left behind would bring the tree back.
    EXPECT_FALSE(JSONUtils::LoadFromDataFile("n"));
}

TEST_F(Storage, ADamagedDataFileIsMendedFromItsBackup) {
    Log.ExpectError("Unknown tag: 9");
    Put("n_backup", kAIsOne);
    // A backup alone does not count as a data file.
    EXPECT_FALSE(JSONUtils::DataFileExist("n"));
    // Empty, cut off after 9 of 12 bytes, an unknown tag, and a readable object without members,
    // which also yields to the backup.
    for (const std::string& damaged : {""s, kAIsOne.substr(0, 9), "\x09"s, "\2\0\0\0\0"s}) {
        Put("n.db", damaged);
        EXPECT_EQ(JSONUtils::LoadFromDataFile("n")["a"].AsInt(), 1);
        EXPECT_EQ(Bytes("n.db"), kAIsOne);
    }
}

TEST_F(Storage, ABackupCountsOnlyIfItReadsWithoutError) {
    Log.ExpectError("Unknown tag: 9");
    Put("n.db", "\2");
    for (const std::string& damaged : {kAIsOne.substr(0, 9), "\x09"s}) {
        Put("n_backup", damaged);
        EXPECT_FALSE(JSONUtils::LoadFromDataFile("n"));
        // With no usable backup the load gives nothing and leaves the main file untouched.
        EXPECT_EQ(Bytes("n.db"), "\2");
    }
    // An empty object that reads without error is a valid backup.
    Put("n_backup", "\2\0\0\0\0"s);
    EXPECT_EQ(JSONUtils::LoadFromDataFile("n").ToString(), "{}");
}

TEST_F(Storage, TheTextFormGoesOnlyOnceTheBinaryFormIsSaved) {
    Put("n.json", R"({"a": 1})");
    Engine::Service<FileSystemApi>().SetCurrentManager(std::make_unique<FullDisk>(DataDir.Path()));
    EXPECT_ANY_THROW(JSONUtils::LoadFromDataFile("n"));
    // The binary form could not be written, so the text is still the one copy and has to stay.
    EXPECT_TRUE(Exists("n.json"));

    // Brings back the ordinary back end, so the same load now converts the text, saves file and
    // backup, and removes it.
    RestartEngine();
    EXPECT_EQ(JSONUtils::LoadFromDataFile("n")["a"].AsInt(), 1);
    EXPECT_FALSE(Exists("n.json"));
    EXPECT_EQ(Bytes("n_backup"), kAIsOne);

    // A text that cannot be read must not displace the binary form already there.
    Put("n.json", "torn");
    EXPECT_EQ(JSONUtils::LoadFromDataFile("n")["a"].AsInt(), 1);
    EXPECT_EQ(Bytes("n.db"), kAIsOne);
}

TEST_F(Storage, ADataFileOverridesTheBuiltInResourceOnlyWhenAsked) {
    EXPECT_EQ(JSONUtils::LoadFromResource("test-versions", true)["Slot_Test"]["version"].Value(), "1.0.2");
    JSONUtils::SaveToDataFile(Parse("{a:1}"), "test-versions");
    EXPECT_EQ(JSONUtils::LoadFromResource("test-versions", true)["a"].AsInt(), 1);
    // With false the saved file is passed over, although it exists.
    EXPECT_EQ(JSONUtils::LoadFromResource("test-versions", false)["Slot_Test"]["priority"].AsInt(), 3);
    EXPECT_FALSE(JSONUtils::LoadFromResource("missing", true));
}

TEST_F(Storage, OnlyAPlayerFileWithoutABackupWaitsForTheDisk) {
    auto disk = std::make_unique<WatchedDisk>(DataDir.Path());
    // The move below hands over the pointer but leaves the object where it is, so this reference
    // holds while the back end is in use.
    const auto& writes = disk->Writes;
    Engine::Service<Files>().SetCurrentManager(std::move(disk));

    PlayerFiles::SaveToFile("pay_1", Note{});
    PlayerFiles::SaveToFileBackup("rd_1", Note{});
    EXPECT_FALSE(PlayerFiles::HasFile("rd_1"));  // the watched disk keeps nothing, and this waits for the write
    // Without a backup there is nothing to fall back on, so that save goes through to the disk;
    // the other may stay in the cache.
    EXPECT_THAT(writes, testing::ElementsAre(Durability::OnDisk, Durability::Cached));
}

TEST_F(Storage, PlayerFilesWrittenBehindTheGameAreFoundAtOnceAndLandInOrder) {
    for (int number = 0; number < 50; ++number) PlayerFiles::SaveToFileBackup("rd_1", Note{std::to_string(number)});
    // Reads the newest save at once, even if it has not reached the disk.
    EXPECT_EQ(PlayerFiles::ReadFromFileBackup<Note>("rd_1")->Text, "49");
    EXPECT_EQ(Bytes("rd_1.bk"), kMark + R"({"Text":"48"})");

    PlayerFiles::SaveToFileBackup("rd_2", Note{"last"});
    // A restart must finish the outstanding writes and not drop them.
    RestartEngine();
    EXPECT_EQ(PlayerFiles::ReadFromFileBackup<Note>("rd_2")->Text, "last");
    PlayerFiles::SaveToFileBackup("rd_2", Note{"gone"});
    // The save just before may still be under way, and must not bring the files back after their
    // removal.
    PlayerFiles::RemoveFiles("rd_2");
    EXPECT_FALSE(PlayerFiles::HasFile("rd_2"));
    EXPECT_FALSE(Exists("rd_2.bk"));
}

TEST_F(Storage, ABackEndWithoutFilesForgetsWhatIsWrittenAndSavesNoPlayerFile) {
    auto nothing = std::make_unique<NoFileSystemManager>();
    nothing->SetEnginePath("/nowhere/");
    Engine::Service<Files>().SetCurrentManager(std::move(nothing));

    Files::WriteAllText(Path("t"), "kept?");
    *Files::OpenWrite(Path("t")) << "kept?";
    EXPECT_FALSE(Files::FileExists(Path("t")));
    // Reading a file that was never kept gives empty text and does not throw.
    EXPECT_EQ(Files::ReadAllText(Path("t")), "");
    // True says that the save met no failure, not that the record can be read back.
    EXPECT_TRUE(PlayerFiles::SaveToFile("pay_1", Note{"owed"}));
    EXPECT_EQ(PlayerFiles::ReadFromFile<Note>("pay_1"), nullptr);
    EXPECT_EQ(Files::GetMainPath(), "/nowhere/");
}

TEST_F(Storage, TheHelpersReachTheRealFilesPastTheBackEnd) {
    // This back end refuses to write bytes, so the helper's write succeeds only by going round it.
    Engine::Service<Files>().SetCurrentManager(std::make_unique<FullDisk>(DataDir.Path()));
    DirectoryFileSystemHelper::CreateDirectory(Path("d"));
    FileSystemHelper::WriteAllBytes(Path("d/a"), "1");
    // Given a directory, Delete leaves it and its file alone.
    FileSystemHelper::Delete(Path("d"));
    EXPECT_THAT(DirectoryFileSystemHelper::GetFiles(Path("d")), testing::ElementsAre(Path("d/a")));
}

}  // namespace
}  // namespace Core
