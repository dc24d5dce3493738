/*
 * Drives buttons, toggles, scroll areas, sliders, text fields and anchored layouts in the
 * FixtureWidgets scene with simulated input. A test looks up widgets by object name, sends pointer
 * or key events, lets frames pass, and then checks values, positions or the record of button
 * events. That record is the string Heard, to which the listeners added by Watch append one word
 * per event, so a single comparison covers both which events came and in what order.
 */
#include <gmock/gmock.h>

#include "engine/draw/Camera.h"
#include "engine/draw/Screen.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/reflect/Instantiate.h"
#include "engine/text/Markup.h"
#include "engine/text/Text.h"
#include "engine/widgets/AnchoredRect.h"
#include "engine/widgets/ScrollArea.h"
#include "engine/widgets/TextInput.h"
#include "engine/widgets/Toggle.h"
#include "support/engine/EngineFixture.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Loads the scene anew for each test, so changes to its objects do not carry over.
class WidgetTest : public Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        LoadScene("FixtureWidgets");
    }

    template <class T>
    static Ref<T> On(std::string_view name) {
        return FindObject(name)->Find<T>();
    }

    // Must be called before the input whose events are to be heard. The listeners write to this
    // fixture's string, and since they are added first, a listener that a test adds later runs
    // after the word is noted.
    Ref<Button> Watch(std::string_view name) {
        const Ref button = On<Button>(name);
        // The text is kept as a bare pointer, which suits the literals passed below.
        const auto note = [this](const char* text) { return Unowned([this, text] { Heard += text; }); };
        button->OnDown.Add(note("down "));
        button->OnUp.Add(note("up "));
        button->OnRelease.Add(note("release "));
        button->OnClick.Add(note("click "));
        return button;
    }

    std::string Heard;
};

TEST_F(WidgetTest, ATapWithinOneFrameAndASimulatedClickRaiseTheSameEvents) {
    const Ref ok = Watch("Ok");
    // Push queues the press without letting a frame pass, so that it arrives together with the
    // release.
    Service<Input>().Push(PointerPressed{{300, 900}});
    Send(PointerReleased{{300, 900}});
    Step();
    // Exchange also empties the record, so the next comparison starts afresh.
    EXPECT_EQ(std::exchange(Heard, ""), "down up release click ");
    ok->SimulateClick();
    EXPECT_EQ(Heard, "down up release click ");
}

TEST_F(WidgetTest, APressThatLeavesIsHiddenOrIsSuppressedIsReleasedWithoutAClick) {
    const Ref ok = Watch("Ok");
    // The pointer lets go far from the button, which ends the press but makes no click.
    Drag("Ok", {0, -300});
    EXPECT_EQ(std::exchange(Heard, ""), "down up release ");

    Send(PointerPressed{{300, 900}});
    ok->Object().SetActive(false);
    // Hiding ends the press at the next frame. The real release further down then finds no press
    // to end, and the record stays the same.
    Step();
    EXPECT_EQ(Heard, "down up release ");
    ok->Object().SetActive(true);
    Send(PointerReleased{{300, 900}});
    EXPECT_EQ(std::exchange(Heard, ""), "down up release ");

    // OnUp is raised before OnClick, so a listener there is early enough to hold the click back.
    ok->OnUp.Add(Bind(ok, &Button::SuppressClick));
    Tap("Ok");
    EXPECT_EQ(Heard, "down up release ");
}

TEST_F(WidgetTest, AButtonGivesUnderAPressAtItsVeryEdgeAndSpringsBack) {
    const Ref ok = Watch("Ok");
    Send(PointerPressed{{399, 900}});
    RunFor(0.5);
    // At 0.94 a button centred on 300 with its edge near 400 reaches to about 394. The release at
    // 399 must still click, so the shrinking must not take the pointer off the button.
    EXPECT_FLOAT_EQ(ok->Object().LocalScale().x, 0.94f);
    Send(PointerReleased{{399, 900}});
    EXPECT_THAT(Heard, HasSubstr("click"));
    RunFor(0.5);
    EXPECT_EQ(ok->Object().LocalScale(), Vec3(1));
}

TEST_F(WidgetTest, OnlyTheNearestWidgetTakesThePointer) {
    EXPECT_THAT(CanTap("Under").message(), HasSubstr("Under is covered by Ok"));
    EXPECT_THAT(CanTap("Close").message(), HasSubstr("Curtain/Close is hidden"));
    EXPECT_THAT(CanTap("Far").message(), HasSubstr("is masked"));

    // A tap on Ok brings up the Curtain, which then covers it until its Close is tapped.
    Tap("Ok");
    EXPECT_THAT(CanTap("Ok").message(), HasSubstr("covered by Curtain"));
    Tap("Curtain/Close");
    // With the drawing order lowered, Under is in front; the z of -1 set next puts Ok before it
    // again.
    On<SpriteRenderer>("Ok")->Order = 0;
    EXPECT_TRUE(CanTap("Under"));
    FindObject("Ok")->SetLocalPosition(Vec3(300, 900, -1));
    EXPECT_FALSE(CanTap("Under"));

    // Scaled to nothing, Ok has no area left to take the pointer, although it is still active.
    FindObject("Ok")->SetLocalScale(Vec3(0));
    Watch("Under");
    Tap("Under");
    EXPECT_THAT(Heard, HasSubstr("click"));
}

TEST_F(WidgetTest, AButtonMayBeDestroyedAtOnceFromAnyOfItsEvents) {
    // Each event is paired with what is heard up to it. Its own word is included, because Watch's
    // listener runs before the one that destroys the button, and nothing may follow.
    const std::pair<Event<> Button::*, const char*> cases[] = {{&Button::OnHoverOver, ""},
                                                               {&Button::OnDown, "down "},
                                                               {&Button::OnUp, "down up "},
                                                               {&Button::OnRelease, "down up release "},
                                                               {&Button::OnClick, "down up release click "}};
    for (const auto& [event, heard] : cases) {
        // The round before destroyed the button, so each needs a new scene.
        LoadScene("FixtureWidgets");
        const Ref ok = Watch("Ok");
        (*ok.*event).Add(Bind(&ok->Object(), &SceneObject::DestroyNow));
        Tap("Ok");
        RunFor(0.5);
        EXPECT_EQ(std::exchange(Heard, ""), heard);
        EXPECT_FALSE(FindObject("Curtain"));
    }
}

TEST_F(WidgetTest, AFaultyListenerIsLoggedAndTheButtonGoesOnWorking) {
    Log.ExpectError("broken");
    Watch("Near")->OnClick.Add([] { throw std::runtime_error("broken"); });
    Tap("Near");
    Tap("Near");
    // Both taps are logged, so a listener that throws stays attached and is called again.
    EXPECT_EQ(Log.Count("broken"), 2);
}

TEST_F(WidgetTest, OfSeveralChoicesExactlyOneStaysOn) {
    std::vector<bool> changes;
    On<Toggle>("First")->OnChanged.Add(Unowned([&](bool on) { changes.push_back(on); }));
    // First starts on and goes off when Second is chosen, its one change. The second tap on Second
    // changes nothing, as a choice cannot be tapped off. Extra stands apart from the two and
    // simply turns on and off.
    for (const char* name : {"Extra", "Second", "Second"}) Tap(name);
    EXPECT_THAT(changes, ElementsAre(false));
    EXPECT_TRUE(On<Toggle>("Second")->IsOn());
    EXPECT_TRUE(On<Toggle>("Extra")->IsOn());
    Tap("Extra");
    EXPECT_FALSE(On<Toggle>("Extra")->IsOn());
}

TEST_F(WidgetTest, ASwipeFromAButtonScrollsCoastsAndClicksNothing) {
    const Ref list = On<ScrollArea>("List");
    Watch("Near");
    Drag("Near", {-200, 0});
    // The content follows the pointer for 200 and then coasts on to about 300 by itself.
    EXPECT_NEAR(list->Scrolled(), 200, 10);
    RunFor(3);
    EXPECT_NEAR(list->Scrolled(), 300, 2);
    EXPECT_EQ(std::exchange(Heard, ""), "down up release ");

    list->SetValue(0);
    // Five units are too few for a swipe, so the press stays a click and the list does not move.
    Drag("Near", {-5, 0});
    EXPECT_EQ(list->Scrolled(), 0);
    EXPECT_THAT(Heard, HasSubstr("click"));
}

TEST_F(WidgetTest, AScrollAreaKeepsWithinItsEnds) {
    const Ref list = On<ScrollArea>("List");
    Drag("List", {250, 0});
    // The start can be pulled past while dragging, and the list springs back within the second.
    EXPECT_LT(list->Scrolled(), 0);
    RunFor(1);
    EXPECT_EQ(list->Scrolled(), 0);

    Hover("Near");
    Send(WheelTurned{-1});
    RunFor(2);
    EXPECT_NEAR(list->Scrolled(), 160, 2);
    // One notch moves 160, so fifty would go 8000, far beyond the content; the value stops at 1.
    Send(WheelTurned{-50});
    RunFor(2);
    EXPECT_EQ(list->Value(), 1);
    EXPECT_EQ(FindObject("Row")->LocalPosition().x, -1300);

    // Content shorter than the area leaves nothing to scroll, so the drag has no effect.
    list->ContentLength = 500;
    RunFor(1);
    Drag("List", {-250, 0});
    EXPECT_EQ(list->Scrolled(), 0);
}

TEST_F(WidgetTest, ASliderJumpsToAPressButNotOnItsThumbAndMovesWithItsScrollArea) {
    const Ref list = On<ScrollArea>("List");
    Tap("Bar");
    EXPECT_EQ(list->Scrolled(), 500);

    // The press is on the thumb, so the value does not jump. Moving 100 to the right adds 0.25 to
    // the 0.5 left by the tap, which makes the whole travel 400; the release's height does not
    // matter.
    Send(PointerPressed{{920, 300}});
    Send(PointerReleased{{1020, 0}});
    EXPECT_FLOAT_EQ(On<Slider>("Bar")->Value(), 0.75f);
    EXPECT_FLOAT_EQ(On<SpriteRenderer>("Fill")->Clip.Max.x, 0.75f);

    list->SetValue(0.25f);
    Step();
    // A quarter of the way lies (0.25 - 0.5) * 400 = -100 from the middle.
    EXPECT_FLOAT_EQ(FindObject("Thumb")->LocalPosition().x, -100);
}

TEST_F(WidgetTest, AFieldTakesTypingOnlyWhileItHasTheFocusAndShowsItLiterally) {
    const Ref comment = On<TextInput>("Comment");
    std::vector<std::string> changes;
    comment->OnChanged.Add(Unowned([&](const std::string& text) { changes.push_back(text); }));
    Send(TextTyped{"lost"});
    Tap("Comment");
    // The line break becomes a space, and typing stops counting after six letters, é being the
    // sixth. Backspace then removes that letter whole, though it is two bytes.
    Send(TextTyped{"<s>\nñé too long"});
    PressKey(Key::Backspace);
    PressKey(Key::Escape);
    // The field uses up Escape to give away its focus, so the game does not see the key and the x
    // typed next is not taken.
    EXPECT_FALSE(Service<Input>().KeyWentDown(Key::Escape));
    Send(TextTyped{"x"});
    EXPECT_EQ(comment->Value(), "<s> ñ");
    EXPECT_THAT(changes, ElementsAre("<s> ñé", "<s> ñ"));
    // Setting the value it already has raises no event.
    comment->SetValue("<s> ñ");
    comment->SetValue("");
    EXPECT_THAT(changes, ElementsAre("<s> ñé", "<s> ñ", ""));

    std::vector<MarkedLetter> shown;
    ParseMarkup(comment->Label->Content(), shown);
    EXPECT_EQ(shown.size(), 5);
}

TEST_F(WidgetTest, AMaskedFieldKeepsWhatIsTypedAndShowsADotForEachLetter) {
    Tap("Password");
    Send(TextTyped{"<pé>"});
    PressKey(Key::Enter);
    Step();
    EXPECT_EQ(On<TextInput>("Password")->Value(), "<pé>");
    // Four letters give four dots, although é is two bytes long.
    EXPECT_EQ(On<Text>("Password")->Content(), "\u2022\u2022\u2022\u2022");
}

TEST_F(WidgetTest, AKeyGoesDownForOneFrameHoweverLongItIsHeld) {
    PressKey(Key::Space);
    EXPECT_TRUE(Service<Input>().KeyWentDown(Key::Space));
    EXPECT_FALSE(Service<Input>().KeyWentDown(Key::Escape));
    // A repeat sent by a held key does not count as going down again.
    Send(KeyPressed{.Key = Key::Space, .IsRepeat = true});
    EXPECT_FALSE(Service<Input>().KeyWentDown(Key::Space));
}

TEST_F(WidgetTest, AnchorsAndThePointerFollowTheWindowsShape) {
    // At 4:3 a view 1920 wide is 1440 tall, from -180 to 1260 around 540. A pointer at 1080 above
    // its lower edge is therefore at 900 in the world, the height of Ok.
    Screen::SetPixelSize({1024, 768});
    Step();
    const Rect view = Camera::VisibleWorld();
    const Ref footer = On<AnchoredRect>("Footer");
    EXPECT_EQ(FindObject("Corner")->Position(), Vec3(1900, view.Max.y - 30, 0));
    EXPECT_EQ(footer->Size(), Vec2(1820, 50));
    EXPECT_EQ(footer->Object().Position(), Vec3(960, view.Min.y + 10, 0));
    // A copy under the same view takes up the same place as its original.
    EXPECT_EQ(Instantiate(footer, FindObject("View"))->Object().Position(), footer->Object().Position());

    footer->MoveTo({0, 200}, 0.5f);
    Watch("Ok");
    Send(PointerPressed{{300, 1080}});
    RunFor(0.5);
    EXPECT_EQ(Heard, "down ");
    EXPECT_EQ(footer->Object().Position().y, view.Min.y + 200);
}

TEST_F(WidgetTest, ARowClosesUpAroundItsActiveChildren) {
    EXPECT_EQ(FindObject("First")->LocalPosition().x, -100);
    FindObject("Second")->SetActive(false);
    Step();
    // Without Second the row is laid out again from its active children, so Extra moves in to 60.
    EXPECT_EQ(FindObject("Extra")->LocalPosition().x, 60);

    const Ref rect = FindObject("Answers")->Add<AnchoredRect>();
    rect->Pivot = {0, 0.5f};
    Step();
    EXPECT_EQ(rect->Size().x, 220);
    // The pivot puts the origin at the row's left edge instead of its middle, half of 220 away: 60
    // + 110 = 170.
    EXPECT_EQ(FindObject("Extra")->LocalPosition().x, 170);
}

}  // namespace
}  // namespace Engine
