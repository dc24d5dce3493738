/*
 * Plays the 3_Moon slot with forced reels and checks that balance, HUD and scenes agree after
 * wins, free spins, bonus cards and a refused spin. A spin is given as a list of windows: the
 * first is where the reels land, the next ones are locked respins, and a window equal to the one
 * before it ends the chain. Ledger is the balance a test expects; tests change it by hand where a
 * stake or win passes outside the spin helpers, and do so before calling Settle.
 */
#include "core/events/AppEvents.h"
#include "core/scenes/SceneController.h"
#include "engine/draw/Screen.h"
#include "engine/text/Text.h"
#include "engine/widgets/Button.h"
#include "lobby/popups/BaseBigWinController.h"
#include "slots/view/bonus/CardBonusGameController.h"
#include "slots/view/hud/SlotUIController.h"
#include "slots/view/paytable/BasePaytablePopup.h"
#include "support/SlotFixture.h"

namespace Testing {
namespace {

using namespace SlotsEngine;
using Engine::FindInScene;

constexpr char kMoon[] = "3_Moon";

// Four rows. Each reel has icons of its own, so nothing lines up.
const ReelMatrix kLoss = Rows({{1, 5, 9, 1, 5}, {2, 6, 10, 2, 6}, {3, 7, 11, 3, 7}, {4, 8, 12, 4, 8}});
// Three of 1 along the top, then a fourth joins them, and then nothing more.
const ReelMatrix kThree = Rows({{1, 1, 1, 2, 5}, {2, 6, 10, 3, 6}, {3, 7, 11, 4, 7}, {4, 8, 12, 5, 8}});
const ReelMatrix kFour = Rows({{1, 1, 1, 1, 5}, {2, 6, 10, 3, 6}, {3, 7, 11, 4, 7}, {4, 8, 12, 5, 8}});
const ReelMatrix kBonus = Rows({{1, 5, 101, 1, 5}, {101, 6, 10, 2, 6}, {3, 7, 11, 3, 101}, {4, 8, 12, 4, 8}});
// Wilds and rockets on every line of the top two rows.
const ReelMatrix kBigWin = Rows({{12, 0, 12, 0, 12}, {0, 12, 0, 12, 0}, {3, 7, 11, 3, 7}, {4, 8, 2, 4, 8}});

/// A chain of locked steps that grows at each: 1s spread over the window one cell at a time, and then stand.
std::vector<ReelMatrix> LongChain(int growths) {
    std::vector<ReelMatrix> windows;
    std::vector<std::vector<int>> cells = {{1, 1, 1, 2, 5}, {2, 6, 10, 3, 6}, {3, 7, 11, 4, 7}, {4, 8, 12, 5, 8}};
    windows.push_back(Rows({{cells[0][0], cells[0][1], cells[0][2], cells[0][3], cells[0][4]},
                            {cells[1][0], cells[1][1], cells[1][2], cells[1][3], cells[1][4]},
                            {cells[2][0], cells[2][1], cells[2][2], cells[2][3], cells[2][4]},
                            {cells[3][0], cells[3][1], cells[3][2], cells[3][3], cells[3][4]}}));
    // Ten cells, so growths may be 10 at most. The first entry, {0, 3}, turns the kThree window
    // into kFour.
    const std::pair<int, int> order[] = {{0, 3}, {0, 4}, {1, 0}, {1, 1}, {1, 2},
                                         {1, 3}, {1, 4}, {2, 0}, {2, 1}, {2, 2}};
    // The loop runs once more than there are growths, and that last pass pushes an unchanged
    // window to end the chain. With growths = 10 the result holds 1 + 10 + 1 = 12 windows.
    for (int growth = 0; growth <= growths; ++growth) {
        if (growth < growths) cells[order[growth].first][order[growth].second] = 1;
        windows.push_back(Rows({{cells[0][0], cells[0][1], cells[0][2], cells[0][3], cells[0][4]},
                                {cells[1][0], cells[1][1], cells[1][2], cells[1][3], cells[1][4]},
                                {cells[2][0], cells[2][1], cells[2][2], cells[2][3], cells[2][4]},
                                {cells[3][0], cells[3][1], cells[3][2], cells[3][3], cells[3][4]}}));
    }
    return windows;
}

// Keeps the digits alone, so separators don't matter: "1,250" gives 1250. A label without digits
// counts as 0, and a minus sign is lost.
int64_t NumberIn(const Ref<Engine::Text>& label) {
    std::string digits = label->Content();
    std::erase_if(digits, [](char letter) { return !std::isdigit(letter); });
    return digits.empty() ? 0 : std::stoll(digits);
}

class MoonJourney : public SlotFixture {
protected:
    void SetUp() override {
        SlotFixture::SetUp();
        OpenSlot(kMoon);
    }

    void Look(const std::string& moment) { Screenshot(std::string("journey-") + kMoon + "-" + moment); }
    void LookAfter(double seconds, const std::string& moment) {
        RunFor(seconds);
        Look(moment);
    }

    void StartSpin(const Windows& windows) {
        ForceReels(windows);
        TapSpin();
    }
};

TEST_F(MoonJourney, LocksItsWinLinesUntilTheyStopGrowingAndPaysTheLastStep) {
    // The screen changes size while the slot is open, and the controls must stay within reach
    // after each change. The last size, 1920 by 1080, stays for the rest of the test.
    for (const auto& [size, shape] :
         {std::pair(Engine::Vec2(1440, 1080), "4x3"), {{2520, 1080}, "21x9"}, {{1920, 1080}, "16x9"}}) {
        Engine::Screen::SetPixelSize(size);
        LookAfter(0.1, std::string("rest-") + shape);
        for (const char* control : {"BetDown", "BetUp", "Spin"}) EXPECT_TRUE(CanTap(control)) << shape;
    }
    EXPECT_EQ(Play({kLoss}), 0);

    StartSpin({kThree, kFour, kFour});
    LookAfter(0.8, "spinning");
    ASSERT_TRUE(WaitForState(SlotStates::RESPIN));
    LookAfter(0.3, "locked");
    // Three windows are one spin and two respins, hence the second wait for RESPIN.
    ASSERT_TRUE(WaitForState(SlotStates::RESPIN));
    ASSERT_TRUE(WaitForState(SlotStates::ALL_LINES_ANIMATION));
    LookAfter(0.5, "locked-lines-won");
    const int64_t win = Settle();
    EXPECT_EQ(Data().SpinResult.NumSteps(), 3);
    EXPECT_GT(win, 0);
    EXPECT_EQ(NumberIn(Hud().WinField), win);
}

TEST_F(MoonJourney, PlaysABigWinQuickStopsAutospinsAndChangesBets) {
    StartSpin({kBigWin, kBigWin});
    ASSERT_TRUE(WaitUntil([] { return bool(FindInScene<BaseBigWinController>()); }));
    LookAfter(2, "big-win");
    Tap("SkipBigWin");
    Tap("SkipBigWin");
    EXPECT_GE(Settle(), 5 * ShownBet());

    ForceReels({kLoss});
    // The space key starts this spin, not TapSpin, so the test takes the bet off the Ledger
    // itself. The second press, 0.3 seconds later, stops the reels early.
    Ledger -= ShownBet();
    PressKey(Engine::Key::Space);
    RunFor(0.3);
    PressKey(Engine::Key::Space);
    Settle();

    ForceReels({kThree, kFour, kFour});
    // Holding the button starts autospin. Its first spin uses the windows forced above and
    // AwaitSpin supplies the second, so two bets are taken off below.
    Hold("Spin", 1.7);
    AwaitSpin({kLoss});
    LookAfter(0.5, "autospin");
    Tap("StopAuto");
    Ledger -= 2 * ShownBet();
    Settle();

    const int64_t usual = ShownBet();
    Tap("BetUp");
    EXPECT_GT(ShownBet(), usual);
    Play({kLoss});
    Tap("Paytable");
    LookAfter(1, "paytable");
    ASSERT_TRUE(FindInScene<BasePaytablePopup>());
    Tap(FindInScene<BasePaytablePopup>()->CloseButton);

    // One coin less than the bet: the tap must neither take coins nor move the machine out of
    // IDLE.
    SetCoins(ShownBet() - 1);
    Tap("Spin");
    LookAfter(1, "no-coins");
    EXPECT_EQ(Coins(), ShownBet() - 1);
    EXPECT_TRUE(Slot().StateMachine->IsState(SlotStates::IDLE));
}

TEST_F(MoonJourney, ALongChainWinsFreeSpinsThatAreLeftAndResumed) {
    int series = 0;
    Core::Events().AddListener(Core::AppEvents::FreespinsFinished, Unowned([&series] { ++series; }));
    const std::vector<ReelMatrix> chain = LongChain(10);
    StartSpin({chain.begin(), chain.end()});
    ASSERT_TRUE(WaitUntil([] { return Hud().FSButton->IsRunning(); }, 120));
    Ledger += TakeLandedWin();
    LookAfter(1.5, "freespins-start");
    EXPECT_EQ(Data().SpinResult.NumSteps(), 12);
    const int64_t spins = NumberIn(Hud().FSCount);
    // The table is indexed from zero: a chain of 12 steps reads entry 11.
    EXPECT_EQ(spins, Data().SlotModel->FreespinsCount.at(11));

    AwaitSpin({kThree, kFour, kFour});
    ASSERT_TRUE(WaitForState(SlotStates::ALL_LINES_ANIMATION));
    LookAfter(0.5, "freespins");
    AwaitSpin({kLoss});
    // The win of the two free spins is kept aside: the check in the lobby expects the balance
    // without it, and it joins the Ledger once the series has finished.
    const int64_t seriesWin = TakeLandedWin();
    EXPECT_GT(seriesWin, 0);
    Tap("ToMap");
    RunToLobby();
    EXPECT_EQ(Coins(), Ledger);

    OpenSlot(kMoon);
    // Two free spins were played before leaving, so the count goes on at 3. With 10 spins granted,
    // eight would remain.
    for (int64_t spin = 3; spin <= spins && !HasFailure(); ++spin) AwaitSpin({kLoss});
    ASSERT_TRUE(WaitUntil([&] { return series == 1; }, 60));
    RunFor(2);
    Look("freespins-end");
    Ledger += seriesWin;
    Settle();
    EXPECT_EQ(StoredCoins(), Ledger);
}

TEST_F(MoonJourney, ThreeBonusIconsLeadToTheCardsAndBack) {
    StartSpin({kBonus});
    ASSERT_TRUE(WaitForState(SlotStates::FINAL_STEP));
    LookAfter(0.8, "bonus-icons");
    ASSERT_TRUE(WaitForScene("BG_3_Moon"));
    const Ref<CardBonusGameController> game = FindInScene<CardBonusGameController>();
    Step(2);
    // The bonus is paid before a card is chosen: what the balance holds above the Ledger is the
    // prize, and the cards must arrive at the same amount.
    const int64_t paid = Coins() - Ledger;
    EXPECT_GT(paid, 0);
    Ledger += paid;
    for (int press = 0; game && !game->FinalPanel->IsActive() && !HasFailure(); ++press) {
        // Blue and red take turns, starting with blue; red is passed over while its button is
        // inactive. Presses 0, 1, 2 give blue, red, blue.
        const bool red = press % 2 == 1 && game->RedBTN->Object().IsActive();
        Tap(red ? game->RedBTN : game->BlueBTN);
        RunFor(game->Delay + 0.2);
    }
    LookAfter(2 * game->Duration + 1, "cards-result");
    EXPECT_EQ(NumberIn(game->WinFinalField), paid);
    EXPECT_EQ(NumberIn(game->WinFinalField), NumberIn(game->MultFinalField) * NumberIn(game->BetFinalField));
    WaitForSlot(kMoon);
    LookAfter(1.5, "back-from-cards");
    Settle();
    Play({kLoss});
}

}  // namespace
}  // namespace Testing
