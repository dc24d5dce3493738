/*
 * Runs the game core from its first frame through start-up, scene loads, failures, pauses, screen
 * sleep and relogins, and checks how its singletons are made. Tests record callbacks in Notes
 * through Note and NoteScenes, move the game's time on with Step, RunFor or a wait, and then
 * compare the exact order. StartUp begins before the preload queue has run, whereas InPlay first
 * goes on to the lobby, so that listeners added by its tests hear nothing of start-up. AccountData
 * and the two template singletons at the end supply the objects whose lifetime is checked against
 * that of the core.
 */
#include <gmock/gmock.h>

#include "core/GameConfig.h"
#include "core/actions/CoreActions.h"
#include "core/base/SingletonObject.h"
#include "core/base/SingletonTemplate.h"
#include "core/events/AppEvents.h"
#include "core/popups/PopupManager.h"
#include "core/scenes/LoadScene.h"
#include "core/scenes/ScreenManager.h"
#include "core/timers/IDelayedCallService.h"
#include "engine/content/Scenes.h"
#include "engine/device/UrlOpener.h"
#include "engine/draw/Screen.h"
#include "engine/reflect/ClassTable.h"
#include "lobby/popups/DisconnectPopup.h"
#include "lobby/popups/ErrorPopup.h"
#include "support/GameFixture.h"

namespace Core {
namespace {

using PopupManager::HasPopup;
using testing::ElementsAre;
using testing::IsEmpty;
using View::DisconnectPopup;
using View::ErrorPopup;
using Status = CoreActionResult::Status;

const std::string& Scene() {
    return SceneController::CurrentSceneName();
}

// The action hands out the same result object each time it is asked. A test that keeps the pointer
// can therefore turn a Wait into a Success later and let the queue go on.
CoreAction Answering(std::shared_ptr<CoreActionResult> answer) {
    return Unowned([answer] { return answer; });
}

/// The game one frame old: the core is there, and start-up is about to run.
class StartUp : public Testing::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // This step creates the core, which Game(), Queues() and Events() need. One frame is also
        // the limit here: a test must still be able to add its actions before start-up takes them.
        Step();
    }

    Callback<void()> Note(std::string what) {
        return Unowned([this, what] { Notes.push_back(what); });
    }
    void NoteScenes(AppEvents event, std::string prefix) {
        Events().AddListener(event, Unowned([=, this](const std::string& scene) { Notes.push_back(prefix + scene); }));
    }
    static CoreActions& Queues() { return *Game().CoreActions; }
    static bool IsOverlayShown() { return Game().SceneController->IsPreloaderShown(); }

    std::vector<std::string> Notes;
};

class InPlay : public StartUp {
protected:
    void SetUp() override {
        StartUp::SetUp();
        RunToLobby();
    }
};

TEST_F(StartUp, RunsBothQueuesAndEndsInTheLobby) {
    EXPECT_EQ(Scene(), "MainPreloader");
    EXPECT_EQ(Game().Object().Name(), "S_GameCore");
    NoteScenes(AppEvents::SceneChanged, "changed ");
    NoteScenes(AppEvents::SceneLoaded, "loaded ");
    Events().AddListener(AppEvents::GameLoaded, Note("game loaded"));
    Queues().PostActions.Add(Note("post"));
    Queues().PreloadActions.Add(Note("preload"));

    RunToLobby();
    // The lobby becomes the current scene before MainPreloader is reported as loaded. Post actions
    // then run before GameLoaded, and the lobby's own SceneLoaded comes last, so a listener to it
    // finds the post actions done.
    EXPECT_THAT(Notes,
                ElementsAre("preload", "changed Lobby", "loaded MainPreloader", "post", "game loaded", "loaded Lobby"));
}

TEST_F(StartUp, FromAnotherSceneGoesThroughThePreloader) {
    RestartEngine();
    // The engine is started afresh with new scene data and put in a stray scene. After one step
    // there is still no active core there, and the run must reach the lobby all the same.
    Engine::Service<Engine::Scenes>() = {};
    Engine::Service<Engine::Scenes>().Load("FixtureStray");
    Step();
    EXPECT_FALSE(GameCore::Active());
    RunToLobby();
}

TEST_F(StartUp, GoesNoFurtherAfterAFailure) {
    // Two failures in one queue must leave a single DisconnectPopup. Inactive popups are searched
    // too, since a second one waiting behind the first would otherwise go unnoticed.
    Queues().PreloadActions.Add([] { Game().OnError(AppFail::ServerError); });
    Queues().PreloadActions.Add([] { Game().OnDisconnect(); });
    RunFor(10);

    EXPECT_EQ(Scene(), "MainPreloader");
    EXPECT_FALSE(Queues().IsGameLoaded());
    EXPECT_EQ(Engine::FindAllInScene<DisconnectPopup>(Engine::Search::IncludeInactive).size(), 1u);

    Tap("Reload");
    RunToLobby();
    EXPECT_FALSE(HasPopup<DisconnectPopup>());
}

TEST_F(StartUp, GivesUpOnALobbyThatNeverComes) {
    ASSERT_TRUE(WaitUntil([] { return Queues().PreloadActions.IsEmpty(); }));
    // Dropping the listeners keeps the news of the scene change from the core: the lobby becomes
    // current, but nobody is told. The time limit then falls between 29.5 and 30.5 seconds of
    // waiting.
    Engine::Service<Engine::Scenes>().ActiveSceneChanged.Clear();
    ASSERT_TRUE(WaitUntil([] { return Scene() == "Lobby"; }));

    RunFor(29.5);
    EXPECT_FALSE(HasPopup<DisconnectPopup>());
    RunFor(1);
    EXPECT_TRUE(HasPopup<DisconnectPopup>());
}

TEST_F(StartUp, CarriesOutALoadThatWasAskedForAsSoonAsTheLobbyShowed) {
    ASSERT_TRUE(WaitUntil([] { return Scene() == "Lobby"; }));
    // Makes sure that the request really falls in the gap where the lobby is the current scene but
    // the game does not yet count as loaded. A later request would test an ordinary load.
    ASSERT_FALSE(Queues().IsGameLoaded());
    Game().SceneController->LoadScene({.Name = "Slot_Empty"});

    ASSERT_TRUE(WaitForScene("Slot_Empty"));
    EXPECT_FALSE(IsOverlayShown());
}

TEST_F(StartUp, EndsWellWhenThePlayerLeavesTheLobbyBeforeItsFirstCheck) {
    ASSERT_TRUE(WaitUntil([] { return Scene() == "Lobby"; }));
    LoadScene::MainPreloader();

    EXPECT_TRUE(WaitForScene("MainPreloader", 5));
    // Leaving early must not be taken for a failed start, which would leave loading stopped.
    EXPECT_FALSE(Game().IsStopLoad());
}

TEST_F(InPlay, APassWaitsForRoutinesAndAnswersAndSurvivesAThrow) {
    Log.ExpectError("broken action");
    const auto answer = CoreActionResult::Make(Status::Wait);
    CoreActionsList& queue = Queues().PreloadActions;
    queue.Add([] { throw std::runtime_error("broken action"); });
    // The note is passed as a parameter because a coroutine keeps its parameters in its own frame.
    // A capture would live in the lambda object, which can be gone by the time the routine resumes
    // after two seconds.
    queue.AddRoutine([](Callback<void()> note) -> Routine {
        co_await Seconds(2);
        note();
    }(Note("routine")));
    queue.AddAction(Answering(answer));
    // Adds to the queue while the queue is being worked through. The new action must still run in
    // the same pass, after the one that added it.
    queue.Add(Unowned([&] { queue.Add(Note("appended")); }));
    Queues().ProcessPreloadActions();
    // A second call during a pass must not start another one beside it, or the notes would appear
    // twice.
    Queues().ProcessPreloadActions();

    RunFor(2);
    EXPECT_THAT(Notes, IsEmpty());
    RunFor(10);
    // Ten more seconds change nothing after the routine, because the next action still answers
    // Wait. Only the Success set below lets the pass reach the action that appends.
    EXPECT_THAT(Notes, ElementsAre("routine"));
    answer->Result = Status::Success;
    RunFor(1);
    EXPECT_THAT(Notes, ElementsAre("routine", "appended"));
}

TEST_F(InPlay, AnActionThatWaitsHalfAMinuteIsAScriptError) {
    Queues().PreloadActions.AddAction(Answering(CoreActionResult::Make(Status::Wait)));
    Queues().ProcessPreloadActions();

    // The limit lies just past 30 seconds: no popup after 30, one after 30.2.
    RunFor(30);
    EXPECT_FALSE(HasPopup<ErrorPopup>());
    RunFor(0.2);
    EXPECT_TRUE(HasPopup<ErrorPopup>());
}

TEST_F(InPlay, AFailedPassLiftsTheOverlayAndForgetsItsScene) {
    // Three ways for a pass to fail: an action that answers Fail, an error broadcast from inside
    // an action, and an error from a timer while an action is still waiting.
    const std::function<void()> failures[] = {
        [] { Queues().PreloadActions.AddAction(Answering(CoreActionResult::Make(Status::Fail))); },
        [] { Queues().PreloadActions.Add([] { Events().Broadcast(AppEvents::Error, AppFail::ScriptError); }); },
        [] {  // a request that fails, and so never answers the action that waits for it
            Queues().PreloadActions.AddAction(Answering(CoreActionResult::Make(Status::Wait)));
            Timers().DelayedCall(0.5f, [] { Game().OnError(AppFail::ScriptError); });
        },
    };
    for (const auto& queueFailure : failures) {
        queueFailure();
        Game().SceneController->LoadScene({.Name = "Slot_Empty"});
        // The overlay shows at once since there is queued work to do before the scene. It has to
        // be gone a second later, or the player could not reach the error popup.
        EXPECT_TRUE(IsOverlayShown());
        RunFor(1);
        EXPECT_FALSE(IsOverlayShown());

        Tap("ErrorPopup/Window/Close");
        // Running the queue again shows that the failed pass left no request behind: with
        // Slot_Empty still remembered, this pass would load it. The lobby also has to be kept for
        // the next round of the loop.
        Queues().ProcessPreloadActions();
        RunFor(1);
        EXPECT_EQ(Scene(), "Lobby");
    }
}

TEST_F(InPlay, ASceneLoadsAfterItsDataAndIsAnnouncedAfterItsPostActions) {
    NoteScenes(AppEvents::SceneChanged, "changed ");
    NoteScenes(AppEvents::SceneLoaded, "loaded ");
    // Asking for the scene the game is already in does nothing: no overlay appears, and no
    // "changed Lobby" turns up in the notes below.
    LoadScene::Lobby();
    EXPECT_FALSE(IsOverlayShown());

    Queues().PreloadActions.Add(Note("data"));
    // The post action is tied to the scene's name and registered before the load. It runs between
    // SceneChanged and SceneLoaded, so listeners to the latter can count on its effects.
    Game().SceneController->RunAfterLoad("HourlyBonus_Empty", {Note("post")});
    Game().SceneController->LoadScene({.Name = "HourlyBonus_Empty"});

    ASSERT_TRUE(WaitForScene("HourlyBonus_Empty"));
    EXPECT_THAT(Notes, ElementsAre("data", "changed HourlyBonus_Empty", "post", "loaded HourlyBonus_Empty"));
    EXPECT_TRUE(SceneController::IsOnSlotScene());
    EXPECT_FALSE(IsOverlayShown());
}

TEST_F(InPlay, ALoadAskedForWhileASceneIsArrivingIsNotLost) {
    // The listener asks for the lobby while Slot_Empty is still arriving, so the request has to be
    // kept until that load is over. When the lobby arrives it asks once more, but the lobby is
    // then current and no third change follows.
    Events().AddListener(AppEvents::SceneChanged, [](const std::string&) { LoadScene::Lobby(); });
    NoteScenes(AppEvents::SceneChanged, "");
    Game().SceneController->LoadScene({.Name = "Slot_Empty"});

    RunFor(2);
    EXPECT_THAT(Notes, ElementsAre("Slot_Empty", "Lobby"));
}

TEST_F(InPlay, ASceneWithoutABundleFailsInThePreloaderAfterItsData) {
    NoteScenes(AppEvents::SceneChanged, "changed ");
    Queues().PreloadActions.Add(Note("data"));
    // No overlay is shown for this load. The game moves to MainPreloader first, runs the queued
    // data action there, and ends with the DisconnectPopup.
    LoadScene::BonusGame("Nowhere");
    EXPECT_FALSE(IsOverlayShown());

    ASSERT_TRUE(WaitForScene("MainPreloader"));
    EXPECT_THAT(Notes, ElementsAre("changed MainPreloader", "data"));
    EXPECT_TRUE(HasPopup<DisconnectPopup>());
}

TEST_F(InPlay, EachKindOfFailureHasItsAnswer) {
    // A value outside the named kinds opens no popup. HelpDesk opens none either but sends the
    // player to the support mail address, here by way of the Error event instead of a direct call.
    Game().OnError(static_cast<AppFail>(99));
    Events().Broadcast(AppEvents::Error, AppFail::HelpDesk);
    EXPECT_FALSE(HasPopup<ErrorPopup>() || HasPopup<DisconnectPopup>());
    EXPECT_THAT(Engine::Service<Engine::UrlOpener>().Recorded(), ElementsAre("mailto:" + GameConfig::SupportAddress()));

    Game().OnError(AppFail::ScriptError);
    RunFor(1);
    Screenshot("error-popup");
    EXPECT_TRUE(CanTap("Help"));
    EXPECT_FALSE(CanTap("Ok"));

    Game().OnError(AppFail::AssetsLoading);
    RunFor(1);
    Screenshot("disconnect-popup");
    // The ErrorPopup has not been closed at this point, so the DisconnectPopup has to come up in
    // front of it.
    EXPECT_TRUE(PopupManager::CurrentPopup().As<DisconnectPopup>());
}

TEST_F(InPlay, PausesAndFocusBecomeEvents) {
    using enum AppEvents;
    for (const AppEvents event : {GameTeardown, GameRestored, GameHasFocus, GameUnFocus}) {
        Events().AddListener(event, Note(std::string(Engine::EnumName(event))));
    }
    Runtime().SetFocused(false);
    Runtime().SetPaused(true);
    Runtime().SetPaused(false);
    Runtime().SetFocused(true);
    // Losing focus and pausing are separate events, reported in the order they happen. The notes
    // are complete without a step in between, so the events go out during the calls themselves.
    EXPECT_THAT(Notes, ElementsAre("GameUnFocus", "GameTeardown", "GameRestored", "GameHasFocus"));
}

TEST_F(InPlay, TheScreenMaySleepAMinuteAfterTheLastRequest) {
    ScreenManager::NeverScreenSleep();
    ScreenManager::EnableScreenSleep();
    RunFor(40);
    // The second request restarts the minute. Counted from the first, sleep would be allowed at 60
    // seconds, but at 99 the screen is still kept awake, and it is released at 100, a minute after
    // the request made at 40.
    ScreenManager::EnableScreenSleep();
    RunFor(59);
    EXPECT_EQ(Engine::Screen::SleepTimeout(), Engine::Screen::kNeverSleep);
    RunFor(1);
    EXPECT_EQ(Engine::Screen::SleepTimeout(), Engine::Screen::kSystemSleepSetting);
}

TEST_F(InPlay, AReloginLetsTheScreenSleepAgain) {
    // The first round logs in again while the screen is held awake, the second while the return to
    // normal is already counting down. Neither state may outlive the old core.
    for (const bool isReturnDue : {false, true}) {
        ScreenManager::NeverScreenSleep();  // as a count or autospin does until its scene goes
        if (isReturnDue) ScreenManager::EnableScreenSleep();
        Game().Relogin();
        RunToLobby();
        EXPECT_EQ(Engine::Screen::SleepTimeout(), Engine::Screen::kSystemSleepSetting) << isReturnDue;
    }
}

/// Goes on using the services when it is destroyed, as a slot's data does.
class AccountData final : public SingletonObject<AccountData> {
public:
    int Inits = 0;

private:
    void Init() override {
        SingletonObject::Init();
        ++Inits;
    }
    // Runs while the old core is being taken down, so events and timers must still accept calls
    // here. The job handed to the main thread must be dropped with the core instead of running in
    // the next one.
    void Destroyed() override {
        Events().Broadcast(AppEvents::SlotUnload);
        Timers().DoInMainThread([] { ADD_FAILURE() << "a timer of the old core ran"; });
    }
};

TEST_F(InPlay, AReloginFromAnywhereLeavesNothingOfTheOldCore) {
    // Each way asks from a different place, such as inside a timer, an update call, a queue, an
    // event or a popup. The core thus has to go while its own code is still on the call stack.
    const std::function<void()> ways[] = {
        [] { Timers().DelayedCall(0.1f, LoadScene::ReloadLobby); },
        [] { Timers().UpdateCall(0.1f, [](float, DisposableObject&, bool) { Game().Relogin(); }); },
        [] {
            Queues().PostActions.Add(LoadScene::ReloadLobby);
            // Queued behind the relogin, this action must be thrown away with the rest of the
            // queue.
            Queues().PostActions.Add([] { ADD_FAILURE() << "an action of the old core ran"; });
            Queues().ProcessPostLoadActions();
        },
        [] {
            // AccountData broadcasts the same event while it is destroyed, so the relogin may be
            // asked for a second time in the middle of the teardown.
            Events().AddListener(AppEvents::SlotUnload, LoadScene::ReloadLobby);
            Events().Broadcast(AppEvents::SlotUnload);
        },
        [this] {
            Game().OnDisconnect();
            RunFor(0.5);
            Tap("Reload");
        },
        [this] {
            Game().OnDisconnect();
            PressKey(Engine::Key::Escape);
        },
    };
    for (const auto& askForRelogin : ways) {
        // A Ref does not keep its target alive and turns false once that is destroyed. The wait
        // and the checks below depend on this.
        const Ref<GameCore> core = GameCore::Instance();
        const Ref<SceneObject> holder = core->HolderSceneObject;
        const Ref<AccountData> data = AccountData::Instance();
        const size_t topObjects = Engine::Service<Engine::World>().Root().ChildCount();

        askForRelogin();
        ASSERT_TRUE(WaitUntil([&] { return !core; }, 1));
        EXPECT_FALSE(holder);
        EXPECT_FALSE(data);
        EXPECT_FALSE(AccountData::Active());

        RunToLobby();
        EXPECT_FALSE(Game().IsStopLoad());
        // The count was taken after AccountData had been made. Nothing in the test makes it again
        // after the relogin, hence one object less; any other difference would mean a leftover or
        // a lost object.
        EXPECT_EQ(Engine::Service<Engine::World>().Root().ChildCount(), topObjects - 1);
    }
}

using Singletons = Testing::GameFixture;

TEST_F(Singletons, AreMadeOnlyWhileThereIsACoreAndSurviveScenes) {
    // Before the first step there is no core, so Instance gives an empty reference and creates
    // nothing.
    EXPECT_FALSE(AccountData::Instance());
    Step();
    const Ref<AccountData> data = AccountData::Instance();
    RunToLobby();

    ASSERT_TRUE(data);
    EXPECT_EQ(AccountData::Instance(), data);
    EXPECT_EQ(data->Object().Name(), "S_AccountData");
}

TEST_F(Singletons, TheFirstOnePlacedByHandIsAdoptedOnce) {
    RunToLobby();
    Log.ExpectError("[CORE] Something went really wrong");
    const auto first = SceneObject::Create("First")->Add<AccountData>();
    // The second one only causes the logged error. Instance stays with the first, whose Init ran
    // once and which keeps its given name instead of becoming "S_AccountData".
    SceneObject::Create("Second")->Add<AccountData>();

    EXPECT_EQ(AccountData::Instance(), first);
    EXPECT_EQ(AccountData::Instance()->Inits, 1);
    EXPECT_EQ(first->Object().Name(), "First");
}

struct FixtureSingleton final : SingletonTemplate<FixtureSingleton> {
    int Value = 0;

    // Describing Value lets the engine's reflection reach it. The default is 0 and the test reads
    // 7, so the number comes from the template and not from this class.
    BOOST_DESCRIBE_CLASS(FixtureSingleton, (Engine::Component), (Value), (), ())
};

struct Untemplated final : SingletonTemplate<Untemplated> {};

TEST_F(Singletons, ComeFromTheTemplateOfTheirName) {
    Engine::Service<Engine::ClassTable>().Add<FixtureSingleton>();
    const Ref<FixtureSingleton> made = FixtureSingleton::Instance();
    RunToLobby();
    ASSERT_TRUE(made);
    EXPECT_EQ(made->Value, 7);

    // With no template under its name the singleton is not built bare: the failure is logged and
    // Instance stays empty.
    Log.ExpectError("[POPUPS] Missing popup: Untemplated");
    EXPECT_FALSE(Untemplated::Instance());
}

}  // namespace
}  // namespace Core
