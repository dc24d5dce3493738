/*
 * Plays scripted spins on a fixture machine and checks that free spins and bonus games are paid
 * exactly once, whatever interrupts them. Ledger holds the balance the tests expect. During a
 * series it stays still while wins gather in CurrentWin, and the sum is paid when the series ends.
 * A bonus game's win is credited as its scene opens, while the spin that started it is paid on the
 * return. Many tests leave, restart or fail the server midway, so the order of waiting for a state
 * and then interrupting is what each of them is about.
 */
#include "core/scenes/LoadScene.h"
#include "engine/widgets/Button.h"
#include "slots/view/hud/SlotUIController.h"
#include "support/FixtureMachine.h"
#include "util/text/StringUtils.h"

namespace Testing {
namespace {

using Core::AppEvents;
using Core::SceneController;

constexpr char kUnlimitedMachine[] = R"({"AdditionalConfig": {"SpecialMechanics": ["DisableUnlimFS"],
    "SpecialIcons": {"FreespinIcons": {"DisableIcons": [109]}}}})";

class Freespins : public FixtureMachine {
protected:
    void SetUp() override {
        FixtureMachine::SetUp();
        finished_ = &Count(AppEvents::FreespinsFinished);
    }

    /// Wins two free spins, and books that spin.
    void WinFreespins() {
        // The win is booked here because this spin is an ordinary one, paid before the series and
        // not part of its sum. A failed ASSERT leaves just this helper, and the calling test runs
        // on.
        StartSpin({kFreespins});
        ASSERT_TRUE(WaitForState(SlotStates::FINAL_STEP));
        Ledger += TakeLandedWin();
        EXPECT_EQ(Coins(), Ledger);
    }

    int SeriesFinished() const { return *finished_; }

    // Icon 109 in the last column is the one kUnlimitedMachine lists under DisableIcons. The three
    // 1s of the top row still pay a line.
    const ReelMatrix kEndUnlimited = Rows({{1, 1, 1, 5, 109}, {2, 5, 3, 6, 1}, {3, 6, 2, 4, 2}});

private:
    const int* finished_ = nullptr;
};

TEST_F(Freespins, CostNothingAndArePaidOnceAtTheirEndWithOrWithoutOverlays) {
    for (const std::string slotId : {"Fixture", "Bare"}) {
        SCOPED_TRACE(slotId);
        Open("{}", slotId);
        WinFreespins();
        AwaitSpin({kLine});
        EXPECT_EQ(Hud().FSBtnCount->Content(), "1");
        AwaitSpin({kLine});
        // The first free spin has won by now, but the balance has moved neither for a bet nor for
        // the win, which waits in CurrentWin.
        EXPECT_EQ(Coins(), Ledger);
        EXPECT_EQ(Data().FreespinModel().CurrentWin(), kLineWin);

        EXPECT_EQ(Settle(), 2 * kLineWin);
        EXPECT_EQ(StoredFreespins(slotId)["CurrentWin"], 0);
        EXPECT_EQ(StoredCoins(), Ledger);
        EXPECT_FALSE(Hud().FSButton->IsRunning());

        // An ordinary win is no series' win.
        Play({kLine});
        EXPECT_EQ(Data().FreespinModel().CurrentWin(), 0);
        LeaveSlot();
        EXPECT_EQ(Coins(), Ledger);
    }
    EXPECT_EQ(SeriesFinished(), 2);
}

TEST_F(Freespins, AnAwardDuringASeriesAddsToIt) {
    const int& started = Count(AppEvents::FreespinsStarted);
    Open();
    WinFreespins();
    AwaitSpin({kFreespins});
    AwaitSpin({kLine});
    // The series has 2 + 2 spins, and each shows a line, the awarding window included. Both awards
    // announce a start, but there is a single end.
    EXPECT_EQ(Settle(), 4 * kLineWin);
    EXPECT_EQ(started, 2);
    EXPECT_EQ(SeriesFinished(), 1);
}

TEST_F(Freespins, ARespinInTheLastFreeSpinBelongsToTheSeries) {
    Open(
        R"({"AdditionalConfig": {"SpecialMechanics": ["LockIcons"], "RespinLogic": {"7": []}, "RespinIconsNumber": 3}})");
    WinFreespins();
    AwaitSpin({kLine});
    // The last column holds three 7s, which reaches RespinIconsNumber. The second window is for
    // the respin, which comes when no free spin is left to count.
    AwaitSpin({Rows({{1, 4, 2, 5, 7}, {2, 5, 3, 6, 7}, {3, 6, 1, 4, 7}}), kLine});
    ASSERT_TRUE(WaitForState(SlotStates::RESPIN));
    EXPECT_TRUE(Data().FreespinModel().IsFreespins);
    EXPECT_EQ(Settle(), 2 * kLineWin + 2 * 7000);
    EXPECT_EQ(SeriesFinished(), 1);
}

TEST_F(Freespins, ASeriesThatIsLeftResumesWithItsWinAndItsBet) {
    Open();
    Tap("BetUp");
    WinFreespins();
    AwaitSpin({kLine});
    // By this state the first free spin's win belongs to the series, so it has to survive the
    // restart.
    ASSERT_TRUE(WaitForState(SlotStates::ALL_LINES_ANIMATION));
    RestartGame();
    EXPECT_EQ(Coins(), Ledger);

    // The range may have narrowed meanwhile, as a mission makes it do.
    Server.On("api/user-slot-data").Rewrite([](Json& record) { record["MaxBetId"] = 0; });
    OpenSlot("Fixture");
    EXPECT_EQ(Coins(), Ledger);
    AwaitSpin({kLine});
    // The series keeps the bet it was won at, five times the lowest, although MaxBetId is now 0.
    // Once it is over, the shown bet drops to what the range allows.
    EXPECT_EQ(ShownBet(), 5 * kBet);
    EXPECT_EQ(Settle(), 2 * 5 * kLineWin);
    EXPECT_EQ(ShownBet(), kBet);
}

TEST_F(Freespins, ASeriesLeftInItsLastSpinEndsAtTheNextVisitAndOnlyThen) {
    Open();
    WinFreespins();
    AwaitSpin({kLine});
    AwaitSpin({kLine});
    LeaveSlot();
    EXPECT_EQ(Coins(), Ledger);

    // The first visit pays one line and not two, since the last spin was left before it had
    // finished. The second visit finds nothing more to pay or to end.
    for (const int64_t paid : {kLineWin, int64_t{0}}) {
        OpenSlot("Fixture");
        EXPECT_EQ(Settle(), paid);
        EXPECT_EQ(SeriesFinished(), 1);
        LeaveSlot();
    }
    // These are the paid spin and the two free ones; neither visit began another.
    EXPECT_EQ(TimesEntered(SlotStates::PRE_START), 3);
}

// The scene takes a few frames to go, in which the series would have begun its next spin and lost it unseen.
TEST_F(Freespins, ASeriesLeftBetweenTwoSpinsBeginsNoOtherUntilTheNextVisit) {
    Open();
    WinFreespins();
    AwaitSpin({kLine});
    bool isLeaving = false;
    const auto leave = [&] {
        if (!std::exchange(isLeaving, true)) Core::LoadScene::Lobby();
    };
    // Subscribed only now, because the spin that won the series has passed through FINAL_STEP too.
    // The flag in the callback keeps a repeated entry from loading the lobby twice.
    Slot().StateMachine->Subscribe(SlotStates::FINAL_STEP, Unowned(leave));
    RunToLobby();
    ASSERT_TRUE(isLeaving);
    EXPECT_EQ(StoredFreespins("Fixture")["Freespins"], 1);

    OpenSlot("Fixture");
    AwaitSpin({kLine});
    EXPECT_EQ(Settle(), 2 * kLineWin);
    EXPECT_EQ(SeriesFinished(), 1);
}

TEST_F(Freespins, ASeriesIsNeitherLostNorPaidAgainWhenTheServerHasMissedItsUpdates) {
    Open();
    WinFreespins();
    AwaitSpin({kLine});
    // From here the server's record falls behind the game. If the next visit trusted that record
    // alone, the first free spin would be played again or its win would be missing.
    Server.On("api/user-slot-data/put").Answer(500);
    ASSERT_TRUE(WaitForState(SlotStates::ALL_LINES_ANIMATION));
    LeaveSlot();

    OpenSlot("Fixture");
    AwaitSpin({kLine});
    EXPECT_EQ(Settle(), 2 * kLineWin);
    LeaveSlot();

    OpenSlot("Fixture");
    EXPECT_EQ(Settle(), 0);
    EXPECT_EQ(TimesEntered(SlotStates::PRE_START), 3);
}

TEST_F(Freespins, AKillDuringTheClosingOverlayNeitherLosesNorRepeatsThePayment) {
    Open();
    WinFreespins();
    AwaitSpin({kLine});
    // The end is announced before the closing overlay has gone, so stopping two steps later lands
    // between the announcement and the end of the payment.
    ASSERT_TRUE(WaitUntil([&] { return SeriesFinished() == 1; }));
    Step(2);
    StopEngine();
    StartEngine();
    RunToLobby();
    OpenSlot("Fixture");
    EXPECT_EQ(Settle(), 2 * kLineWin);
}

TEST_F(Freespins, UnlimitedOnesResumeAndRunUntilTheirIconEndsThem) {
    Open(kUnlimitedMachine);
    Tap("BetUp");
    WinFreespins();
    // Three spins are more than the two awarded, so a counted series would be over. The third is
    // left unfinished and brings nothing; the two before it and the ending one make the three
    // lines paid below.
    for (int i = 0; i < 3; ++i) AwaitSpin({kFreespins});
    EXPECT_EQ(Hud().FSBtnCount->Content(), R"(<sprite name="infinitySymbol_0">)");
    LeaveSlot();

    OpenSlot("Fixture");
    AwaitSpin({kEndUnlimited});
    EXPECT_EQ(Settle(), 3 * 5 * kLineWin);
    EXPECT_EQ(SeriesFinished(), 1);
}

class BonusGame : public Freespins {
protected:
    static constexpr int64_t kBonusWin = 4 * kBet;

    /// Steps into the game, whose win is credited before the first press.
    void EnterGame() {
        // The balance is checked before any button is pressed, so callers must have Ledger right
        // up to this point, with the spin's own win left out.
        ASSERT_TRUE(WaitForScene("BG_Fixture"));
        Ledger += kBonusWin;
        EXPECT_EQ(Coins(), Ledger);
    }

    void PlayGame() {
        EnterGame();
        Tap("Blue");
        WaitForSlot("Fixture");
    }

    /// The machine's bonus data as the server holds it.
    std::string StoredRecord() const {
        // BgData is JSON kept as text inside the record, so a reader has to parse it again.
        return Server.Stored(UserId(), TestServer::Kind::Slot, "Fixture").value("BgData", "{}");
    }
};

TEST_F(BonusGame, TheSpinThatStartedItIsPaidOnTheReturn) {
    Open();
    StartSpin({kBonus});
    PlayGame();
    EXPECT_EQ(Settle(), kLineWin);
    EXPECT_FALSE(Data().BonusGameState.InBonus);
    Play({kLoss});
}

TEST_F(BonusGame, APauseInTheGamePaysThatSpinAndTheReturnDoesNotAgain) {
    Open();
    StartSpin({kBonus});
    EnterGame();
    // A pause may be the last thing the game gets to do, so the spin's win has to reach the server
    // now. Ledger is left as it was, and a second payment on the return would make Settle see two
    // lines.
    Engine::Service<Engine::World>().NotifyPause(true);
    Engine::Service<Engine::World>().NotifyPause(false);
    Step(3);
    EXPECT_EQ(StoredCoins(), Ledger + kLineWin);

    Tap("Leave");
    WaitForSlot("Fixture");
    EXPECT_EQ(Settle(), kLineWin);
}

TEST_F(BonusGame, FreeSpinsWonWithItAreStoredFirstAndPlayedAfterIt) {
    Open();
    Tap("BetUp");
    StartSpin({kBonusAndFreespins});
    ASSERT_TRUE(WaitForState(SlotStates::FINAL_STEP));
    Step(2);
    const Json stored = StoredFreespins("Fixture");
    EXPECT_EQ(stored["Freespins"], 2);
    EXPECT_EQ(stored["BetId"], 1);
    EXPECT_EQ(stored["CurrentWin"], 0);

    // EnterGame books one kBonusWin, so the other four are added beforehand, or its balance check
    // would fail.
    Ledger += 4 * kBonusWin;  // at five times the bet
    PlayGame();
    Ledger += TakeLandedWin();
    EXPECT_EQ(Coins(), Ledger);
    AwaitSpin({kLine});
    EXPECT_EQ(Settle(), 2 * 5 * kLineWin);
}

TEST_F(BonusGame, ASeriesThatItBreaksIntoGoesOnEvenIfTheServerMissedThat) {
    Open();
    WinFreespins();
    AwaitSpin({kBonus});
    Server.On("api/user-slot-data/put").Answer(500);
    Log.AllowError("500");
    PlayGame();
    // The winning spin and one free spin have run, so the return has not started the next by
    // itself at this point. The broken-off spin's line is still unpaid and shows up in the two
    // lines settled below.
    EXPECT_EQ(TimesEntered(SlotStates::PRE_START), 2);
    EXPECT_EQ(Coins(), Ledger);

    Server.Heal();
    AwaitSpin({kLine});
    EXPECT_EQ(Settle(), 2 * kLineWin);
    EXPECT_EQ(SeriesFinished(), 1);
}

TEST_F(BonusGame, ASeriesWhoseLastSpinStartsItEndsOnTheReturn) {
    const ReelMatrix bonusAlone = Rows({{1, 4, 2, 101, 3}, {2, 5, 3, 101, 1}, {3, 6, 1, 101, 2}});
    Open();
    int series = 0;
    // The first free spin loses, so the sum is that of the last spin alone. The second case has
    // bonus icons without a line, and a series worth 0 must end all the same.
    for (const auto& [last, win] : {std::pair(kBonus, kLineWin), {bonusAlone, 0}}) {
        WinFreespins();
        AwaitSpin({kLoss});
        AwaitSpin({last});
        EnterGame();
        EXPECT_EQ(SeriesFinished(), series);
        Tap("Red");
        WaitForSlot("Fixture");
        EXPECT_EQ(Settle(), win);
        EXPECT_EQ(SeriesFinished(), ++series);
    }
}

TEST_F(BonusGame, TheShownTotalIsWhatWasCreditedAlsoAfterAFirstMultiplierOfOne) {
    Open(
        R"({"AdditionalConfig": {"Bonus": {"Mult": [1, 1, 1, 1, 1, 1, 1, 1], "EndCondition": [1, 1, 1, 1, 1, 1, 0, 0]}}})");
    StartSpin({kBonus});
    ASSERT_TRUE(WaitForScene("BG_Fixture"));
    // The number of turns varies, so it is worked out from the credit: with multipliers of 1, each
    // turn is worth one bet. After the second press the total is 2 * kBet and the label reads x2.
    const int64_t cycles = (Coins() - Ledger) / kBet;
    ASSERT_GT(cycles, 1);
    EXPECT_EQ(TextOf("Win"), "Win: 3,000");

    for (int cycle = 1; cycle <= cycles; ++cycle) {
        Tap("Blue");
        Tap("Red");  // dropped, as the wheel is turning
        const std::string total = Core::StringUtils::NumberToString(cycle * kBet);
        ASSERT_TRUE(WaitUntil([&] { return TextOf("Win") == total; }));
        EXPECT_EQ(TextOf("Mult"), fmt::format("x{}", cycle));
    }
    WaitForSlot("Fixture");
}

TEST_F(BonusGame, IsLeftOnceHoweverOftenThePlayerTaps) {
    const int& finished = Count(AppEvents::BonusGameFinished);
    Open();
    StartSpin({kBonus});
    EnterGame();
    Server.ForgetRequests();
    // The reference turns empty when the button is destroyed with its scene, so the loop below
    // clicks until the very last moment.
    const Ref<Engine::Button> leave = Engine::FindObject("Leave")->Find<Engine::Button>();
    ASSERT_TRUE(WaitUntil([&] {
        if (leave) leave->SimulateClick();
        return !leave;
    }));

    EXPECT_EQ(Settle(), kLineWin);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(Server.Requests("api/slots").size(), 1u);
}

TEST_F(BonusGame, IsPlayedAndPaidThoughThePlayerLeavesTheSlotBeforeItOpensAndThenEndsInTheLobby) {
    Open();
    StartSpin({kBonus});
    ASSERT_TRUE(WaitForState(SlotStates::FINAL_STEP));
    // Leaving is asked for before the game's scene has opened. The game still comes first, and its
    // end then leads to the lobby instead of the machine.
    Tap("ToMap");
    EnterGame();
    Tap("Blue");
    ASSERT_TRUE(WaitForScene("Lobby"));
    EXPECT_EQ(TakeLandedWin(), kLineWin);
    EXPECT_EQ(Coins(), Ledger += kLineWin);
    EXPECT_FALSE(SlotsEngine::SlotMainData::Active());
    Step(3);
    EXPECT_EQ(StoredCoins(), Ledger);

    // The next visit is an ordinary one.
    OpenSlot("Fixture");
    Play({kLoss});
    LeaveSlot();
    EXPECT_EQ(Coins(), Ledger);
}

// The spin and its game's record reach the server together, before its scene: a run that ends in between, killed or
// closed, leaves the game owed, and the machine's next visit pays it from its draws, once.
TEST_F(BonusGame, WonInARunThatEndsBeforeItsSceneIsPaidAtTheNextVisit) {
    for (const bool isKilled : {true, false}) {
        SCOPED_TRACE(isKilled ? "killed" : "closed");
        Open();
        StartSpin({kBonus});
        ASSERT_TRUE(WaitForState(SlotStates::FINAL_STEP));
        const auto isOwed = [&] {
            // With exceptions turned off, unreadable text gives a discarded value, which is_object
            // rejects, so the wait simply goes on.
            const Json record = Json::parse(StoredRecord(), nullptr, false);
            return record.is_object() && record.value("IsOwed", false);
        };
        ASSERT_TRUE(WaitUntil([&] { return isOwed() && StoredCoins() == Ledger; }, 1));
        // Had the scene opened already, the game would have been credited there and the visit
        // below would prove nothing.
        ASSERT_NE(SceneController::CurrentSceneName(), "BG_Fixture");
        // The comma binds more loosely than the conditional, so the last StopEngine runs in both
        // cases, after the close as well.
        isKilled ? StopEngine() : Runtime().Close(), StopEngine();
        StartEngine();
        RunToLobby();
        // The new run's balance becomes the starting point, so the check after OpenSlot measures
        // the game's win alone.
        Ledger = Coins();

        OpenSlot("Fixture");
        EXPECT_EQ(Coins(), Ledger += kBonusWin);
        Step(3);
        EXPECT_EQ(StoredCoins(), Ledger);
        EXPECT_FALSE(isOwed());
        LeaveSlot();
        OpenSlot("Fixture");
        EXPECT_EQ(Coins(), Ledger) << "paid twice";
        LeaveSlot();
    }
}

TEST_F(BonusGame, ATableThatCannotBePlayedIsLoggedPaysNothingAndEndsTheGame) {
    Log.ExpectError("[SLOTS]");
    for (const char* table :
         {R"({"Mult": [4, 4], "EndCondition": [1, 0]})", R"({"Mult": [4, 5, 4, 4], "EndCondition": [0, 0, 0, 0]})"}) {
        SCOPED_TRACE(table);
        AddFixtureMachine({{"AdditionalConfig", {{"Bonus", Json::parse(table)}}}});
        OpenSlot("Fixture");
        StartSpin({kBonus});
        // EnterGame would not do here, as it expects a credit. The scene closes without a press,
        // and only the spin's own line is paid; the second table has no end condition set at all.
        ASSERT_TRUE(WaitUntil([] { return SceneController::CurrentSceneName() == "BG_Fixture"; }));
        WaitForSlot("Fixture");
        EXPECT_EQ(Settle(), kLineWin);
        LeaveSlot();
    }
}

}  // namespace
}  // namespace Testing
