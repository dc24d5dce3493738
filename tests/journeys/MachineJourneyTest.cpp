/*
 * Plays whole slot machines through the real interface with forced reel windows and compares the
 * coins with a ledger kept beside the game. A test enters a machine, starts a spin on chosen
 * windows, waits for states of the slot's state machine, and then settles or plays out what
 * follows: further steps, a free spin series, or a bonus scene. Four machines run through one
 * parameterised set of tests, while their special features and the Moon are tested separately.
 * Listeners for the start and end of a series tell the shared helpers when to book its win, so
 * they have to be in place before the slot opens.
 */
#include "core/events/AppEvents.h"
#include "core/scenes/SceneController.h"
#include "core/sound/SoundManager.h"
#include "engine/base/Clock.h"
#include "engine/draw/Screen.h"
#include "engine/text/Text.h"
#include "engine/widgets/Button.h"
#include "lobby/effects/ProgressbarComponent.h"
#include "lobby/popups/BaseBigWinController.h"
#include "server/account/UserController.h"
#include "slots/engine/SlotConstants.h"
#include "slots/engine/spin/FeatureRules.h"
#include "slots/view/bonus/BaseBonusGameController.h"
#include "slots/view/bonus/CardBonusGameController.h"
#include "slots/view/bonus/meteor/LevelController.h"
#include "slots/view/hud/SlotUIController.h"
#include "slots/view/paytable/BasePaytablePopup.h"
#include "slots/view/reels/SlotReelGroup.h"
#include "slots/view/reels/StepLamps.h"
#include "slots/view/reels/motion/BaseMoveController.h"
#include "support/MeteorPilot.h"
#include "support/SlotFixture.h"

namespace Testing {
namespace {

using namespace SlotsEngine;
using Core::AppEvents;
using Engine::FindInScene;

const ReelMatrix kLoss = LosingWindow();
// The top row runs 1, 1, 1 and breaks at the 5 on the fourth reel, which makes the win of three.
const ReelMatrix kLine = Rows({{1, 1, 1, 5, 3}, {2, 5, 3, 6, 1}, {3, 6, 2, 4, 2}});
const ReelMatrix kManyLines = Rows({{6, 6, 0, 6, 6}, {2, 0, 6, 0, 1}, {3, 4, 2, 4, 2}});

// One row of data for the parameterised tests. The window defaults have three rows, so a machine
// with another number of rows has to override SeriesEnd, Loss, Line and ManyLines together, as
// kMeteor does. The designated initialisers below must follow the order of these fields.
struct Machine {
    std::string Id;
    std::vector<ReelMatrix> TwoSteps;
    std::vector<ReelMatrix> Freespins;
    /// What the spins land on once a series that was left is resumed, so that it ends.
    std::vector<ReelMatrix> SeriesEnd = {kLine, kLoss};
    /// Windows of the machine's shape: nothing on a line, a win of three, and wins on many lines.
    ReelMatrix Loss = kLoss;
    ReelMatrix Line = kLine;
    ReelMatrix ManyLines = kManyLines;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Machine. Without it a failed case would print its parameter as raw bytes.
void PrintTo(const Machine& machine, std::ostream* out) {
    *out << machine.Id;
}

// The free spins come from a single window with a 110 on each of the three middle reels, while the
// second step lands on a plain win of three.
const Machine kVivudar{
    .Id = "1_Vivudar",
    .TwoSteps = {Rows({{1, 4, 7, 5, 3}, {2, 5, 3, 7, 1}, {3, 6, 1, 4, 7}}), kLine},
    .Freespins = {Rows({{1, 110, 2, 5, 3}, {2, 5, 110, 6, 1}, {3, 6, 1, 110, 2}})},
};
// Here a win is itself what brings the next step: a line and then a loss make two steps, and four
// lines in a row before a loss lead to the free spins.
const Machine kService{
    .Id = "2_Service",
    .TwoSteps = {kLine, kLoss},
    .Freespins = {kLine, kLine, kLine, kLine, kLoss},
};

// The five relic shards, one a reel, and the storm that ends an unlimited series.
const ReelMatrix kMarsThreeShards = Rows({{110, 111, 112, 5, 3}, {2, 5, 3, 6, 1}, {3, 6, 1, 4, 2}});
// The shards of the window before stay locked in the top row of the first three reels, so this
// line of four 6s runs through the middle row, where they do not cover it.
const ReelMatrix kMarsLineUnderShards = Rows({{1, 4, 2, 5, 3}, {6, 6, 6, 6, 1}, {3, 5, 1, 4, 2}});
const ReelMatrix kMarsAllShards = Rows({{110, 111, 112, 5, 114}, {2, 5, 3, 113, 1}, {3, 6, 1, 4, 2}});
// The storm is the 109 on the second reel. The top row also carries three 1s, so the window that
// ends the series has a line as well.
const ReelMatrix kMarsStorm = Rows({{1, 1, 1, 5, 3}, {2, 109, 3, 6, 1}, {3, 6, 1, 4, 2}});
// The window with all the shards is given twice, so the step after it brings no shard that is not
// already there. One storm window is enough to end the series.
const Machine kMars{
    .Id = "4_Mars",
    .TwoSteps = {kMarsThreeShards, kMarsLineUnderShards},
    .Freespins = {kMarsAllShards, kMarsAllShards},
    .SeriesEnd = {kMarsStorm},
};

// Four rows.
const ReelMatrix kMeteorLoss = LosingWindow(4);
const ReelMatrix kMeteorLine = Rows({{1, 1, 1, 6, 3}, {2, 6, 3, 7, 4}, {3, 7, 4, 8, 1}, {4, 8, 1, 5, 2}});
// A line of ice over a bomb that clears the third row, and one that clears the fourth reel.
const ReelMatrix kMeteorRowBlast = Rows({{1, 1, 1, 6, 3}, {2, 6, 3, 7, 4}, {3, 7, 111, 8, 1}, {4, 8, 1, 5, 2}});
const ReelMatrix kMeteorReelBlast = Rows({{1, 1, 1, 6, 3}, {2, 6, 3, 112, 4}, {3, 7, 4, 8, 1}, {4, 8, 1, 5, 2}});
// The three 101s stand on the second, third and fifth reels.
const ReelMatrix kMeteorTargets = Rows({{1, 5, 2, 6, 101}, {2, 101, 3, 7, 4}, {3, 7, 101, 8, 1}, {4, 8, 1, 5, 2}});
// The 200s fill the whole fifth reel, one in each of the four rows.
const ReelMatrix kMeteorPortals = Rows({{1, 5, 2, 6, 200}, {2, 6, 3, 7, 200}, {3, 7, 4, 8, 200}, {4, 8, 1, 5, 200}});
const Machine kMeteor{
    .Id = "5_Meteor",
    .TwoSteps = {kMeteorRowBlast, kMeteorLoss},
    .Freespins = {kMeteorPortals, kMeteorLoss},
    .SeriesEnd = {kMeteorLine, kMeteorLoss},
    .Loss = kMeteorLoss,
    .Line = kMeteorLine,
    .ManyLines = Rows({{6, 6, 0, 6, 6}, {2, 0, 6, 0, 1}, {3, 4, 6, 4, 2}, {6, 6, 0, 6, 6}}),
};

/// The shapes of window that every moment is looked at in; the last is the one that the journeys play in.
struct Shape {
    const char* Name;
    glm::ivec2 Pixels;
};
// The order matters: the loops over these shapes set the window size and do not put it back, so
// whatever stands last stays in force for the rest of the test.
constexpr Shape kShapes[] = {{"4x3", {1440, 1080}}, {"21x9", {2520, 1080}}, {"16x9", {1920, 1080}}};

// Keeps the digits of a label and drops the rest, so "x3" gives 3 and "12,500" gives 12500. A sign
// or a decimal point is lost too, so this suits whole amounts that are not negative. A label
// without digits counts as 0.
int64_t NumberIn(const Ref<Engine::Text>& label) {
    std::string digits = label->Content();
    std::erase_if(digits, [](char letter) { return !std::isdigit(letter); });
    return digits.empty() ? 0 : std::stoll(digits);
}

/// The shipped machines, played as a player does. Every amount in the ledger is priced from the reels or read off the
/// screen.
class MachineJourney : public SlotFixture {
protected:
    // The listeners come first because a stored series can end while the slot is still opening.
    // Tests that come back to the machine call OpenSlot directly, so the listeners are added once
    // in a test.
    void Enter(const std::string& slotId) {
        slotId_ = slotId;
        Core::Events().AddListener(AppEvents::FreespinsStarted, Unowned([this] { OnSeriesStarted(); }));
        Core::Events().AddListener(AppEvents::FreespinsFinished, Unowned([this] { hasSeriesEnded_ = true; }));
        OpenSlot(slotId);
    }

    /// Pictures of the moment in every shape of window, for the eye (with ORBIREEL_PICTURES in the environment): a
    /// picture costs more than the frames around it. Each shape is laid out for a frame before its picture.
    void Look(const std::string& moment) {
        // Without the variable no frame is stepped here, so a test must not count on this call to
        // move the game on.
        if (!std::getenv("ORBIREEL_PICTURES")) return;
        for (const auto& [shape, pixels] : kShapes) {
            Engine::Screen::SetPixelSize(pixels);
            Step();
            Screenshot(fmt::format("journey-{}-{}-{}", slotId_, moment, shape));
        }
    }
    /// One picture in the window as it is, without a frame between: a still of a strip.
    void LookNow(const std::string& moment) {
        if (std::getenv("ORBIREEL_PICTURES")) Screenshot(fmt::format("journey-{}-{}", slotId_, moment));
    }
    // The time passes whether or not pictures are taken, so the waits that tests place here hold
    // in both kinds of run.
    void LookAfter(double seconds, const std::string& moment) {
        RunFor(seconds);
        Look(moment);
    }

    // The windows are set before the tap, so that they are in place when the spin starts.
    void StartSpin(const Windows& windows) {
        ForceReels(windows);
        TapSpin();
    }

    /// Plays whatever the last spin leads to, and then holds the coins against the ledger.
    void PlayOut() {
        // The active check comes first, so the state machine is asked for its state when there is
        // an active slot and not while a bonus scene has replaced it.
        const auto isAtRest = [] { return SlotMain::Active() && Slot().StateMachine->IsState(SlotStates::IDLE); };
        const auto isInBonus = [] { return Core::SceneController::CurrentSceneName().starts_with("BG_"); };
        // A series can contain a bonus and a bonus can return into a series, so the loop goes
        // round until the slot rests. A failed assertion in a helper leaves just that helper,
        // which is why the loop also stops on failure.
        do {
            ASSERT_TRUE(WaitUntil([&] { return isAtRest() || isInBonus() || hasSeriesEnded_; }, 600));
            // The exchange clears the flag as it reads it, so one end of a series is booked once.
            // Booking comes before the check for rest because it reads labels that show the result
            // of the series.
            if (std::exchange(hasSeriesEnded_, false)) BookSeries();
            // The Meteor's bonus is the shooter and any other machine that gets here has the
            // wheel. The Moon's card game is not handled here; its own test plays it.
            if (isInBonus()) slotId_ == kMeteor.Id ? PlayShooter() : PlayWheel();
            Step(2);
        } while (!isAtRest() && !HasFailure());
        Settle();
    }

    // Presses blue and red in turn until the game offers Collect, whatever number of turns that
    // takes.
    void PlayWheel() {
        ASSERT_TRUE(WaitForScene("BG_" + slotId_));
        const Ref<BaseBonusGameController> game = FindInScene<BaseBonusGameController>();
        if (IsLooking) Look("wheel-start");
        for (int turn = 0; !CanTap("Collect"); ++turn) {
            Tap(turn % 2 == 0 ? game->BlueBTN : game->RedBTN);
            // Either the buttons come back for another turn or the game is over, so the wait has
            // to accept both.
            ASSERT_TRUE(WaitUntil([&] { return CanTap(game->BlueBTN) || CanTap("Collect"); }));
        }
        if (IsLooking) Look("wheel-result");
        // The three labels must agree with one another: a multiplier of 3 on a bet of 200 has to
        // show 600.
        EXPECT_EQ(NumberIn(game->WinFinalField), NumberIn(game->MultFinalField) * NumberIn(game->BetFinalField));
        Ledger += NumberIn(game->WinFinalField);
        // The coins are compared before Collect is tapped, so the win has to be credited by the
        // time the result shows and not by the tap.
        EXPECT_EQ(Coins(), Ledger);
        Tap("Collect");
        WaitForSlot(slotId_);
    }

    /// Holds the pointer and drags the ship about until the level ends, then returns to the slot.
    void PlayShooter() {
        ASSERT_TRUE(WaitForScene("BG_" + slotId_));
        const Ref<LevelController> level = FindInScene<LevelController>();
        ASSERT_TRUE(level);
        // With 1,050 coins of which the level has credited 50, this gives 1,000; a final win of
        // 400 must then leave 1,400. Taking the credited part off keeps it from being counted
        // twice.
        const int64_t before = Coins() - level->Credited();  // it pays its first win as it starts
        // The moments to look at, by the level's time: its start, a busy wave, a strip of the busiest waves a quarter
        // of a second apart, taken without a frame between, and the boss.
        std::vector<std::pair<double, std::string>> moments = {
            {1, "shooter-start"}, {27, "shooter-wave"}, {34, "shooter-boss"}};
        for (int still = 0; still < 8; ++still)
            moments.emplace_back(25 + 0.25 * still, fmt::format("shooter-strip-{}", still));
        // The strip falls between 25 and 26.75 seconds, ahead of moments listed before it, and the
        // loop below walks the list once from front to back, so it has to be in order of time.
        std::ranges::sort(moments);
        auto moment = moments.begin();
        const double start = Engine::Clock::GameTime();
        for (int frame = 0; !level->HasEnded() && !HasFailure(); ++frame) {
            // The limit of 5,400 frames turns a level that does not end into a failure instead of
            // a hang.
            ASSERT_LT(frame, 90 * 60) << "the level never ends";
            // The pilot steers before the step, so its input is sent ahead of the frame it is
            // meant for.
            Pilot.Steer();
            Step();
            // At most one moment is taken in a pass. If two are due together, the second follows
            // in the next pass.
            if (!IsLooking || moment == moments.end() || Engine::Clock::GameTime() - start < moment->first) continue;
            // The stills of the strip must not go through Look, which would resize the window and
            // step three frames for each of them.
            moment->second.starts_with("shooter-strip") ? LookNow(moment->second) : Look(moment->second);
            ++moment;
        }
        // The pointer is let go so that it is not still held down when the slot comes back.
        Pilot.Release();
        EXPECT_GT(level->winValue, level->GetBonusGameValidBet()) << "the pilot hits something";
        if (IsLooking) LookAfter(1, "shooter-final");
        Ledger += level->winValue;
        // The first check covers what the level itself paid, and the next one the whole account,
        // so a failure shows which of the two went wrong.
        EXPECT_EQ(Coins(), before + level->winValue);
        EXPECT_EQ(Coins(), Ledger);
        WaitForSlot(slotId_);
    }

    // Governs the pictures taken inside the play helpers. The tests' own calls to Look do not ask
    // it.
    bool IsLooking = true;
    // Counts series that PlayOut has booked, so a series that a test waits for by itself is not
    // included.
    int SeriesPlayed = 0;
    MeteorPilot Pilot{[this](Engine::InputEvent event) { Send(event); }};

private:
    // The spin that won the series is paid apart from it, so no multiplier applies to that.
    void OnSeriesStarted() {
        // The flag makes a repeated start event harmless: when a series is left and resumed, what
        // has landed by then belongs to the series and must not be booked as the win of the spin
        // that won it.
        if (!std::exchange(isInSeries_, true)) Ledger += TakeLandedWin();
    }

    // Runs while the result of the series is on the screen, since it reads the multiplier and the
    // win from there.
    void BookSeries() {
        RunFor(2);
        if (IsLooking) Look("freespins-end");
        const bool isMultiplied = Hud().FSMult->IsActiveInScene();
        EXPECT_EQ(isMultiplied, slotId_ == kVivudar.Id);
        // What landed since the series started is multiplied as a whole: 40,000 with a multiplier
        // of 3 gives 120,000. Where no multiplier shows, the factor is 1.
        const int64_t win =
            TakeLandedWin() * (isMultiplied ? NumberIn(Hud().FSMult->FindInChildren<Engine::Text>()) : 1);
        EXPECT_EQ(NumberIn(Hud().FSWinField), win);
        Ledger += win;
        EXPECT_EQ(StoredCoins(), Ledger);
        // Cleared so that a later series in the same test books the win of its own first spin
        // again.
        isInSeries_ = false;
        ++SeriesPlayed;
    }

    std::string slotId_;
    // Stays true from the start of a series until it is booked, also while the player is away in
    // the lobby.
    bool isInSeries_ = false;
    // The listener just sets this mark and PlayOut does the booking, because BookSeries steps
    // frames itself and would otherwise do so from inside an event.
    bool hasSeriesEnded_ = false;
};

class EachMachine : public MachineJourney, public testing::WithParamInterface<Machine> {
protected:
    // The base sets the game up first; Enter needs it running.
    void SetUp() override {
        MachineJourney::SetUp();
        Enter(GetParam().Id);
    }
};

// Goes from the plainest result to the largest, so a failure early on points at the basics and not
// at the big win.
TEST_P(EachMachine, ShowsAndPaysALossAWinASecondStepAndABigWin) {
    for (const auto& [shape, pixels] : kShapes) {
        Engine::Screen::SetPixelSize(pixels);
        RunFor(0.1);
        // All four controls must be within reach in each shape, not just in the one the rest of
        // the test plays in.
        for (const char* control : {"Paytable", "BetDown", "BetUp", "Spin"}) EXPECT_TRUE(CanTap(control)) << shape;
    }
    Look("rest");
    EXPECT_EQ(Play({GetParam().Loss}), 0);

    // The loss behind the line is for machines where a win brings another step; it ends the chain
    // there.
    StartSpin({GetParam().Line, GetParam().Loss});
    LookAfter(0.8, "spinning");
    ASSERT_TRUE(WaitForState(SlotStates::ONE_LINE_ANIMATION));
    LookAfter(0.5, "line");
    EXPECT_GT(Settle(), 0);

    StartSpin(GetParam().TwoSteps);
    ASSERT_TRUE(WaitForState(SlotStates::AFTER_WIN_ANIMATION));
    LookAfter(0.3, "second-step");
    EXPECT_GT(Settle(), 0);
    // Exactly two steps: the first window leads on and the second must not.
    EXPECT_EQ(Data().SpinResult.NumSteps(), 2);

    StartSpin({GetParam().ManyLines, GetParam().Loss});
    ASSERT_TRUE(WaitForState(SlotStates::ALL_LINES_ANIMATION));
    LookAfter(0.7, "all-lines");
    ASSERT_TRUE(WaitUntil([] { return bool(FindInScene<BaseBigWinController>()); }));
    LookAfter(2, "big-win");
    Tap("SkipBigWin");
    Tap("SkipBigWin");
    const int64_t win = Settle();
    // The amount on the screen has to match the win that was settled, even though the big win was
    // skipped.
    EXPECT_EQ(NumberIn(Hud().WinField), win);
}

TEST_P(EachMachine, SpinsBySpaceStopsQuicklyAndSpinsByItselfWhenHeld) {
    ForceReels({GetParam().Loss});
    // Times one spin in game time, so the speed of the computer does not matter. The bet is booked
    // by hand as the spin starts from the keyboard, and once whatever the number of presses,
    // because a second press stops the spin and starts no other.
    const auto timeSpin = [&](int presses) {
        const double start = Engine::Clock::GameTime();
        Ledger -= ShownBet();
        for (int i = 0; i < presses; ++i) {
            PressKey(Engine::Key::Space);
            RunFor(0.3);
        }
        Settle();
        return Engine::Clock::GameTime() - start;
    };
    const double fullSpin = timeSpin(1);
    // The margin of 0.4 seconds keeps a difference of a few frames from passing as a quick stop.
    EXPECT_LT(timeSpin(2), fullSpin - 0.4);

    ForceReels({GetParam().Line, GetParam().Loss});
    // Holding the button this long starts spins that repeat by themselves, where a tap would start
    // one.
    Hold("Spin", 1.7);
    AwaitSpin({GetParam().Loss});
    AwaitSpin({GetParam().Line, GetParam().Loss});
    LookAfter(0.5, "autospin");
    Tap("StopAuto");
    // Three spins have started by now, the held one and the two awaited, and their bets are booked
    // together before the account is settled.
    Ledger -= 3 * ShownBet();
    Settle();
    // Two timed spins and three automatic ones. A sixth entry would mean that StopAuto did not
    // stop the series of spins or that a second press of Space started a new one.
    EXPECT_EQ(TimesEntered(SlotStates::PRE_START), 2 + 3);
}

TEST_P(EachMachine, PlaysAtTheChosenBetForAsLongAsTheCoinsCoverIt) {
    const int64_t usualWin = Play({GetParam().Line, GetParam().Loss});
    const int64_t usualBet = ShownBet();
    // Two steps up and one down use both buttons and still end above the usual bet.
    Tap("BetUp");
    Tap("BetUp");
    Tap("BetDown");
    EXPECT_GT(ShownBet(), usualBet);
    // A win grows in proportion to the bet: 50 at a bet of 100 must become 100 at 200. Multiplying
    // before dividing keeps the integer division from cutting the result.
    EXPECT_EQ(Play({GetParam().Line, GetParam().Loss}), usualWin * ShownBet() / usualBet);

    Tap("Paytable");
    LookAfter(1, "paytable");
    ASSERT_TRUE(FindInScene<BasePaytablePopup>());
    EXPECT_FALSE(CanTap("Spin"));
    // The key must be blocked by the popup just as the button is. Unchanged coins show that no bet
    // was taken.
    PressKey(Engine::Key::Space);
    Step();
    EXPECT_EQ(Coins(), Ledger);
    Tap(FindInScene<BasePaytablePopup>()->CloseButton);

    // Exactly one bet is left, so the first spin must still be allowed and a loss brings the coins
    // to 0.
    SetCoins(ShownBet());
    Play({GetParam().Loss});
    int offers = 0;
    Core::Game().User->LowOnCoinsDefault.Add(Unowned([&] { ++offers; }));
    // This tap must not start a spin, so it does not go through StartSpin and no bet is booked.
    Tap("Spin");
    LookAfter(1, "no-coins");
    EXPECT_EQ(offers, 1);
    EXPECT_EQ(Coins(), 0);
    EXPECT_TRUE(Slot().StateMachine->IsState(SlotStates::IDLE));
}

TEST_P(EachMachine, PlaysFreeSpinsThatAreLeftAndResumed) {
    // The bet is moved off its usual value so that the check after the return shows it was
    // restored and not merely left at the default.
    Tap("BetUp");
    const int64_t bet = ShownBet();
    StartSpin(GetParam().Freespins);
    ASSERT_TRUE(WaitUntil([] { return Hud().FSButton->IsRunning(); }, 60));
    LookAfter(1.5, "freespins-start");
    const bool isUnlimited = Data().FreespinModel().Freespins() == kUnlimitedFreespins;
    // Read before the next free spin is awaited, while the label still gives the full number.
    const int64_t spins = NumberIn(Hud().FSCount);

    AwaitSpin({GetParam().Line, GetParam().Loss});
    // While the win shows: a free spin goes on as soon as the lines have all shown once.
    ASSERT_TRUE(WaitForState(SlotStates::ALL_LINES_ANIMATION));
    LookAfter(0.3, "freespins");
    AwaitSpin({GetParam().Loss});
    Tap("ToMap");
    RunToLobby();
    // The win of the series so far is not in the coins yet: the ledger holds the spin that won the
    // series and nothing of the free spins.
    EXPECT_EQ(Coins(), Ledger);

    OpenSlot(GetParam().Id);
    EXPECT_EQ(ShownBet(), bet);
    ForceReels(GetParam().SeriesEnd);
    PlayOut();
    EXPECT_EQ(SeriesPlayed, 1);
    // An unlimited series goes on until the first spin after the return lands on what ends it.
    EXPECT_EQ(TimesEntered(SlotStates::PRE_START), 1 + (isUnlimited ? 3 : spins));
}

TEST_P(EachMachine, KeepsTheBooksOverManySpinsOfItsOwnReels) {
    IsLooking = false;
    // Enough coins that 80 bets in a row cannot run out, whatever the reels bring.
    SetCoins(1'000'000'000);
    for (int spin = 0; spin < 80 && !HasFailure(); ++spin) {
        TapSpin();
        // On odd spins a second tap stops the reels early. It is a plain tap and not TapSpin, as
        // it is not meant to start another spin.
        if (spin % 2 == 1) Tap("Spin");
        PlayOut();
    }
    LeaveSlot();
    // The restart makes the last comparison run on coins that were saved and loaded again.
    RestartGame();
    EXPECT_EQ(Coins(), Ledger);
}

/// Follows every icon of every reel from frame to frame, and notes the longest way that one of them went in a frame,
/// as a share of a row.
class Motion {
public:
    // Has to be called once after each frame, because a skipped frame would count as one long
    // move.
    void Observe() {
        const auto& reels = SlotFixture::Slot().ReelGroup->Reels;
        places_.resize(reels.size());
        for (size_t i = 0; i < reels.size(); ++i) {
            const BaseReel& reel = *reels[i];
            const ReelIcons& moving = reel.RotateController->Icons();
            std::map<const SceneObject*, std::pair<int, float>> now;
            // While a reel moves its icons are held by the rotate controller, and at rest by the
            // reel itself; the empty list tells which applies.
            for (const Ref<IReelIcon>& icon : moving.empty() ? reel.Icons : moving) {
                if (icon && icon->Object().IsActiveInScene()) {
                    now[&icon->Object()] = {icon->IconId(), icon->Object().Position().y};
                }
            }
            for (const auto& [object, place] : now) {
                // An icon that went back to the pool comes out with another id, or in a frame of its own.
                const auto before = places_[i].find(object);
                // An icon not seen in the last frame has no earlier place to measure from, so the
                // first call for a spin measures nothing.
                if (before == places_[i].end() || before->second.first != place.first) continue;
                // Measured against the row pitch so that one limit fits machines of different
                // sizes: a move of 30 at a pitch of 120 counts as 0.25.
                Longest = std::max(Longest, std::abs(place.second - before->second.second) / reel.RowPitch());
            }
            // The whole map is replaced, so an icon that is hidden for a frame is forgotten and
            // its return is not taken for a jump.
            places_[i] = std::move(now);
        }
    }

    // Keeps the largest value over the object's life, so each spin to be judged needs a new
    // Motion.
    float Longest = 0;

private:
    // One map for each reel, from an icon's object to its id and height in the last frame. The
    // pointers serve as keys and are not followed.
    std::vector<std::map<const SceneObject*, std::pair<int, float>>> places_;
};

TEST_P(EachMachine, LandsAndCascadesWithoutAJump) {
    for (const bool isQuick : {false, true}) {
        StartSpin(GetParam().TwoSteps);
        Motion motion;
        const auto isAtRest = [] { return SlotFixture::Slot().StateMachine->IsState(SlotStates::IDLE); };
        // The first frames are let through without the check for rest, since the machine may not
        // have left IDLE yet and the loop would end before the spin began.
        for (int frame = 0; frame < 1200 && !(frame > 2 && isAtRest()); ++frame) {
            if (isQuick && frame == 30) {
                // The press takes the place of the step, so that the motion is still observed
                // after each single frame.
                PressKey(Engine::Key::Space);  // which takes a frame
            } else {
                Step();
            }
            motion.Observe();
        }
        // Steps count from 0, so 1 is the second one: the cascade did take place during the frames
        // that were observed.
        EXPECT_EQ(Data().SpinResult.CurrentStep, 1);
        EXPECT_LT(motion.Longest, 0.4f) << (isQuick ? "quick stop" : "");
        EXPECT_GT(Settle(), 0);
    }
}

// The ids become the ends of the test names, so they may hold just letters, digits and
// underscores. The Moon is not in the list; its lines lock and grow, and its own tests below
// supply windows for that.
INSTANTIATE_TEST_SUITE_P(Journey, EachMachine, testing::Values(kVivudar, kService, kMars, kMeteor),
                         [](const auto& each) { return each.param.Id; });

TEST_F(MachineJourney, ThreeBonusIconsLeadToTheWheelAndBack) {
    Enter(kService.Id);
    // The 101s stand on the second, fourth and fifth reels, next to a line of three 1s that is
    // paid as well.
    StartSpin({Rows({{1, 1, 1, 5, 101}, {2, 101, 3, 6, 1}, {3, 6, 2, 101, 2}}), kLoss});
    ASSERT_TRUE(WaitForState(SlotStates::FINAL_STEP));
    LookAfter(0.8, "bonus-icons");
    const int64_t before = Ledger;
    PlayOut();
    EXPECT_GT(Ledger, before + ShownBet());
    LookAfter(1.5, "back-from-wheel");
    Play({kLoss});
}

TEST_F(MachineJourney, MarsLocksEveryNewShardForOneMoreRespin) {
    Enter(kMars.Id);
    // The top row has ordinary icons where the first three shards were, so those shards can still
    // show at the end just if they were locked.
    const ReelMatrix fourthShard = Rows({{1, 4, 2, 5, 3}, {2, 5, 3, 113, 1}, {3, 6, 1, 4, 2}});
    StartSpin({kMarsThreeShards, fourthShard, kLoss});
    ASSERT_TRUE(WaitForState(SlotStates::RESPIN));
    ASSERT_TRUE(WaitForState(SlotStates::RESPIN));
    LookAfter(0.6, "respin-grows");
    Settle();
    // Three shards, then the fourth, then a window without a new one, which ends the respins.
    EXPECT_EQ(Data().SpinResult.NumSteps(), 3);
    // Cells are read by reel first and row second, so (3, 1) is the middle row of the fourth reel,
    // where shard 113 landed.
    const ReelMatrix shown = IconsOnReels();
    EXPECT_EQ((std::vector{shown.At(0, 0), shown.At(1, 0), shown.At(2, 0), shown.At(3, 1)}),
              (std::vector{110, 111, 112, 113}));
}

TEST_F(MachineJourney, MarsSunSpreadsOverThreeReelsUntilTheStormEndsTheSeries) {
    Enter(kMars.Id);
    StartSpin(kMars.Freespins);
    ASSERT_TRUE(WaitUntil([] { return Hud().FSButton->IsRunning(); }, 60));
    EXPECT_EQ(Data().FreespinModel().Freespins(), kUnlimitedFreespins);

    AwaitSpin({Rows({{1, 4, 2, 5, 3}, {2, 5, 9, 6, 1}, {3, 6, 1, 4, 2}})});
    ASSERT_TRUE(WaitForState(SlotStates::PRE_WIN_ANIMATION));
    // The storm is set while the sun is still being shown, because the next free spin starts by
    // itself and would otherwise go ahead without it.
    ForceReels({kMarsStorm});
    LookAfter(0.4, "wild-3x3");
    // Every line crosses the three reels that the sun covers, so each of them pays from the first reel on.
    const SpinStepModel& step = *Data().SpinResult.GetCurrentStep();
    EXPECT_EQ(std::ssize(step.Paylines), std::ssize(Data().SlotModel->PaylineMap));
    // The first reel's own icon and the three covered reels make at least 4; the fifth reel may
    // add one.
    for (const SlotPayline& line : step.Paylines) EXPECT_GE(line.IconsCount, 4);

    ASSERT_TRUE(WaitForState(SlotStates::PRE_START));
    ASSERT_TRUE(WaitForState(SlotStates::PRE_WIN_ANIMATION));
    Step(2);
    EXPECT_TRUE(Core::Sound().SfxIsPlaying("MarsStorm"));
    LookAfter(0.8, "storm");
    PlayOut();
    EXPECT_EQ(SeriesPlayed, 1);
    // The spin that won the series, the one with the sun and the one with the storm.
    EXPECT_EQ(TimesEntered(SlotStates::PRE_START), 3);
}

TEST_F(MachineJourney, MeteorBlastsARowAndAReelIntoItsMeterWhichPaysFreeSpinsWhenFull) {
    constexpr int kPointsShort = 6;  // of a full meter: a row of five and then a reel of four fill it
    // The stored progress is written before the machine is entered, so that it opens with the
    // meter already nearly full.
    PresetFreespins(kMeteor.Id, {{"CollectProgress", kCollectMeterPoints - kPointsShort}, {"CollectProgressBet", 0}});
    Enter(kMeteor.Id);
    const auto points = [] { return Data().FreespinModel().CollectProgress(); };

    StartSpin({kMeteorRowBlast, kMeteorLoss});
    ASSERT_TRUE(WaitForState(SlotStates::AFTER_WIN_ANIMATION));
    LookAfter(0.2, "row-blast");
    EXPECT_GT(Settle(), 0);
    // The blasted row spans five reels and brings 5 points, which leaves the meter 1 short.
    EXPECT_EQ(points(), kCollectMeterPoints - kPointsShort + 5);
    EXPECT_EQ(FindInScene<View::ProgressbarComponent>()->ProgreesPointsField->Content(),
              fmt::format("{}/{}", points(), kCollectMeterPoints));

    StartSpin({kMeteorReelBlast, kMeteorLoss});
    ASSERT_TRUE(WaitForState(SlotStates::AFTER_WIN_ANIMATION));
    LookAfter(0.2, "reel-blast");
    ASSERT_TRUE(WaitUntil([] { return Hud().FSButton->IsRunning(); }, 60));
    LookAfter(1, "meter-pays");
    EXPECT_EQ(NumberIn(Hud().FSCount), Data().SlotModel->FreespinsCount.at(0));
    // The reel of four brings 4 points where 1 was missing, so the meter starts again with the 3
    // left over: 5 + 4 - 6.
    EXPECT_EQ(points(), 5 + 4 - kPointsShort);
    ForceReels({kMeteorLine, kMeteorLoss});
    PlayOut();
    EXPECT_EQ(SeriesPlayed, 1);
}

TEST_F(MachineJourney, MeteorsThreeTargetsLaunchTheShooterWhichIsFlownToItsEndAndPaysIntoTheSlot) {
    Enter(kMeteor.Id);
    StartSpin({kMeteorTargets, kMeteorLoss});
    ASSERT_TRUE(WaitForState(SlotStates::FINAL_STEP));
    LookAfter(0.8, "bonus-icons");
    PlayOut();
    LookAfter(1.5, "back-from-shooter");
    // PlayOut has compared the coins in play; this also holds the stored ones against the ledger.
    EXPECT_EQ(StoredCoins(), Ledger);
    Play({kMeteorLoss});
}

TEST_F(MachineJourney, MeteorsShooterClosedMidLevelHasItsRunningWinCreditedOnceAfterTheRestart) {
    Enter(kMeteor.Id);
    StartSpin({kMeteorTargets, kMeteorLoss});
    ASSERT_TRUE(WaitForScene("BG_" + kMeteor.Id));
    const Ref<LevelController> level = FindInScene<LevelController>();
    ASSERT_TRUE(level);
    // 480 frames are enough for the pilot to score and still leave the level unfinished, which the
    // check after the loop confirms.
    for (int frame = 0; frame < 8 * 60; ++frame) {
        Pilot.Steer();
        Step();
    }
    ASSERT_FALSE(level->HasEnded());
    // Read before the restart, since the level does not outlive it.
    const int64_t win = level->winValue;
    EXPECT_GT(win, level->GetBonusGameValidBet()) << "the pilot hits something";
    Pilot.Release();

    RestartGame();
    // The whole running win is booked, including what the level credited as it started.
    Ledger += win;
    EXPECT_EQ(Coins(), Ledger);
    EXPECT_EQ(StoredCoins(), Ledger);
    OpenSlot(kMeteor.Id);
    EXPECT_EQ(Play({kMeteorLoss}), 0);
    // A second restart would show a win that is credited again each time the game loads.
    LeaveSlot();
    RestartGame();
    EXPECT_EQ(Coins(), Ledger);
}

TEST_F(MachineJourney, ASeriesLeftInItsLastSpinEndsMultipliedWhenVivudarOpensAgain) {
    constexpr int64_t kStoredWin = 40'000;
    // No spins left and a win not yet paid out: the state of a series that was left during its
    // last spin.
    PresetFreespins(kVivudar.Id, {{"Freespins", 0}, {"CurrentWin", kStoredWin}, {"BetId", 2}});
    Enter(kVivudar.Id);
    ASSERT_TRUE(WaitUntil([] { return Hud().FSMult->IsActiveInScene(); }));
    EXPECT_EQ(ShownBet(), Data().Bets.at(2) * Data().Lines);
    LookAfter(1.5, "freespins-end-on-entry");
    const int64_t multiplier = NumberIn(Hud().FSMult->FindInChildren<Engine::Text>());
    EXPECT_THAT(multiplier, testing::AllOf(testing::Ge(1), testing::Le(6)));
    EXPECT_EQ(NumberIn(Hud().FSWinField), kStoredWin * multiplier);
    // Booked by hand, as PlayOut and with it BookSeries do not run in this test.
    Ledger += kStoredWin * multiplier;
    Settle();
    EXPECT_EQ(StoredCoins(), Ledger);

    LeaveSlot();
    OpenSlot(kVivudar.Id);
    // On the second entry nothing may be left of the series: no win, no multiplier, and no spin
    // started in the whole test.
    EXPECT_EQ(Settle(), 0);
    EXPECT_FALSE(Hud().FSMult->IsActiveInScene());
    EXPECT_EQ(TimesEntered(SlotStates::PRE_START), 0);
}

// The Moon: four rows, win lines that lock and grow, and the card game.

constexpr char kMoon[] = "3_Moon";

const ReelMatrix kMoonLoss = LosingWindow(4);
// Three of 1 along the top, then a fourth joins them, and then nothing more.
const ReelMatrix kMoonThree = Rows({{1, 1, 1, 2, 5}, {2, 6, 10, 3, 6}, {3, 7, 11, 4, 7}, {4, 8, 12, 5, 8}});
const ReelMatrix kMoonFour = Rows({{1, 1, 1, 1, 5}, {2, 6, 10, 3, 6}, {3, 7, 11, 4, 7}, {4, 8, 12, 5, 8}});
// The 101s stand on the first, third and fifth reels, each in a row of its own.
const ReelMatrix kMoonBonus = Rows({{1, 5, 101, 1, 5}, {101, 6, 10, 2, 6}, {3, 7, 11, 3, 101}, {4, 8, 12, 4, 8}});
// Wilds and rockets on every line of the top two rows.
const ReelMatrix kMoonBigWin = Rows({{12, 0, 12, 0, 12}, {0, 12, 0, 12, 0}, {3, 7, 11, 3, 7}, {4, 8, 2, 4, 8}});

/// A chain of locked steps that grows at each: 1s spread over the window one cell at a time, and then stand.
std::vector<ReelMatrix> LongChain(int growths) {
    // Written row by row as it looks on the screen; the lambda below turns it into the columns
    // that a ReelMatrix is built from.
    std::vector<std::vector<int>> cells = {{1, 1, 1, 2, 5}, {2, 6, 10, 3, 6}, {3, 7, 11, 4, 7}, {4, 8, 12, 5, 8}};
    const auto window = [&cells] {
        ReelMatrix matrix;
        for (size_t reel = 0; reel < cells[0].size(); ++reel) {
            std::vector<int> column;
            for (const auto& row : cells) column.push_back(row[reel]);
            matrix.AddReel(column);
        }
        return matrix;
    };
    std::vector<ReelMatrix> windows = {window()};
    // The order fills the rest of the top row, then the second row, then part of the third. It has
    // ten cells, so growths must not exceed 10.
    const std::pair<int, int> order[] = {{0, 3}, {0, 4}, {1, 0}, {1, 1}, {1, 2},
                                         {1, 3}, {1, 4}, {2, 0}, {2, 1}, {2, 2}};
    for (int growth = 0; growth <= growths; ++growth) {
        // The last pass changes nothing and repeats the window, which is what ends the chain. That
        // makes growths + 2 windows: 10 growths give the first window, ten larger ones and one
        // repeat, 12 in all.
        if (growth < growths) cells[order[growth].first][order[growth].second] = 1;
        windows.push_back(window());
    }
    return windows;
}

TEST_F(MachineJourney, TheMoonLocksItsWinLinesUntilTheyStopGrowingAndPaysTheLastStep) {
    Enter(kMoon);
    for (const auto& [shape, pixels] : kShapes) {
        Engine::Screen::SetPixelSize(pixels);
        RunFor(0.1);
        for (const char* control : {"BetDown", "BetUp", "Spin"}) EXPECT_TRUE(CanTap(control)) << shape;
    }
    Look("rest");
    EXPECT_EQ(Play({kMoonLoss}), 0);

    // The window with four is given twice: the line grows once, and the repeat shows that it has
    // stopped.
    StartSpin({kMoonThree, kMoonFour, kMoonFour});
    LookAfter(0.8, "spinning");
    ASSERT_TRUE(WaitForState(SlotStates::RESPIN));
    LookAfter(0.3, "locked");
    ASSERT_TRUE(WaitForState(SlotStates::RESPIN));
    ASSERT_TRUE(WaitForState(SlotStates::ALL_LINES_ANIMATION));
    LookAfter(0.5, "locked-lines-won");
    const int64_t win = Settle();
    // Three steps were played, but just the last one is paid, not the sum of what each step
    // showed.
    EXPECT_EQ(Data().SpinResult.NumSteps(), 3);
    EXPECT_GT(win, 0);
    EXPECT_EQ(NumberIn(Hud().WinField), win);
}

// A spin cut short by a restart pays what its locked lines have shown, as on any machine.
TEST_F(MachineJourney, TheMoonPaysTheLockedLinesShownWhenTheGameStopsMidSpin) {
    Enter(kMoon);
    StartSpin({kMoonThree, kMoonFour, kMoonFour});
    ASSERT_TRUE(WaitForState(SlotStates::RESPIN));
    // Taken while the respin is still running, so it is the win of the lines shown up to the
    // moment of the restart.
    const int64_t shown = TakeLandedWin();
    EXPECT_GT(shown, 0);
    Ledger += shown;
    RestartGame();
    EXPECT_EQ(Coins(), Ledger);
    EXPECT_EQ(StoredCoins(), Ledger);
}

TEST_F(MachineJourney, TheMoonPlaysABigWinQuickStopsAutospinsAndChangesBets) {
    Enter(kMoon);
    // The same window twice, so nothing grows and the locked lines stand after one respin.
    StartSpin({kMoonBigWin, kMoonBigWin});
    ASSERT_TRUE(WaitUntil([] { return bool(FindInScene<BaseBigWinController>()); }));
    LookAfter(2, "big-win");
    Tap("SkipBigWin");
    Tap("SkipBigWin");
    EXPECT_GE(Settle(), 5 * ShownBet());

    ForceReels({kMoonLoss});
    Ledger -= ShownBet();
    PressKey(Engine::Key::Space);
    RunFor(0.3);
    PressKey(Engine::Key::Space);
    Settle();

    ForceReels({kMoonThree, kMoonFour, kMoonFour});
    Hold("Spin", 1.7);
    AwaitSpin({kMoonLoss});
    LookAfter(0.5, "autospin");
    Tap("StopAuto");
    // The held spin and the awaited one; StopAuto has to keep a third from starting.
    Ledger -= 2 * ShownBet();
    Settle();

    const int64_t usual = ShownBet();
    Tap("BetUp");
    EXPECT_GT(ShownBet(), usual);
    Play({kMoonLoss});
    Tap("Paytable");
    LookAfter(1, "paytable");
    ASSERT_TRUE(FindInScene<BasePaytablePopup>());
    Tap(FindInScene<BasePaytablePopup>()->CloseButton);

    // One coin short of the bet is the closest case that must be refused, and the coins must stay
    // as they are.
    SetCoins(ShownBet() - 1);
    Tap("Spin");
    LookAfter(1, "no-coins");
    EXPECT_EQ(Coins(), ShownBet() - 1);
    EXPECT_TRUE(Slot().StateMachine->IsState(SlotStates::IDLE));
}

TEST_F(MachineJourney, OnTheMoonALongChainWinsFreeSpinsThatAreLeftAndResumed) {
    Enter(kMoon);
    // The test counts finished series itself because it books the win by hand and does not go
    // through PlayOut.
    int series = 0;
    Core::Events().AddListener(Core::AppEvents::FreespinsFinished, Unowned([&series] { ++series; }));
    const std::vector<ReelMatrix> chain = LongChain(10);
    StartSpin({chain.begin(), chain.end()});
    ASSERT_TRUE(WaitUntil([] { return Hud().FSButton->IsRunning(); }, 120));
    // The meter lights a lamp at each further step, and its gold lamps promise the server's awards.
    const StepLamps& meter = *FindInScene<StepLamps>();
    // The chain has 12 steps and the first lights no lamp, so 11 are lit.
    EXPECT_EQ(std::ranges::count_if(meter.Lamps, [](const auto& lamp) { return lamp->IsActive(); }), 11);
    const std::vector<int>& awards = Data().SlotModel->FreespinsCount;
    for (size_t prize = 1; prize <= 4; ++prize) {
        const auto label = meter.Object().FindChild(fmt::format("Prize{}", prize))->Find<Engine::Text>();
        // The first prize reads entry 9 of the awards and the fourth entry 12, or the last entry
        // where the list is shorter.
        EXPECT_EQ(label->Content(), std::to_string(awards.at(std::min(prize + 9, awards.size()) - 1)));
    }
    Ledger += TakeLandedWin();
    LookAfter(1.5, "freespins-start");
    EXPECT_EQ(Data().SpinResult.NumSteps(), 12);
    const int64_t spins = NumberIn(Hud().FSCount);
    // The award is looked up by the number of steps counted from 0, so 12 steps read entry 11.
    EXPECT_EQ(spins, Data().SlotModel->FreespinsCount.at(11));

    AwaitSpin({kMoonThree, kMoonFour, kMoonFour});
    ASSERT_TRUE(WaitForState(SlotStates::ALL_LINES_ANIMATION));
    LookAfter(0.3, "freespins");
    AwaitSpin({kMoonLoss});
    // Kept aside and not booked yet, since the coins receive it when the series ends; the check in
    // the lobby relies on that.
    const int64_t seriesWin = TakeLandedWin();
    EXPECT_GT(seriesWin, 0);
    Tap("ToMap");
    RunToLobby();
    EXPECT_EQ(Coins(), Ledger);

    OpenSlot(kMoon);
    // Two free spins were played before leaving, so the count goes on from the third: a series of
    // 8 has 6 to go.
    for (int64_t spin = 3; spin <= spins && !HasFailure(); ++spin) AwaitSpin({kMoonLoss});
    ASSERT_TRUE(WaitUntil([&] { return series == 1; }, 60));
    RunFor(2);
    Look("freespins-end");
    Ledger += seriesWin;
    Settle();
    EXPECT_EQ(StoredCoins(), Ledger);
}

TEST_F(MachineJourney, OnTheMoonThreeBonusIconsLeadToTheCardsAndBack) {
    Enter(kMoon);
    StartSpin({kMoonBonus});
    ASSERT_TRUE(WaitForState(SlotStates::FINAL_STEP));
    LookAfter(0.8, "bonus-icons");
    ASSERT_TRUE(WaitForScene("BG_3_Moon"));
    const Ref<CardBonusGameController> game = FindInScene<CardBonusGameController>();
    Step(2);
    // The card game credits its win as it starts, before a card is chosen, so the amount is found
    // from the difference in coins and compared with the final panel later.
    const int64_t paid = Coins() - Ledger;
    EXPECT_GT(paid, 0);
    Ledger += paid;
    LookAfter(1, "cards-start");
    for (int press = 0; game && !game->FinalPanel->IsActive() && !HasFailure(); ++press) {
        // Presses alternate between blue and red, but red is passed over for blue once it is no
        // longer active.
        const bool red = press % 2 == 1 && game->RedBTN->Object().IsActive();
        Tap(red ? game->RedBTN : game->BlueBTN);
        // The wait follows the game's own delay with a little to spare, so the next press does not
        // come too early.
        RunFor(game->Delay + 0.2);
        if (press == 1) Look("cards-play");
    }
    LookAfter(2 * game->Duration + 1, "cards-result");
    EXPECT_EQ(NumberIn(game->WinFinalField), paid);
    EXPECT_EQ(NumberIn(game->WinFinalField), NumberIn(game->MultFinalField) * NumberIn(game->BetFinalField));
    // Nothing is tapped here: the card game goes back to the slot by itself.
    WaitForSlot(kMoon);
    LookAfter(1.5, "back-from-cards");
    Settle();
    Play({kMoonLoss});
}

}  // namespace
}  // namespace Testing
