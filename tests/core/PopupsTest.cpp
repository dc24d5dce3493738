/*
 * Checks which popup is on screen when several are open, and how popups close, wait, change scenes
 * and block input. Each test makes detached templates, lets AddPopup put them up and reads the
 * result as a string of names through Shown. Closing and changing scenes need frames to take
 * effect, so the helpers step or wait before they return.
 */
#include <gtest/gtest.h>

#include "core/popups/DoubleClickPopupUtil.h"
#include "core/popups/PopupManager.h"
#include "core/scenes/SceneController.h"
#include "core/sound/SoundManager.h"
#include "engine/reflect/ClassTable.h"
#include "engine/widgets/AnchoredRect.h"
#include "engine/widgets/Button.h"
#include "support/GameFixture.h"

namespace Core {
namespace {

using namespace PopupManager;
using enum PopupPriority;

// Counts its resumes and opens up SetIsFragile, so that tests can make a popup that refuses to
// give way.
struct TestPopup final : AbstractPopup {
    void Resume() override { ++Resumes; }
    using AbstractPopup::SetIsFragile;

    int Resumes = 0;

    BOOST_DESCRIBE_CLASS(TestPopup, (AbstractPopup), (), (), ())
};

class Popups : public Testing::LobbyFixture {
protected:
    void SetUp() override {
        LobbyFixture::SetUp();
        Engine::Service<Engine::ClassTable>().Add<TestPopup>();
        ChangeScene("Slot_Empty");  // away from the lobby's own popups
    }

    static Ref<TestPopup> Template(std::string name, PopupPriority priority) {
        // Detached, so the template itself is not in the scene and does not turn up in Shown
        // beside the popup made from it.
        const auto popup = SceneObject::CreateDetached(std::move(name))->Add<TestPopup>();
        popup->Priority = priority;
        popup->CloseButton = SceneObject::Create("Close", &popup->Object())->Add<Engine::Button>();
        popup->CloseButton->Size = {100, 100};
        popup->CloseButton->Object().SetPosition(Engine::Vec2(960, 540));
        return popup;
    }

    static Ref<TestPopup> Open(std::string name, PopupPriority priority) {
        return AddPopup(Template(std::move(name), priority));
    }

    static Ref<TestPopup> OpenAnchored(std::string name, PopupPriority priority) {
        const auto source = Template(std::move(name), priority);
        const auto rect = source->Object().Add<Engine::AnchoredRect>();
        // Anchors at opposite corners stretch the popup over its whole parent, so its size depends
        // on the canvas it is put in.
        rect->AnchorMin = {0, 0};
        rect->AnchorMax = {1, 1};
        return AddPopup(source);
    }

    /// The names of the test's popups that are on screen.
    static std::string Shown() {
        std::string names;
        // Popups that are open but waiting are inactive and are left out by this search, unlike in
        // HasPopup.
        for (const auto& popup : Engine::FindAllInScene<TestPopup>()) names += popup->Object().Name();
        return names;
    }

    void CloseCurrent() {
        CurrentPopup()->ClosePopup(false);
        Step();
    }

    void ChangeScene(std::string name) {
        Game().SceneController->LoadScene({.Name = name});
        // A failed ASSERT leaves only this helper; the test that called it goes on.
        ASSERT_TRUE(WaitForScene(name));
    }
};

TEST_F(Popups, ShowOneAtATimeByPriorityAndThenByAge) {
    const auto a = Open("A", Medium);
    Open("B", Medium);
    // A newcomer of equal priority takes the screen from the older one. Among those that wait the
    // oldest comes first, which is why A precedes B once C is closed.
    EXPECT_EQ(Shown(), "B");
    Open("C", High);
    const auto d = Open("D", Low);
    EXPECT_EQ(Shown(), "C");
    EXPECT_TRUE(HasPopup<TestPopup>("D"));

    for (const char* next : {"A", "B", "D"}) {
        CloseCurrent();
        EXPECT_EQ(Shown(), next);
    }
    EXPECT_EQ(d->Resumes, 1);
    EXPECT_FALSE(HasPopup<TestPopup>("A"));
}

TEST_F(Popups, OpeningOneThatIsOpenBringsItUpInsteadOfCopyingIt) {
    const auto a = Open("A", Low);
    // Open builds a new template each time, so the popup already open is recognised by its name
    // and not by the template object.
    EXPECT_EQ(Open("A", Low), a);
    Open("B", Low);
    EXPECT_EQ(Open("A", Low), a);
    EXPECT_EQ(Shown(), "A");

    HideAllPopups();
    EXPECT_EQ(Shown(), "");
    EXPECT_TRUE(HasPopup<TestPopup>("A"));
}

TEST_F(Popups, AMissingTemplateOrOneOfAnotherClassIsAnError) {
    Log.ExpectError("[POPUPS] Missing popup: TestPopup");
    Log.ExpectError("[POPUPS] Missing popup: ErrorPopup");
    EXPECT_FALSE(AddPopup<TestPopup>());
    // The name belongs to a template of a different class. It is reported as missing, and no popup
    // of the wrong type is returned.
    EXPECT_FALSE(AddPopup<TestPopup>("ErrorPopup"));
}

TEST_F(Popups, CloseByTheirButtonOrByEscapeOneAtATimeWithAClick) {
    int closes = 0;
    for (const char* name : {"A", "B", "C"}) Open(name, Low)->Events.OnClose.Add(Unowned([&] { ++closes; }));

    Tap("C/Close");
    EXPECT_TRUE(Sound().SfxIsPlaying(Sounds::DefaultBtnSfx));
    // The click sound of the first closing has to end, or the check after Escape would pass
    // without a new sound.
    RunFor(2);
    EXPECT_FALSE(Sound().SfxIsPlaying(Sounds::DefaultBtnSfx));
    PressKey(Engine::Key::Escape);
    EXPECT_TRUE(Sound().SfxIsPlaying(Sounds::DefaultBtnSfx));
    Step();
    EXPECT_EQ(closes, 2);
    // C was closed by its button, then A came up as the oldest one waiting and was closed by
    // Escape, which leaves B.
    EXPECT_EQ(Shown(), "B");

    CurrentPopup()->CloseButton->SetEnabled(false);
    // Escape acts through the close button: while that is disabled, the popup stays.
    PressKey(Engine::Key::Escape);
    EXPECT_EQ(Shown(), "B");
}

TEST_F(Popups, OneThatIsNotClosableHoldsTheScreenUntilItIsDestroyed) {
    const auto story = Open("Story", Low);
    story->SetIsFragile(false);
    Open("Alarm", Critical);
    // A popup that is not fragile refuses removal and is not displaced even by a critical one.
    // Closing the popup itself still works and lets Alarm in.
    EXPECT_FALSE(RemovePopup(story));
    Step();
    EXPECT_EQ(Shown(), "Story");

    CloseCurrent();
    EXPECT_EQ(Shown(), "Alarm");
    EXPECT_TRUE(Open("Story", Low));
}

TEST_F(Popups, GoWithTheirSceneClosableOrNotUnlessTheyAskToStay) {
    const auto source = Template("Kept", Low);
    // Set on the template, the wish to stay carries over to the popup made from it. Story has no
    // such setting and goes with its scene, although it is not fragile.
    source->DestroyOnSceneChange = false;
    AddPopup(source);
    Open("Story", High)->SetIsFragile(false);

    ChangeScene("HourlyBonus_Empty");
    EXPECT_EQ(Shown(), "Kept");
    Open("Story", High);
    EXPECT_EQ(Shown(), "Story");
}

TEST_F(Popups, AnAnchoredOneFillsTheCanvasEvenAfterAWait) {
    Open("Alarm", Critical);
    // Form is opened behind a critical popup and first shown later, so its size and centre must be
    // right when it comes up and not just when it is made.
    const auto waited = OpenAnchored("Form", Low);
    CloseCurrent();
    EXPECT_EQ(Shown(), "Form");
    EXPECT_EQ(waited->Object().Find<Engine::AnchoredRect>()->Size(), Engine::Vec2(1920, 1080));
    EXPECT_EQ(Engine::Vec2(waited->Object().Position()), Engine::Vec2(960, 540));

    const Ref<SceneObject> canvas = waited->Object().Parent();
    Open("Alarm", Critical);
    // The canvas around a waiting popup has to be switched off as well, not the popup alone.
    EXPECT_FALSE(canvas->IsActiveInScene());
    CloseCurrent();
    EXPECT_EQ(Shown(), "Form");

    ChangeScene("HourlyBonus_Empty");
    OpenAnchored("Form", Low);
    EXPECT_EQ(Shown(), "Form");
}

TEST_F(Popups, TheLoaderBlocksTheSceneButNotAPopup) {
    const auto button = SceneObject::Create("Spin")->Add<Engine::Button>();
    button->Size = {100, 100};
    button->Object().SetPosition(Engine::Vec2(100, 100));
    // Shows that the button works without the loader, so that the failed tap below can be put down
    // to the loader.
    ASSERT_TRUE(CanTap("Spin"));

    Game().SceneController->ShowPreloader();
    EXPECT_FALSE(CanTap("Spin"));
    Game().OnDisconnect();
    RunFor(0.5);
    EXPECT_TRUE(CanTap("Reload"));
}

TEST(DoubleClickPopupUtil, HurriesThenClosesThenDoesNothing) {
    std::string done;
    DoubleClickPopupUtil clicks(Unowned([&] { done += "hurry "; }), Unowned([&] { done += "close "; }));
    // The first click hurries, the second closes, and the third finds nothing left to do.
    for (int click = 0; click < 3; ++click) clicks.OnClickHandler();
    EXPECT_EQ(done, "hurry close ");
}

}  // namespace
}  // namespace Core
