/*
 * Checks what the asset stores, the version service and the CRC verifier really keep on the disk.
 * The game has reached the lobby before a test begins, and files are written to and read from its
 * main path. Tests of saving change one object and then read the file, or build a second object
 * over it, because the first could answer from memory. Writes that are put off fall due as RunFor
 * moves the game on, so the lengths and order of those calls decide what a file holds. Callbacks
 * collect the ids of bundles to delete in a list that the test compares.
 */
#include <fstream>

#include <nlohmann/json.hpp>

#include "assets/AssetCrcVerifier.h"
#include "assets/download/FileAssetManagerDataStorage.h"
#include "assets/download/LocalAssetLoader.h"
#include "assets/framework/BaseAssetLoaderManagerFactory.h"
#include "assets/framework/BaseAssetVersionService.h"
#include "core/GameCore.h"
#include "support/GameFixture.h"
#include "util/files/FileSystemApi.h"
#include "util/json/JSONUtils.h"

namespace Testing {
namespace {

using Core::AssetCrcVerifier;
using testing::ElementsAre;
using testing::IsEmpty;

// The well-known check value of the common CRC-32, as eight upper-case hex digits.
constexpr char kCheckValue[] = "CBF43926";  // of "123456789"

class AssetStores : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        RunToLobby();
    }

    /// The store's file as it is on the disk; null while there is none.
    static nlohmann::json OnDisk(const Core::FileAssetManagerDataStorage& store) {
        // The file is opened anew for each call, so the result shows what has been written so far
        // and not what the store holds in memory.
        std::ifstream file(store.FilePath());
        return file ? nlohmann::json::parse(file) : nlohmann::json();
    }
};

TEST_F(AssetStores, WriteAtOnceAfterAQuietSecondAndOtherwiseTwoSecondsAfterTheLastChange) {
    // Time passes before the first change, so that it counts as coming after a quiet second and is
    // expected in the file at once.
    RunFor(5);
    Core::FileAssetManagerDataStorage store("timed");
    store.SetInt("a", 1);
    EXPECT_EQ(OnDisk(store), nlohmann::json({{"a", 1}}));
    // Counted from the first change, the next ones come at 0.5 s and 0.8 s. The second of them
    // puts the write off to 2.8 s, so the file still holds 1 at 2.7 s and holds 3 at 2.9 s. The
    // value 2 does not reach the disk.
    RunFor(0.5);
    store.SetInt("a", 2);
    EXPECT_EQ(OnDisk(store)["a"], 1);
    RunFor(0.3);
    store.SetInt("a", 3);  // moves the write to 2 s from now
    RunFor(1.9);
    EXPECT_EQ(OnDisk(store)["a"], 1);
    RunFor(0.2);
    EXPECT_EQ(OnDisk(store)["a"], 3);
    // At 4.4 s both the last change and the last write are more than a second old, so this change
    // is written at once again.
    RunFor(1.5);
    store.SetInt("a", 4);
    EXPECT_EQ(OnDisk(store)["a"], 4);
}

TEST_F(AssetStores, KeepWhatWasPendingAcrossARelogin) {
    RunFor(5);
    auto factory = std::make_shared<Core::BaseAssetLoaderManagerFactory>(*Core::Game().HolderSceneObject);
    const auto versions = factory->GetDataStorage("assetVersion");
    versions->SetString("BundleVersion_Moon", "1.3.0.5");
    // This change follows the first with no time between them, so it is still waiting when the
    // relogin comes.
    versions->SetString("BundleVersion_Moon", "1.3.0.6");
    versions->DeleteKey("BundleVersion_Mars");
    Relogin();
    Core::FileAssetManagerDataStorage reread("assetVersion");
    // The default differs from both versions that were set, so a lost file, a lost key and a lost
    // second change would each show here.
    EXPECT_EQ(reread.GetString("BundleVersion_Moon", "1.0.0"), "1.3.0.6");
}

TEST_F(AssetStores, StillWriteWhenTheFactoryHasRefusedAName) {
    RunFor(5);
    auto factory = std::make_shared<Core::BaseAssetLoaderManagerFactory>(*Core::Game().HolderSceneObject);
    const auto versions = factory->GetDataStorage("assetVersion");
    // The refusal falls between getting a good store and saving it. A half-made entry left behind
    // by the throw could upset the save below.
    EXPECT_THROW(factory->GetDataStorage("../x"), std::invalid_argument);
    versions->SetString("BundleVersion_Moon", "1.3.0.5");
    versions->SetString("BundleVersion_Moon", "1.3.0.6");  // pending
    factory->SaveDataStorages();
    EXPECT_EQ(Core::FileAssetManagerDataStorage("assetVersion").GetString("BundleVersion_Moon", ""), "1.3.0.6");
}

TEST_F(AssetStores, GiveTheDefaultForAValueThatDoesNotConvert) {
    // The stream is a temporary that closes at the end of the statement, so the whole file is on
    // the disk before the store is built over it. The file's name is the store's name followed by
    // "_assetData.db".
    std::ofstream(Core::FileSystemApi::GetMainPath() + "odd_assetData.db")
        << R"({"word": "seven", "number": "12", "real": 2.5, "big": 99999999999, "list": [1]})";
    Core::FileAssetManagerDataStorage store("odd");
    EXPECT_EQ(store.GetInt("word", -1), -1);
    // A string that holds a number converts, a fraction loses its decimals (2.5 gives 2), and
    // 99999999999 is above the largest 32-bit int, 2147483647, so it gives the default and not a
    // wrapped number.
    EXPECT_EQ(store.GetInt("number", -1), 12);
    EXPECT_EQ(store.GetInt("real", -1), 2);
    EXPECT_EQ(store.GetInt("big", -1), -1);
    EXPECT_FLOAT_EQ(store.GetFloat("word", 0.5f), 0.5f);
    EXPECT_EQ(store.GetString("real", ""), "2.5");
    // A list is no value that the getters could give, so its key counts as absent.
    EXPECT_FALSE(store.HasKey("list"));
}

TEST_F(AssetStores, LeaveAnUnreadableFileAndRefuseAStoreNameThatLeadsOut) {
    std::ofstream(Core::FileSystemApi::GetMainPath() + "broken_assetData.db") << R"({"a": )";
    // The error has to be announced before the store is built, since building it reads the file.
    // The text breaks off after the key, so it does not parse.
    Log.ExpectError("Error parsing json _assetData.db");
    EXPECT_FALSE(Core::FileAssetManagerDataStorage("broken").HasKey("a"));
    // This file parses, but it is an array where a store needs an object. It must come out as a
    // store without keys, and index 0 must not pass for the key "0".
    std::ofstream(Core::FileSystemApi::GetMainPath() + "list_assetData.db") << "[1, 2]";
    EXPECT_FALSE(Core::FileAssetManagerDataStorage("list").HasKey("0"));
    for (const char* name : {"../x", "a/b", "", ".hidden"}) {
        // The braces matter: with parentheses the statement would declare a variable called name
        // instead of building a store from it.
        EXPECT_THROW(Core::FileAssetManagerDataStorage{name}, std::invalid_argument) << name;
    }
}

TEST_F(AssetStores, KnowTheShippedAndTheRequiredBundlesFromTheirLists) {
    const Core::AndroidLocalAssetLoader local;
    // The id carries a scheme in front and a part's suffix behind, and is still found. "Ab" is
    // merely the beginning of "Abc", so names have to match as wholes.
    EXPECT_TRUE(local.IsRequiredResource("res://Abc__hd"));
    EXPECT_FALSE(local.IsRequiredResource("Ab"));
    EXPECT_FALSE(local.IsObbAvaible());
    EXPECT_FALSE(local.IsObbResource("Shipped"));  // listed, but there is no expansion file
    EXPECT_TRUE(local.IsLocalResource("Shipped"));
    EXPECT_FALSE(local.IsLocalResource("Packed"));
    EXPECT_EQ(local.GetLocalBundlePath("Shipped"), Core::BaseLocalAssetLoader::StreamingAssetsPath() / "Shipped.pack");
}

TEST_F(AssetStores, GiveAPartItsParentsVersionAndDropAnAssetThatFellBehind) {
    const auto write = [](const char* minVersion) {
        Core::JSONUtils::SaveToDataFile(
            Vornix::JSON::Parse(fmt::format(R"({{"Moon": {{"minVersion": "{}"}}}})", minVersion)), "assets-version");
    };
    // The list is written before the service is built, so that the service finds it from the
    // start.
    write("1.3.0.5");
    Core::BaseAssetVersionService versions(std::make_shared<Core::FileAssetManagerDataStorage>("versions"));
    // The list names "Moon" alone. "Moon__hd" takes its version from there, while "Mars" has no
    // entry and gets the general version 1.3.0.
    EXPECT_EQ(versions.GetAssetMinVersion("Moon__hd"), "1.3.0.5");
    EXPECT_EQ(versions.GetVersionToDownload("Mars", false), "1.3.0");
    EXPECT_EQ(versions.GetVersionToDownload("Moon", false), "1.3.0.5");
    versions.SetCurrentAssetVersion("Moon");
    EXPECT_EQ(versions.GetCurrentAssetVersion("Moon"), "1.3.0.5");
    EXPECT_TRUE(versions.IsCorrectAssetVersion("Moon"));

    // The list changes under a living service, so CheckAssetVersion has to work with the new
    // minimum and not with the one read before.
    write("1.3.0.6");
    std::vector<std::string> deleted;
    versions.CheckAssetVersion(Unowned([&deleted](const std::string& id) { deleted.push_back(id); }), {"Moon", "Mars"});
    EXPECT_THAT(deleted, ElementsAre("Moon"));
    EXPECT_EQ(versions.GetCurrentAssetVersion("Moon"), Core::BaseAssetVersionService::DefaultAssetVersion);
}

// The CRC verifier

/// A verifier over a version service whose versions the test gives.
class CrcVerifier : public AssetStores {
protected:
    void SetUp() override {
        AssetStores::SetUp();
        auto storage = std::make_shared<Core::FileAssetManagerDataStorage>("crcTest");
        // Moon's current version has to be in the storage before the service and the verifier are
        // built over it. Most codes below are given for this same version.
        storage->SetString("BundleVersion_Moon", "1.3.0.1");
        versions = std::make_shared<Core::BaseAssetVersionService>(std::move(storage));
        verifier = std::make_shared<AssetCrcVerifier>(Unowned([this](const std::string& id) { deleted.push_back(id); }),
                                                      versions);
    }

    // Turns the verifier's two callbacks into one word. They write into a local string, so the
    // method waits for an answer before it returns.
    std::string Check(const std::string& file) {
        std::string answer;
        verifier->CheckBundleFromDisk("Moon", file, Unowned([&answer](const std::string&) { answer = "complete"; }),
                                      Unowned([&answer](const std::string&) { answer = "error"; }));
        EXPECT_TRUE(WaitUntil([&] { return !answer.empty(); }));
        return answer;
    }

    // Each call overwrites the same file, so a path from an earlier call leads to the newest
    // bytes. Binary mode keeps them unchanged, which a CRC depends on.
    std::string FileHolding(std::string_view bytes) const {
        const std::string file = Core::FileSystemApi::GetMainPath() + "moon.pack";
        std::ofstream(file, std::ios::binary) << bytes;
        return file;
    }

    Core::AssetCrcVerifierConfig& Config() const { return *verifier->VerifierConfig; }

    std::shared_ptr<Core::BaseAssetVersionService> versions;
    std::shared_ptr<AssetCrcVerifier> verifier;
    std::vector<std::string> deleted;
};

TEST_F(CrcVerifier, PassesAFileOfItsCodeAndDeletesAnyOther) {
    struct Case {
        std::string Code;
        bool Readable;
        std::string Answer;
    };
    // The rows are a matching file, the same file under a wrong code, and the right code with no
    // file to read. The last two must both delete the bundle.
    for (const auto& [code, readable, answer] : std::vector<Case>{
             {kCheckValue, true, "complete"}, {"00000000", true, "error"}, {kCheckValue, false, "error"}}) {
        SCOPED_TRACE(code + (readable ? "" : " unreadable"));
        deleted.clear();
        Config().UpdateVerifyCode("Moon", "1.3.0.1", code, false);
        // The first row leaves Moon verified. Without this the later rows could be answered from
        // that mark, without a look at the file.
        Config().FlushVerification("Moon");
        if (!readable) Log.ExpectError("Could not read asset 'Moon'");
        // The suffix turns the path into one at which no file exists.
        EXPECT_EQ(Check(readable ? FileHolding("123456789") : FileHolding("") + ".missing"), answer);
        EXPECT_EQ(Config().IsVerified("Moon"), answer == "complete");
        EXPECT_EQ(deleted, answer == "error" ? std::vector<std::string>{"Moon"} : std::vector<std::string>{});
    }
}

TEST_F(CrcVerifier, TakesACodeOfAnotherLengthForNone) {
    // The code has seven digits instead of eight. It counts as no code at all, so Moon passes as
    // verified and whatever its file holds is accepted.
    Config().UpdateVerifyCode("Moon", "1.3.0.1", "CBF4392", false);
    EXPECT_TRUE(Config().IsVerified("Moon"));
    EXPECT_EQ(Check(FileHolding("anything")), "complete");
    EXPECT_THAT(deleted, IsEmpty());
}

TEST_F(CrcVerifier, DeletesABundleWhoseCodeChangesForItsOwnVersionOnly) {
    struct Case {
        std::string Label, Version, Code;
        bool Deleted, StaysVerified;
    };
    // A bundle is deleted when its code changes while its version stays, for then the file cannot
    // be the right one. With a new version the mark goes if the code differs and stays if the code
    // is the same.
    for (const auto& [label, version, code, isDeleted, staysVerified] :
         std::vector<Case>{{"another code for the same version", "1.3.0.1", "00000001", true, false},
                           {"another code for a new version", "1.3.0.2", "00000001", false, false},
                           {"the same code for a new version", "1.3.0.2", kCheckValue, false, true},
                           {"the same code again", "1.3.0.1", kCheckValue, false, true}}) {
        SCOPED_TRACE(label);
        deleted.clear();
        Config().UpdateVerifyCode("Moon", "1.3.0.1", kCheckValue, false);
        Config().MarkVerified("Moon");
        verifier->UpdateHash("Moon", version, code, true);
        EXPECT_EQ(deleted.size(), isDeleted ? 1 : 0);
        EXPECT_EQ(Config().IsVerified("Moon"), staysVerified);
        EXPECT_TRUE(Config().HaveVerifyCode("Moon", version));
        // Asks for the code that was not given, to show that the entry holds the new code and does
        // not agree to just any.
        EXPECT_FALSE(Config().IsSameVerifyCode("Moon", version, code == kCheckValue ? "00000001" : kCheckValue));
    }
}

TEST_F(CrcVerifier, WritesAChangeMadeDuringASaveAfterIt) {
    Config().UpdateVerifyCode("Moon", "1.3.0.1", kCheckValue, true);
    EXPECT_TRUE(Config().WriteInProgress());
    // No frame runs between the two changes, so the first save is still under way and has not seen
    // Mars.
    Config().UpdateVerifyCode("Mars", "1.3.0.1", "00000002", true);
    // The wait watches this flag alone, so the flag has to stay up until the second write is done
    // as well.
    ASSERT_TRUE(WaitUntil([&] { return !Config().WriteInProgress(); }));

    const Vornix::JSONNode saved = Core::JSONUtils::LoadFromDataFile(Core::AssetCrcVerifierConfig::AssetCrcFileName);
    EXPECT_EQ(saved["Moon"]["crc32"].Value(), kCheckValue);
    EXPECT_EQ(saved["Mars"]["crc32"].Value(), "00000002");
    EXPECT_TRUE(Core::JSONUtils::DataFileExist(Core::AssetCrcVerifierConfig::AssetCrcBackupFileName));
    // A fresh config has nothing in memory and must get Mars from the disk.
    EXPECT_EQ(Core::AssetCrcVerifierConfig().ResourcesConfig["Mars"]["version"].Value(), "1.3.0.1");
}

TEST_F(CrcVerifier, ReadsTheBackupWhenTheStoreIsDamaged) {
    Config().UpdateVerifyCode("Moon", "1.3.0.1", kCheckValue, true);
    // The first save has to finish before the second change, so that there are two saves: the
    // store then holds Moon and Mars, and the config's backup holds Moon.
    ASSERT_TRUE(WaitUntil([&] { return !Config().WriteInProgress(); }));
    Config().UpdateVerifyCode("Mars", "1.3.0.1", "00000002", true);
    ASSERT_TRUE(WaitUntil([&] { return !Config().WriteInProgress(); }));
    const std::string main = Core::FileSystemApi::GetMainPath();
    std::ofstream(main + "assets-crc.db") << "broken";
    // A copy under the suffix of JSONUtils could stand in for the damaged store, so it is removed
    // and the config's own backup has to answer.
    std::filesystem::remove(main + "assets-crc" + Core::JSONUtils::FILENAME_BACKUP_SUFIX);
    Log.AllowError("Error deserializing JSON");
    const Core::AssetCrcVerifierConfig reread;
    EXPECT_TRUE(reread.HaveVerifyCode("Moon", "1.3.0.1"));
    EXPECT_FALSE(reread.HaveVerifyCode("Mars", "1.3.0.1"));  // only the store before the last save has it
}

TEST_F(CrcVerifier, BuildsItsRequestAndTakesOnlyTheCodesItAskedFor) {
    Core::MultiAssetCrcRequest request(3);
    request.AddAssetToRequest("Moon", "1.3.0.1");
    request.AddAssetToRequest("../x", "1.3.0.1");
    std::vector<std::string> codes;
    request.OnRecieveCrc = Unowned([&codes](const std::string& id, const std::string& version, const std::string& code,
                                            bool) { codes.push_back(id + " " + version + " " + code); });
    // Sending uses up one of the three tries and leaves 2.
    request.SendRequest();
    EXPECT_EQ(request.Tries, 2);
    EXPECT_EQ(request.Body()["resVersions"]["Moon"].Value(), "1.3.0.1");
    EXPECT_EQ(request.Body()["platform"].Value(), "android");

    Log.ExpectError("Refused a code for the asset '../x'");
    // The answer is handed in directly. Moon was asked for and is passed on, Mars was not asked
    // for and is dropped, and "../x" is refused with an error although it was asked for.
    request.OnCrcRecieved(
        Vornix::JSON::Parse(R"({"crc": {"Moon": "0000000A", "Mars": "0000000B", "../x": "0000000C"}})"));
    EXPECT_THAT(codes, ElementsAre("Moon 1.3.0.1 0000000A"));
}

}  // namespace
}  // namespace Testing
