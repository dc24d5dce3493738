#include "core/scenes/SceneController.h"
#include "engine/draw/Screen.h"
#include "engine/text/Text.h"
#include "engine/widgets/Button.h"
#include "slots/view/bonus/CardBonusGameController.h"
#include "slots/view/hud/SlotUIController.h"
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
    ASSERT_TRUE(WaitForState(SlotStates::RESPIN));
    ASSERT_TRUE(WaitForState(SlotStates::ALL_LINES_ANIMATION));
    LookAfter(0.5, "locked-lines-won");
    const int64_t win = Settle();
    EXPECT_EQ(Data().SpinResult.NumSteps(), 3);
    EXPECT_GT(win, 0);
    EXPECT_EQ(NumberIn(Hud().WinField), win);
}

TEST_F(MoonJourney, ThreeBonusIconsLeadToTheCardsAndBack) {
    StartSpin({kBonus});
    ASSERT_TRUE(WaitForState(SlotStates::FINAL_STEP));
    LookAfter(0.8, "bonus-icons");
    ASSERT_TRUE(WaitForScene("BG_3_Moon"));
    const Ref<CardBonusGameController> game = FindInScene<CardBonusGameController>();
    Step(2);
    const int64_t paid = Coins() - Ledger;
    EXPECT_GT(paid, 0);
    Ledger += paid;
    for (int press = 0; game && !game->FinalPanel->IsActive() && !HasFailure(); ++press) {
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
