/*
 * Plays whole slots from the outside: a test prepares the server's answers where it needs to, asks
 * for a slot, taps buttons or presses keys while frames run, and then compares coins, shown text
 * or states. The three suite names stand for one fixture class, so they only group the tests into
 * opening a slot, playing spins and using the console. Ledger is the balance a test expects, and
 * wins or bets are added to it by hand where the fixture has not done so. Server rules, machines
 * and forced reels have to be in place before the slot or spin that uses them.
 */
#include "core/popups/PopupManager.h"
#include "core/scenes/LoadScene.h"
#include "engine/base/Clock.h"
#include "engine/device/Http.h"
#include "engine/draw/Screen.h"
#include "engine/widgets/Button.h"
#include "lobby/popups/BaseBigWinController.h"
#include "lobby/popups/DisconnectPopup.h"
#include "lobby/popups/ErrorPopup.h"
#include "server/account/UserController.h"
#include "slots/view/hud/AutospinController.h"
#include "slots/view/hud/SlotUIController.h"
#include "support/FixtureMachine.h"

namespace Testing {
namespace {

using namespace SlotsEngine;
using Core::AppEvents;
using Core::PopupManager::HasPopup;
using Engine::Key;

using SlotAssembly = FixtureMachine;

TEST_F(SlotAssembly, OpensAtRestOnTheDefaultBetAndEndsWithItsScene) {
    Server.On("api/user-slot-data").Rewrite([](Json& record) {
        // Bet id 1 picks 5000 from the three bets, and the field shows the total bet, three times
        // that: 15,000.
        record["DefaultBetId"] = 1;
        // Without this entry the locked reels have to be filled in as five zeros, which is checked
        // below.
        record.erase("LockedReels");
    });
    Open();

    EXPECT_TRUE(Slot().StateMachine->IsState(SlotStates::IDLE));
    EXPECT_EQ(Data().Bets, (std::vector<int64_t>{1000, 5000, 20000}));
    EXPECT_EQ(Hud().BetField->Content(), "15,000");
    EXPECT_EQ(Core::Game().User->Bet(), 5);
    EXPECT_EQ(Data().UserData->LockedReels(), std::vector<int>(5));
    EXPECT_EQ(Slot().SlotBuilder, nullptr);
    EXPECT_EQ(Coins(), Ledger);

    LeaveSlot();
    EXPECT_FALSE(SlotMain::Active());
    EXPECT_FALSE(SlotMainData::Active());
}

// A slot whose answers fail never opens without its data, and the notice stays: also when a pass that has already
// asked for them gives way to the loading screen's, as with a slot asked for just as free mode's scene opens.
TEST_F(SlotAssembly, DataThatCannotBeLoadedIsToldOfAndLeadsBackToTheLobby) {
    AddFixtureMachine();
    for (const char* slotId : {"Fixture", "2_Service"}) {
        OpenSlot(slotId);  // downloaded, so that only the answers fail
        LeaveSlot();
        // The moment of the request decides which loading pass takes it up, so ten of them are
        // tried, 0 to 9 frames after the scene.
        for (int frames = 0; frames < 10; ++frames) {
            SCOPED_TRACE(fmt::format("{} asked for {} frames after free mode", slotId, frames));
            Server.On("api/*").LoseAnswer();
            Core::LoadScene::Freemode();
            ASSERT_TRUE(WaitUntil([] { return Core::SceneController::CurrentSceneName() == "Freemode"; }, 30));
            Step(frames);
            Core::LoadScene::Slot(slotId);
            ASSERT_TRUE(WaitUntil([] { return HasPopup<View::DisconnectPopup>(); }, 30));
            Server.Heal();
            // The server answers again by now, so these seconds show that the slot does not open
            // late and that the notice does not go away by itself.
            RunFor(3);
            ASSERT_FALSE(Core::SceneController::IsOnSlotScene()) << Core::SceneController::CurrentSceneName();
            ASSERT_TRUE(HasPopup<View::DisconnectPopup>());
            Tap("Reload");
            RunToLobby();
        }
    }
}

TEST_F(SlotAssembly, OnlyTheLastOfSeveralRequestsOpens) {
    AddFixtureMachine();
    AddFixtureMachine(Json::object(), "Bare");
    std::vector<std::string> scenes;
    Core::Events().AddListener(AppEvents::SceneChanged,
                               Unowned([&](const std::string& name) { scenes.push_back(name); }));

    Core::LoadScene::Slot("Bare");
    RunFor(0.3);  // its data has been asked for, and its scene waits in the queue
    Core::LoadScene::Slot("Fixture");
    OpenSlot("Fixture");
    RunFor(3);

    // Bare was already queued, yet its scene must not appear. Two data requests are right for two
    // slots: Fixture is asked for twice in a row but fetched once.
    EXPECT_EQ(scenes, std::vector<std::string>{"Slot_Fixture"});
    EXPECT_EQ(Server.Requests("api/slots").size(), 2u);
    EXPECT_EQ(Play({kLine}), kLineWin);
}

TEST_F(SlotAssembly, ADownloadedSlotThatIsAskedForAgainOnTheLoadingScreenIsBuiltOnce) {
    Core::LoadScene::Slot("2_Service");
    RunFor(0.3);
    // The second request has to fall within the loading screen, so the test stops here if 0.3
    // seconds have led anywhere else.
    ASSERT_EQ(Core::SceneController::CurrentSceneName(), "MainPreloader");
    OpenSlot("2_Service");
    RunFor(3);
    Play({kLoss});
}

TEST_F(SlotAssembly, ADownloadedSlotAskedForAsAnotherSceneOpensIsBuiltThoughItsDataComesAfterItsScene) {
    // The scene that has just opened runs what was queued behind it, after a short pause. A slot asked for then may
    // have its data load taken up by that run, which the loading screen's run replaces: the slot's scene comes first.
    for (int frames = 0; frames < 8 && !HasFailure(); ++frames) {
        Core::LoadScene::Freemode();
        ASSERT_TRUE(WaitUntil([] { return Core::SceneController::CurrentSceneName() == "Freemode"; }));
        Step(frames);
        // Two seconds without answers let the scene arrive before its data, and the slot has to be
        // completed once they are let through.
        Engine::Service<Engine::Http>().SetHoldsAnswers(true);
        Core::LoadScene::Slot("2_Service");
        RunFor(2);
        Engine::Service<Engine::Http>().SetHoldsAnswers(false);

        ASSERT_TRUE(WaitUntil([] { return SlotMain::Active(); }, 10))
            << "asked " << frames << " frames after the scene";
        RunFor(1);
        EXPECT_EQ(Hud().BetField->Content(), "50,000");
        ForceReels({kLoss});
        TapSpin();
        EXPECT_TRUE(WaitUntil([&] { return Coins() == Ledger; }));
        // The spin comes to rest by itself, and so can be followed by free spins: the parts of the scene that started
        // before the slot was there follow it all the same.
        EXPECT_TRUE(WaitForRest(10));
        LeaveSlot();
    }
}

TEST_F(SlotAssembly, ALateAnswerForAnAbandonedSlotIsDropped) {
    AddFixtureMachine();
    AddFixtureMachine(Json::object(), "Bare");
    // The clock may not wait for outstanding work while an answer is held, so waiting is off until
    // the release.
    Runtime().SetWaitsForWork(false);
    Server.On("api/slots", 1).HoldAnswer();
    Core::LoadScene::Slot("Bare");
    ASSERT_TRUE(WaitUntil([&] { return !Server.Requests("api/slots").empty(); }, 25));

    Core::LoadScene::Slot("Fixture");
    // Bare's answer comes in after Fixture was asked for. Taking it up would put the wrong
    // machine's data under Fixture's scene, which the slot id below would show.
    Server.Release();
    Runtime().SetWaitsForWork(true);
    WaitForSlot("Fixture");
    EXPECT_EQ(Data().SlotModel->SlotId, "Fixture");
    EXPECT_EQ(Play({kLine}), kLineWin);
}

TEST_F(SlotAssembly, ACalculatorOrAMechanicNamedTwiceIsMadeOnce) {
    Open(R"({"FreespinCount": [0], "AdditionalConfig": {"SpecialMechanics": ["BlowIcons", "BlowIcons"],
             "Rewards": {"ScatterIconsRewardCalculator": {}}}})");
    // The three 7s pay 7000 once. A second calculator of the same kind would count them again and
    // make it 14000.
    EXPECT_EQ(Play({Rows({{7, 4, 7, 5, 7}, {2, 5, 3, 6, 1}, {3, 6, 1, 4, 2}})}), 7000);
}

TEST_F(SlotAssembly, ASlotWithoutBetsFailsAtOnce) {
    AddFixtureMachine();
    Server.On("api/user-slot-data").Rewrite([](Json& record) { record["Bets"] = Json::array(); });
    Core::LoadScene::Slot("Fixture");
    // Half a second is enough because the empty list itself is the failure, and no request has to
    // time out first.
    RunFor(0.5);
    EXPECT_TRUE(HasPopup<View::DisconnectPopup>());

    // A delayed reaction would come out in this time: the player must end in the lobby without a
    // second, different notice.
    RunFor(40);
    EXPECT_EQ(Core::SceneController::CurrentSceneName(), "Lobby");
    EXPECT_FALSE(HasPopup<View::ErrorPopup>());
}

using SlotSpins = FixtureMachine;

TEST_F(SlotSpins, ABigWinBeginsAtExactlyTheThreshold) {
    Open();
    // Plays one row of five equal icons. The popup has to be looked for during EMOTIONS, before
    // Settle() lets the spin run out.
    const auto isCelebrated = [&](int icon) {
        StartSpin({Rows({{icon, icon, icon, icon, icon}, {4, 5, 3, 6, 1}, {3, 6, 1, 4, 2}})});
        EXPECT_TRUE(WaitForState(SlotStates::EMOTIONS));
        const bool hasPopup = bool(Engine::FindInScene<BaseBigWinController>());
        Settle();
        return hasPopup;
    };
    // Five of icon 2 stay below the threshold and five of icon 1 reach it, which holds the limit
    // from both sides.
    EXPECT_FALSE(isCelebrated(2));
    EXPECT_TRUE(isCelebrated(1));
}

TEST_F(SlotSpins, PressingAllTheWayThroughASpinSkipsItsShowAndLosesNothing) {
    Open();
    StartSpin({Rows({{1, 1, 1, 7, 7}, {2, 2, 2, 2, 7}, {3, 6, 1, 4, 2}})});
    const double start = Engine::Clock::GameTime();
    while (!Slot().StateMachine->IsState(SlotStates::IDLE)) {
        // The whole spin with its win show has to fit into two seconds of game time. The limit
        // also ends the loop if the presses lead nowhere.
        ASSERT_LT(Engine::Clock::GameTime() - start, 2);
        PressKey(Key::Space);
        Step(2);
    }
    // The three 7s give the 7000 and the runs of 1s and 2s the other 43000. Skipping the show of a
    // win must not skip its payment.
    EXPECT_EQ(Settle(), 3000 + 40000 + 7000);
}

TEST_F(SlotSpins, AFailedComputationRefundsWhatWasCharged) {
    Log.ExpectError("Error in DoSpin(): ");
    AddFixtureMachine(Json::parse(R"({"FreespinCount": []})"));  // so a reel of free-spin icons has no award

    // A paid bet has to come back, while a free bet must not bring coins that were never taken.
    // Both leave the balance at the untouched Ledger.
    for (const bool isFreeBet : {false, true}) {
        OpenSlot("Fixture");
        Data().IsFreeBet = isFreeBet;
        ForceReels({kFreespins});
        Tap("Spin");
        Step(2);
        EXPECT_TRUE(HasPopup<View::ErrorPopup>());
        EXPECT_EQ(Coins(), Ledger);
        LeaveSlot();
    }
}

TEST_F(SlotSpins, AShownWinIsPaidOnceHoweverTheSpinEnds) {
    AddFixtureMachine();
    // Ways to cut a visit short while its win is on show. The pause entry also plays the spin out,
    // so a payment made at the pause must not be repeated at the end.
    const std::pair<const char*, std::function<void()>> interruptions[] = {
        {"leaving", [&] { LeaveSlot(); }},
        {"a relogin", [&] { Relogin(); }},
        {"closing the game", [&] { RestartGame(); }},
        {"a pause",
         [&] {
             Engine::Service<Engine::World>().NotifyPause(true);
             Engine::Service<Engine::World>().NotifyPause(false);
             // A failed assertion returns from this lambda only, so the coins are still compared
             // after it.
             ASSERT_TRUE(WaitForRest());
             LeaveSlot();
         }},
    };
    for (const auto& [name, interrupt] : interruptions) {
        SCOPED_TRACE(name);
        OpenSlot("Fixture");
        StartSpin({kLine});
        ASSERT_TRUE(WaitForState(SlotStates::ALL_LINES_ANIMATION));
        interrupt();
        Ledger += kLineWin;
        EXPECT_EQ(Coins(), Ledger);
        EXPECT_EQ(StoredCoins(), Ledger);
    }
}

TEST_F(SlotSpins, AWinThatWasNotYetShownIsForfeited) {
    Open();
    StartSpin({kLine});
    // The slot is left before any win is on show, so the bet stays charged and nothing is paid.
    LeaveSlot();
    EXPECT_EQ(Coins(), Ledger);
}

TEST_F(SlotSpins, AHeldSlotPaysItsSpinAndStartsNoOther) {
    AddFixtureMachine();
    for (const SlotStates state : {SlotStates::LINES_REPRESENT_ANIMATION, SlotStates::FINAL_STEP, SlotStates::IDLE}) {
        SCOPED_TRACE(Engine::EnumName(state));
        OpenSlot("Fixture");
        // The hold falls at the moment the state is entered: before the final step, at it, or back
        // at rest.
        Slot().StateMachine->Subscribe(state, [] { Slot().Hold(); });
        StartSpin({kLine});
        // In this round the hold also has to stop a spin that would otherwise follow by itself.
        if (state == SlotStates::LINES_REPRESENT_ANIMATION)
            Slot().SlotComponents->AutospinController->SetAutospins(true);
        RunFor(8);
        // If Space still started a spin, the bet it took would be missing from the coins below.
        PressKey(Key::Space);
        RunFor(1);

        Ledger += kLineWin;
        EXPECT_EQ(Coins(), Ledger);
        EXPECT_FALSE(Slot().SlotComponents->IsAutospinOn());
        LeaveSlot();
    }
}

TEST_F(SlotSpins, ASpinIsNotFinishedWhileItsBonusOrFreeSpinsAreToBePlayed) {
    AddFixtureMachine();
    for (const auto& [window, isFinished] : {std::pair(kLine, true), {kBonus, false}, {kFreespins, false}}) {
        OpenSlot("Fixture");
        // Stays empty until the callback runs, so a state that is never entered matches neither
        // true nor false.
        std::optional<bool> seen;
        Slot().StateMachine->Subscribe(SlotStates::LINES_REPRESENT_ANIMATION,
                                       Unowned([&] { seen = Slot().SlotController->IsFinished(); }));
        StartSpin({window});
        ASSERT_TRUE(WaitForState(SlotStates::FINAL_STEP));
        EXPECT_EQ(seen, isFinished);
        Core::LoadScene::Lobby();
        if (window == kBonus) {
            ASSERT_TRUE(WaitForScene("BG_Fixture"));  // a won game is played even so
            Tap("Blue");
        }
        RunToLobby();
    }
}

using SlotConsole = FixtureMachine;

TEST_F(SlotConsole, TheBetChangesOnlyAtRestAndWithinItsRange) {
    Open();
    Tap("BetDown");
    EXPECT_EQ(ShownBet(), 3000);
    // From 3000, two taps lead through 15000 to 60000, and the third must change nothing.
    for (int i = 0; i < 3; ++i) Tap("BetUp");
    EXPECT_EQ(ShownBet(), 60000);
    Tap("BetDown");

    // The last of these is while the bonus icons celebrate.
    StartSpin({kBonus});
    for (const SlotStates state : {SlotStates::STOPPING, SlotStates::ONE_LINE_ANIMATION, SlotStates::FINAL_STEP}) {
        ASSERT_TRUE(WaitForState(state));
        Tap("BetUp");
        EXPECT_EQ(Data().TotalBet(), 15000);
    }
}

TEST_F(SlotConsole, TheWinCountsUpAndIsClearedByTheNextSpin) {
    Open();
    StartSpin({kLine});
    ASSERT_TRUE(WaitForState(SlotStates::ALL_LINES_ANIMATION));
    // The field is read while it still counts: it is no longer empty but has not reached the win.
    RunFor(0.3);
    EXPECT_NE(Hud().WinField->Content(), "");
    EXPECT_NE(Hud().WinField->Content(), "3,000");
    RunFor(3);
    EXPECT_EQ(Hud().WinField->Content(), "3,000");

    StartSpin({kLoss});
    EXPECT_EQ(Hud().WinField->Content(), "");
}

TEST_F(SlotConsole, AShorterHoldIsOneSpinAndALongerOneGoesOnUntilTheCoinsRunOut) {
    Open();
    // Coins for four bets and one over. The hold of 1.4 seconds spends one bet. The hold of 1.6
    // seconds becomes autospin, spends the other three and stops at 1 coin, too little for another
    // bet.
    SetCoins(4 * kBet + 1);
    Hold("Spin", 1.4);
    ASSERT_TRUE(WaitForRest());
    EXPECT_EQ(Coins(), 3 * kBet + 1);

    Hold("Spin", 1.6);
    EXPECT_TRUE(Hud().StopAutoSpinButton->IsRunning());
    ASSERT_TRUE(WaitForRest());
    EXPECT_EQ(Coins(), 1);
    EXPECT_TRUE(Hud().SpinButton->IsRunning());
    EXPECT_FALSE(Hud().StopAutoSpinButton->IsRunning());
}

TEST_F(SlotConsole, LeavingDuringAutospinLetsTheScreenSleepAMinuteLater) {
    Open();
    Hold("Spin", 1.6);
    EXPECT_TRUE(Hud().StopAutoSpinButton->IsRunning());
    EXPECT_EQ(Engine::Screen::SleepTimeout(), Engine::Screen::kNeverSleep);

    LeaveSlot();
    RunFor(61);
    EXPECT_EQ(Engine::Screen::SleepTimeout(), Engine::Screen::kSystemSleepSetting);
}

TEST_F(SlotConsole, SpaceAndFreeSpinsEndAutospin) {
    Open();
    Hold("Spin", 1.6);
    AwaitSpin({kLoss});
    PressKey(Key::Space);
    // A held button starts its spins without StartSpin(), so the two bets taken before Space ends
    // the series are subtracted here.
    Ledger -= 2 * kBet;
    Settle();

    ForceReels({kFreespins});
    Hold("Spin", 1.6);
    AwaitSpin({kLoss});
    Ledger -= kBet;
    Settle();
    // Two spins before Space, one that won the free spins, and two more. Only three bets were
    // taken in all, so the last two are the free spins, and autospin has added none of its own.
    EXPECT_EQ(TimesEntered(SlotStates::PRE_START), 2 + 1 + 2);
}

}  // namespace
}  // namespace Testing
