/*
 * Tests how scenes, templates, assets and bundles become live objects, and when they go again.
 * Most tests load a fixture scene and read the fields of Probe, a component that records its hooks
 * in a journal and can refer to objects, components and assets. Loading a scene is a request that
 * is carried out between frames, so its effects show after the next steps. Other tests restart the
 * engine with a file of their own, to check that a mistake is reported with its place. The last
 * group follows pictures and bundles through scene changes, to see what is released and what has
 * to stay.
 */
#include <gmock/gmock.h>

#include "engine/content/Bundle.h"
#include "engine/content/FileSource.h"
#include "engine/content/Scenes.h"
#include "engine/device/Files.h"
#include "engine/draw/Image.h"
#include "engine/draw/Sprite.h"
#include "engine/reflect/ClassTable.h"
#include "engine/reflect/Instantiate.h"
#include "support/engine/BuiltBundles.h"
#include "support/engine/EngineFixture.h"
#include "support/engine/TempDirectory.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

using Journal = std::vector<std::string>;

// Data without a place in a scene. Its Prize shows that a reference inside such an asset can lead
// to a template.
struct PrizeTable {
    std::vector<int> Values;
    Ref<SceneObject> Prize;
    BOOST_DESCRIBE_CLASS(PrizeTable, (), (Values, Prize), (), ())
};

// A structure inside a component, to show that references are also found one level down.
struct WeightedItem {
    float Weight = 0;
    Ref<SceneObject> Target;
    BOOST_DESCRIBE_CLASS(WeightedItem, (), (Weight, Target), (), ())
};

class Probe final : public Component {
public:
    void Count() { ++Number; }
    void Add(int amount) { Number += amount; }
    void Adopt(const Ref<Probe>& partner) { Partner = partner; }

    int Number = 0;
    std::string Words;
    Ref<Probe> Partner;
    std::vector<Ref<SceneObject>> Friends;
    WeightedItem Item;
    Asset<PrizeTable> Table;
    CallList Click;
    // A copy taken in OnCreate, which shows whether the fields were filled before the hook ran. It
    // is not described, so content cannot set it.
    std::string WordsAtCreation;

private:
    void Note(std::string_view hook) const {
        // Gives lines such as "A create in FixtureSecond". The journal is a service, so it
        // outlasts the objects that write to it.
        Service<Journal>().push_back(fmt::format("{} {} in {}", Object().Name(), hook, Service<Scenes>().ActiveName()));
    }
    void OnCreate() override {
        WordsAtCreation = Words;
        Note("create");
        // One listener is enough: if each probe subscribed, the scene events would appear once for
        // each of them.
        if (Object().Name() != "A") return;
        Service<Scenes>().SceneLoaded.Add(Bind(this, [this](const std::string&) { Note("hears loaded"); }));
        Service<Scenes>().ActiveSceneChanged.Add(Bind(this, [this](const std::string&) { Note("hears changed"); }));
    }
    void OnStart() override { Note("start"); }
    void OnDestroy() override { Note("destroy"); }

    // Besides the fields, this lists the methods that content may call by name.
    BOOST_DESCRIBE_CLASS(Probe, (Component), (Number, Words, Partner, Friends, Item, Table, Click, Count, Add, Adopt),
                         (), ())
};

Ref<Probe> ProbeAt(std::string_view path) {
    return Service<World>().Root().FindChild(path)->Find<Probe>();
}

class ContentTest : public Testing::EngineFixture {
protected:
    void StartEngine() override {
        EngineFixture::StartEngine();
        // Done on every start, so that the class is known again after RestartWith has restarted
        // the engine.
        Service<ClassTable>().Add<Probe>();
    }

    /// Restarts with one more file, given in the built form.
    void RestartWith(const std::filesystem::path& path, std::string_view json) {
        const std::filesystem::path file = extra_.Path() / "app" / path;
        std::filesystem::create_directories(file.parent_path());
        ReplaceFile(file, json);
        // Takes effect with the restart below, as the file has to be in place before the engine
        // starts.
        Config.ContentDir = extra_.Path();
        RestartEngine();
    }

    static std::filesystem::path FileOf(const std::string& bundle) {
        return Testing::BuiltBundles(Testing::BuiltFixturesDir()).at(bundle);
    }

private:
    Testing::TempDirectory extra_;
};

TEST_F(ContentTest, ASceneIsReplacedBetweenFramesInAFixedOrder) {
    const Ref<SceneObject> kept = SceneObject::Create("Kept");
    kept->KeepAcrossScenes();
    SceneObject::Create("Old")->Add<Probe>();
    Step();
    // Drops what the old probe wrote when it was created and started.
    Service<Journal>().clear();

    Service<Scenes>().Load("FixtureSecond");
    EXPECT_THAT(Service<Journal>(), IsEmpty());
    Step(2);

    // The old objects go before any new one is created. The events come once all new ones exist,
    // and the starts come last. The first name is empty because no scene had been loaded by then.
    EXPECT_THAT(Service<Journal>(),
                ElementsAre("Old destroy in ", "B create in FixtureSecond", "A create in FixtureSecond",
                            "A hears changed in FixtureSecond", "A hears loaded in FixtureSecond",
                            "B start in FixtureSecond", "A start in FixtureSecond"));
    EXPECT_TRUE(kept);

    const Ref<Probe> before = ProbeAt("A");
    // Loading the active scene again is not skipped: its objects are replaced by new ones.
    LoadScene("FixtureSecond");
    EXPECT_FALSE(before);
    EXPECT_TRUE(ProbeAt("A"));
}

TEST_F(ContentTest, ReferencesFindObjectsComponentsAndAssets) {
    LoadScene("FixtureFirst");
    const Ref<Probe> keeper = ProbeAt("Keeper");

    // The object has more than one Probe, and the reference must find the second of them.
    EXPECT_EQ(keeper->Partner, FindObject("Second")->FindAll<Probe>().at(1));
    std::vector<std::string> paths;
    for (const auto& object : keeper->Friends) paths.push_back(object->Path());
    EXPECT_THAT(paths, ElementsAre("Keeper/Child", "First/Panel/Ok", "Second/Panel"));
    EXPECT_EQ(ProbeAt("Second/Panel/Ok")->Partner, keeper);

    // The reference and the lookup by name must give the same asset, not two equal copies.
    EXPECT_EQ(keeper->Table, Resources::Load<PrizeTable>("fixture/prizes"));
    EXPECT_EQ(keeper->Table->Prize, Resources::FindTemplate("Fixture/Frame"));
    EXPECT_THAT(ProbeAt("Keeper/Child")->Table->Values, ElementsAre(7));
}

TEST_F(ContentTest, ATemplateChangesOnlyWhatItOverrides) {
    LoadScene("FixtureFirst");
    const Ref<Probe> gift = ProbeAt("Second");

    EXPECT_EQ(gift->Object().Tag(), "Popup");
    EXPECT_EQ(gift->Number, 5);
    EXPECT_EQ(gift->Words, "frame");
    EXPECT_EQ(gift->Item.Weight, 3);
    EXPECT_EQ(gift->Item.Target, &gift->Object());
    EXPECT_EQ(gift->Partner, ProbeAt("Second/Panel/Title")) << "the added Title must not confuse the base";
    // What the scene overrides is already there when OnCreate runs.
    EXPECT_EQ(gift->Partner->WordsAtCreation, "Gift");
    EXPECT_EQ(gift->Object().FindChild("Panel")->LocalPosition(), Vec3(30, 40, -1));
    EXPECT_EQ(gift->Friends.at(0)->LocalScale(), Vec3(2, 2, 1));
    EXPECT_EQ(gift->Friends.at(0)->LocalAngle(), 90);
    EXPECT_FALSE(ProbeAt("Second/Panel/Ok")->IsEnabled());
    // First has a Title as well, and it must not be touched by what Second overrides.
    EXPECT_EQ(ProbeAt("First/Panel/Title")->Words, "untitled");
}

TEST_F(ContentTest, ACallListCallsItsLivingTargetsWithTheirArguments) {
    LoadScene("FixtureFirst");
    const Ref<Probe> keeper = ProbeAt("Keeper");

    keeper->Click.Invoke(10);
    EXPECT_EQ(ProbeAt("Second")->Partner, ProbeAt("Keeper/Child"));
    EXPECT_EQ(keeper->Number, 4);
    // The argument given to Invoke reaches Add: 1 + 10 = 11 here, and 21 after the second call.
    EXPECT_EQ(ProbeAt("First")->Number, 11);

    // Takes one of the list's targets away. The next Invoke must pass over it and still reach the
    // others.
    FindObject("Second")->DestroyNow();
    Step();
    keeper->Click.Invoke(10);
    EXPECT_EQ(ProbeAt("First")->Number, 21);
}

TEST_F(ContentTest, ACopyPointsIntoItselfAndLeavesTheOriginalAlone) {
    const Ref<Probe> original = Resources::FindTemplate<Probe>("Fixture/Frame");
    EXPECT_THAT(Service<Journal>(), IsEmpty()) << "a template runs no hooks";

    const Ref<Probe> first = Instantiate(original);
    const Ref<SceneObject> outsider = SceneObject::Create("Outsider");
    // One reference leads out of the object and one back to it. A copy must keep the first and
    // turn the second to itself.
    first->Friends = {outsider, &first->Object()};
    const Ref<Probe> second = Instantiate(first, outsider);

    EXPECT_EQ(second->Object().Path(), "Outsider/Frame(Clone)(Clone)");
    EXPECT_EQ(second->WordsAtCreation, "frame");
    EXPECT_THAT(second->Friends, ElementsAre(outsider, &second->Object()));
    EXPECT_EQ(second->Item.Target, &second->Object());
    EXPECT_TRUE(second->Partner->Object().IsInside(second->Object()));

    // The button's call list was copied too, so it must act on the second copy: its number goes
    // from 1 to 2, and its own panel is hidden.
    second->Object().FindChild("Panel/Ok")->Find<Probe>()->Click.Invoke();
    EXPECT_EQ(second->Number, 2);
    EXPECT_FALSE(second->Object().FindChild("Panel")->IsActive());
    EXPECT_EQ(first->Number, 1);
    // Still 1, so neither copy shares its state with the template.
    EXPECT_EQ(original->Number, 1);
}

TEST_F(ContentTest, AMistakeInAFileNamesTheFileAndThePlace) {
    // Each case is a template's content and the start of the message expected after the file's
    // name. A "+" key adds a child, so an unknown class in B below A is reported at "A/B". A "/"
    // key changes a child that must exist already.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"+A":{"+B":{"Prob":null}}})", "A/B: Prob: unknown class"},
        {R"({"+A":{"Probe":{"Item":{"Wait":1}}}})", "A: Probe: Item.Wait: unknown field"},
        {R"({"+A":{"postion":[1,2]}})", "A: postion: unknown key"},
        {R"({"Probe":{"Friends":[".","Nobody"]}})", "Probe: Friends[1]: there is no object 'Nobody'"},
        {R"({"Probe":{"Friends":[".."]}})", "Probe: Friends[0]: '..' leads out of the file"},
        {R"({"Probe":{"Friends":["X"]},"+A":{"+X":null},"+B":{"+X":null}})", "Probe: Friends[0]: 'X' could be"},
        {R"({"Probe":{"Partner":"A"},"+A":null})", "Probe: Partner: 'A' has no Probe"},
        {R"({"Probe":{"Partner":"$Gone"}})", "Probe: Partner: there is no template 'Gone'"},
        {R"({"SpriteRenderer":{"Sprite":"gone"}})", "SpriteRenderer: Sprite: there is no 'gone' in sprites/"},
        {R"({"Probe":{"Click":"Explode"}})", "Probe: Click: 'Explode': no component there lists"},
        {R"({"Probe":{"Click":"Add"}})", "Probe: Click: 'Add' needs an argument"},
        {R"({"Probe":{"Click":{"Add":"x"}}})", "Probe: Click.Add: expected a whole number"},
        {R"({"from":"Fixture/Frame","/Titel":null})", "/Titel: there is no 'Titel' below"},
        {R"({"from":"Fixture/Frame","+Panel":null})", "+Panel: it is there already"},
        {R"({"+A":{"from":"Wrong"}})", "A: from: the template builds on itself"},
    };
    for (const auto& [json, message] : cases) {
        RestartWith("templates/Wrong.yaml", json);
        // The second attempt must fail in the same way. A half-built template kept from the first
        // would be found instead.
        for (int attempt = 0; attempt < 2; ++attempt) {
            EXPECT_THAT([] { Resources::FindTemplate("Wrong"); },
                        ThrowsMessage<DataError>(HasSubstr(std::string("app/templates/Wrong.yaml: ") + message)));
        }
    }
}

TEST_F(ContentTest, AWrongOrMissingSceneLeavesTheActiveOneInPlace) {
    RestartWith("scenes/Wrong.yaml", R"({"+A":{"Nothing":null}})");
    LoadScene("FixtureFirst");

    // Failures to load a scene are logged, not thrown, so the game goes on in the scene it has.
    Log.ExpectError("app/scenes/Wrong.yaml: A: Nothing: unknown class");
    Log.ExpectError("There is no scene 'Missing'");
    LoadScene("Wrong");
    LoadScene("Missing");

    EXPECT_EQ(Service<Scenes>().ActiveName(), "FixtureFirst");
    EXPECT_TRUE(FindObject("Keeper"));
}

TEST_F(ContentTest, ANameReachesNothingButContent) {
    EXPECT_TRUE(Resources::FindFile("fonts/Play-Bold.otf"));
    // Neither a step up to the parent folder nor an absolute path may lead out of the content.
    EXPECT_FALSE(Resources::FindFile("../cdn/bundles.json"));
    EXPECT_FALSE(Resources::FindFile("/etc/passwd"));
    EXPECT_FALSE(Resources::Find<PrizeTable>("../templates/Fixture/Frame"));
    // Find gives nothing for an unknown name, while Load treats it as an error.
    EXPECT_THROW(Resources::Load<PrizeTable>("gone"), DataError);
}

TEST_F(ContentTest, AFieldIsSetByItsExactName) {
    const Ref<Probe> probe = SceneObject::Create("Reel")->Add<Probe>();

    // Text is converted to the type of the field.
    EXPECT_TRUE(SetField(*probe, "Number", "12"));
    EXPECT_FALSE(SetField(*probe, "number", 1));
    // The name is right but the value does not fit, which throws instead of returning false. The
    // 12 set before stays.
    EXPECT_THROW(SetField(*probe, "Number", "many"), DataError);
    EXPECT_EQ(probe->Number, 12);

    // Probe does not list this field itself, so the search goes on into its base class.
    SetField(*probe, "Enabled", false);
    EXPECT_FALSE(probe->IsRunning());
}

TEST_F(ContentTest, OnlyWhatIsListedIsMadeOrCalledByName) {
    ClassTable& table = Service<ClassTable>();
    // Registers the class as a Component under a name of its choice. The lookup below by the
    // class's own name finds nothing.
    table.AddAs<Component, Probe>("Spy");
    EXPECT_TRUE(dynamic_cast<Probe*>(table.Make<Component>("Spy").get()));
    EXPECT_FALSE(table.Make<Component>("Probe"));
    // The name alone is not enough: it must have been listed for the type that is asked for.
    EXPECT_FALSE(table.Make<PrizeTable>("Spy"));

    const Ref<Probe> probe = SceneObject::Create("Lobby")->Add<Probe>();
    EXPECT_TRUE(CallOperation(*probe, "Count"));
    EXPECT_FALSE(CallOperation(*probe, "Add")) << "it needs an argument";
    // The component may well have such a method, but what is not listed cannot be called by name.
    EXPECT_FALSE(CallOperation(*probe, "Destroy"));
    EXPECT_EQ(probe->Number, 1);

    // A copy makes each component anew from the class table, so one whose class is not listed
    // makes the whole copy fail.
    probe->Object().Add<Component>();
    EXPECT_THAT([&] { Instantiate(probe); }, ThrowsMessage<std::logic_error>(HasSubstr("not in the class table")));
}

TEST_F(ContentTest, BundlesMayUseTheSameNames) {
    const auto moon = Bundle::Open(FileOf("FixtureMoon"));
    const auto mars = Bundle::OpenBytes(ReadFile(FileOf("FixtureMars")));
    // Opening a file that is already open gives the same bundle, so the list below has two entries
    // and not three.
    EXPECT_EQ(Bundle::Open(FileOf("FixtureMoon")), moon);
    EXPECT_THAT(Bundle::AllOpen(), ElementsAre(moon, mars));
    EXPECT_THAT(moon->ScenePaths(), ElementsAre("scenes/FixtureMoon.yaml"));
    EXPECT_FALSE(Scenes::IsBuiltIn("FixtureMoon"));

    LoadScene("scenes/FixtureMars");
    EXPECT_THAT(ProbeAt("Machine")->Table->Values, ElementsAre(4));
    // Both bundles have an Icon. With the scene from Mars loaded the general lookup finds that of
    // Mars, while asking moon itself gives its own.
    EXPECT_EQ(Resources::FindTemplate<Probe>("Icon")->Words, "mars");
    EXPECT_EQ(moon->FindAllTemplates<Probe>().at(0)->Words, "moon");
    EXPECT_THAT(moon->FindAll<PrizeTable>().at(0)->Values, ElementsAre(3));
    // A bundle searches itself alone, and does not fall back on the game's main content.
    EXPECT_FALSE(moon->FindTemplate("Fixture/Frame"));
}

/// A picture's size is read from its first bytes alone, out of a folder or a bundle.
TEST_F(ContentTest, TheStartOfAFileIsReadAlone) {
    const Testing::TempDirectory folder;
    ReplaceFile(folder.Path() / "a.txt", "0123456789");
    const std::shared_ptr<const FileSource> sources[] = {FileSource::FromFolders({folder.Path()}),
                                                         FileSource::FromZip(ReadFile(FileOf("FixtureMoon")))};
    for (const std::shared_ptr<const FileSource>& source : sources) {
        const std::string path = source->Paths().front();
        SCOPED_TRACE(path);
        const std::string whole = source->Read(path);
        // Makes sure that four bytes are really just a part of the file.
        ASSERT_GT(whole.size(), 4u);
        EXPECT_EQ(source->ReadStart(path, 4), whole.substr(0, 4));
        // Asking for more than there is gives the whole file, not an error.
        EXPECT_EQ(source->ReadStart(path, whole.size() + 10), whole);
        EXPECT_THROW(source->ReadStart("missing.txt", 4), DataError);
    }
}

TEST_F(ContentTest, UnloadingABundleLeavesItsSceneWholeToItsEnd) {
    const auto moon = Bundle::Open(FileOf("FixtureMoon"));
    LoadScene("FixtureMoon");
    // A reference into the bundle's own content, which must stay usable for as long as the scene
    // does.
    const Ref<SceneObject> icon = ProbeAt("Machine")->Friends.at(0);

    moon->Unload();
    Step();
    EXPECT_THAT(Bundle::AllOpen(), IsEmpty());
    // The bundle itself finds nothing any more, while the scene below still has its table and can
    // copy the icon.
    EXPECT_FALSE(moon->FindTemplate("Icon"));
    EXPECT_THAT(ProbeAt("Machine")->Table->Values, ElementsAre(3));
    EXPECT_EQ(Instantiate(icon)->Find<Probe>()->Words, "moon");

    LoadScene("FixtureSecond");
    EXPECT_FALSE(icon);
    // The old bundle is still held by the test, so a new one cannot be mistaken for it by having
    // the same address.
    EXPECT_NE(Bundle::Open(FileOf("FixtureMoon")), moon);
}

// Pictures of the game's content that no scene of the fixtures shows.
constexpr std::string_view kHeldPicture = "ui/panel";
// The tests load this one without keeping it, while the other is held throughout.
constexpr std::string_view kLeftPicture = "icons/lock";

/// Of a picture that nothing outside the content holds, as once the objects that showed it have gone.
std::weak_ptr<const Image> Dropped(std::string_view picture) {
    // The sprite held here goes at the end of the statement, and a weak pointer does not keep the
    // image alive.
    return Resources::Load<Sprite>(picture)->Image;
}

TEST_F(ContentTest, APictureThatNothingHoldsGoesWhenAPlaceArrivesAndComesBackWhenAskedFor) {
    LoadScene("FixtureFirst");
    const Asset<Sprite> held = Resources::Load<Sprite>(kHeldPicture);
    const std::weak_ptr<const Image> left = Dropped(kLeftPicture);
    // Kept as a bare address, so the test itself does not hold the asset.
    const PrizeTable* const data = Resources::Load<PrizeTable>("fixture/prizes").Get();
    // Frames alone release nothing, only the arrival of the next scene does.
    Step(3);
    EXPECT_EQ(Resources::Load<Sprite>(kLeftPicture)->Image, left.lock()) << "loaded once while the scene lasts";

    LoadScene("FixtureSecond");
    EXPECT_TRUE(left.expired());
    EXPECT_EQ(Resources::Load<Sprite>(kHeldPicture), held);
    EXPECT_EQ(Resources::Load<PrizeTable>("fixture/prizes").Get(), data) << "only pictures go";
    // A released picture is simply loaded again at the next request.
    EXPECT_GT(Resources::Load<Sprite>(kLeftPicture)->Image->Width(), 0);
}

TEST_F(ContentTest, WhatAPlaceLoadedStaysThroughTheScenesBetweenItAndTheNext) {
    // A scene with this role does not count as arriving at a new place, so loading it releases no
    // pictures.
    Service<Scenes>().SetRole("FixtureSecond", SceneRole::Between);
    LoadScene("FixtureFirst");
    const std::weak_ptr<const Image> left = Dropped(kLeftPicture);

    LoadScene("FixtureSecond");
    // A second scene in between must not release them either.
    LoadScene("FixtureSecond");
    EXPECT_FALSE(left.expired());

    LoadScene("FixtureFirst");
    EXPECT_TRUE(left.expired());
}

TEST_F(ContentTest, PicturesLoadedOnEveryVisitDoNotPileUpWhereNoWindowTakesThem) {
    for (int visit = 0; visit < 500; ++visit) {
        Dropped(kLeftPicture);
        Resources::ReleaseUnused();
    }
    // There were 500 loads, so the list has to shed entries for images that are gone.
    EXPECT_LE(Service<NewImages>().size(), 128u);
}

TEST_F(ContentTest, ATruncatedOrForeignBundleDoesNotOpen) {
    const std::string whole = ReadFile(FileOf("FixtureMoon"));
    // Cuts the file at every length, from nothing to one byte short, as a broken download might.
    for (size_t length = 0; length < whole.size(); ++length) {
        ASSERT_FALSE(Bundle::OpenBytes(whole.substr(0, length))) << length;
    }

    // A ZIP archive without entries is just its closing record of 4 + 18 = 22 bytes. It is well
    // formed, but no bundle.
    const std::string emptyArchive = std::string("PK\5\6") + std::string(18, '\0');
    EXPECT_FALSE(Bundle::OpenBytes(emptyArchive));
    EXPECT_FALSE(Bundle::OpenBytes("<html>Not found</html>"));
    EXPECT_FALSE(Bundle::Open(DataDir.Path() / "gone.pack"));
    EXPECT_THAT(Bundle::AllOpen(), IsEmpty());

    std::string damaged = whole;
    // Turns the table's value 3 into 8. The text is still valid, so the change can be noticed by a
    // check of the bytes, not by parsing. The bundle opens, and reading the damaged entry throws.
    damaged[damaged.find("[3]") + 1] = '8';
    EXPECT_THROW(Bundle::OpenBytes(damaged)->Find<PrizeTable>("own"), DataError);
}

}  // namespace
}  // namespace Engine
