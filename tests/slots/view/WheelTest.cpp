/*
 * Turns wheels in a running engine and checks where they stop, how often they report it, and what
 * a wheel bonus pays out. The first fixture builds bare rotators and counts their stop events in
 * one shared counter. The second plays a slot's bonus: it forces the winning spin, enters the game
 * scene and plays turn by turn, adding up the multipliers read off the wheel. That sum times the
 * bet must then turn up in the player's coins, on top of the win of the spin itself.
 */
#include "core/events/AppEvents.h"
#include "engine/draw/Screen.h"
#include "engine/text/Text.h"
#include "engine/widgets/Button.h"
#include "slots/view/bonus/BaseWheelController.h"
#include "slots/view/bonus/IntriguedWheelRotator.h"
#include "slots/view/bonus/WheelBonusGameController.h"
#include "support/SlotFixture.h"
#include "util/text/StringUtils.h"

namespace {

using namespace SlotsEngine;
using Core::StringUtils::NumberToString;
using Testing::Rows;

float AngleBetween(float a, float b) {
    // The remainder lies between -180 and 180, so the result is the short way round: 359 and 1 are
    // 2 apart, not 358.
    return std::abs(std::remainder(a - b, 360.0f));
}

class Rotators : public Testing::EngineFixture {
protected:
    template <class Rotator>
    void ExpectRestOnEverySector(WheelRotatedirection direction, WinMarkStopPosition mark, float markAngle) {
        const Ref<Rotator> rotator = SceneObject::Create("Wheel")->Add<Rotator>();
        rotator->WheelRotateDirection = direction;
        rotator->WinMarkStopPos = mark;
        rotator->RotationStoped.Add(Unowned([this] { ++Rests; }));
        // Sector 0 comes twice in a row, so a turn to the sector the wheel already rests on is
        // covered too. The same rotator is kept throughout, and each turn starts where the last
        // one ended.
        for (const int sector : {0, 0, 3, 1, 2}) {
            Rests = 0;
            rotator->RotateWheelTo(sector);
            EXPECT_TRUE(rotator->IsRotating());
            ASSERT_TRUE(WaitUntil([&] { return Rests > 0; }, 60)) << "sector " << sector;
            // A sector spans 90 degrees here and the mark shifts the resting angle within it:
            // sector 3 with a mark of 90 gives 360, which matches an angle near 0 as well.
            EXPECT_LT(AngleBetween(rotator->Object().LocalAngle(), 90.0f * static_cast<float>(sector) + markAngle), 2);
            // Two more seconds give a repeated stop event time to show up in the count.
            RunFor(2);
            EXPECT_EQ(Rests, 1);
            EXPECT_FALSE(rotator->IsRotating());
        }
    }

    int Rests = 0;
};

TEST_F(Rotators, WithTheirDefaultsTheyRestOnEverySectorAndSaySoOnce) {
    using enum WinMarkStopPosition;
    for (const auto direction : {WheelRotatedirection::Left, WheelRotatedirection::Right}) {
        for (const auto& [mark, angle] : {std::pair(Start, 0.0f), {Center, 45.0f}, {End, 90.0f}}) {
            ExpectRestOnEverySector<SimpleWheelRotator>(direction, mark, angle);
            ExpectRestOnEverySector<IntriguedWheelRotator>(direction, mark, angle);
        }
    }
}

TEST_F(Rotators, AnIntriguedWheelSeemsToStopBeforeItsSector) {
    const auto rotator = SceneObject::Create("Wheel")->Add<IntriguedWheelRotator>();
    rotator->RandomRangeStop = {2, 2};
    // The apparent stop lies two sectors from the real one. On four sectors that is 3 in either
    // direction, so this case can't tell the directions apart; the last one in this test can.
    EXPECT_EQ(rotator->StopWheelPosition(1), 3);
    rotator->RotateWheelTo(1);
    // The wait below accepts any speed of 10 or less, so the start of the turn is passed first.
    RunFor(2.5);
    ASSERT_TRUE(WaitUntil([&] { return rotator->CurrentWheelSpeed() <= 10; }));
    // Sector 3 begins at 270 degrees, and 45 is half a sector.
    EXPECT_LT(AngleBetween(rotator->Object().LocalAngle(), 270), 45);

    rotator->WheelRotateDirection = WheelRotatedirection::Right;
    rotator->RandomRangeStop = {3, 3};
    // Three sectors on from 3 is 6, which wraps to 2; counting the other way would give 0.
    EXPECT_EQ(rotator->StopWheelPosition(3), 2);
}

TEST_F(Rotators, AWheelWithoutALeastSpeedStillComesToRest) {
    const auto rotator = SceneObject::Create("Wheel")->Add<SimpleWheelRotator>();
    rotator->MinSpeed = 0;
    rotator->RotationStoped.Add(Unowned([this] { ++Rests; }));
    rotator->RotateWheelTo(1);
    EXPECT_TRUE(WaitUntil([&] { return Rests > 0; }, 60));
}

TEST_F(Rotators, AWheelComesBackPastZero) {
    const auto rotator = SceneObject::Create("Wheel")->Add<SimpleWheelRotator>();
    // The callback is set before the forward turn, so a call from that turn would be counted along
    // with the one from the way back.
    rotator->OnComeBackEnd(Unowned([this] { ++Rests; }));
    rotator->RotateWheelTo(0);
    RunFor(30);
    rotator->ComeBackWheelTo(-20);
    RunFor(10);
    EXPECT_EQ(Rests, 1);
    // An angle of -20 is the same direction as 340.
    EXPECT_LT(AngleBetween(rotator->Object().LocalAngle(), 340), 1);
}

TEST_F(Rotators, TheTweenedWheelEndsOnItsSectorAndIgnoresASecondStart) {
    const auto wheel = SceneObject::Create("Wheel")->Add<BaseWheelController>();
    wheel->Wheel = &wheel->Object();
    wheel->ActionStop.Add(Unowned([this] { ++Rests; }));
    wheel->StartWheel(3, 2);
    RunFor(4);
    // The second start must fall while the wheel is still slowing down, so the state is checked
    // first.
    EXPECT_EQ(wheel->State(), BaseWheelController::STOPPING);
    wheel->StartWheel(5, 2);
    RunFor(10);
    EXPECT_EQ(Rests, 1);
    // Sector 3 at 108 degrees means 36 degrees a sector; had the second start counted, the wheel
    // would stand at 180.
    EXPECT_EQ(wheel->Object().LocalAngle(), 108);
}

class WheelGame : public Testing::SlotFixture {
protected:
    void SetUp() override {
        SlotFixture::SetUp();
        Core::Events().AddListener(Core::AppEvents::BonusGameFinished, Unowned([this] { ++Finishes; }));
    }

    /// Three bonus icons beside a line that wins.
    void WinTheBonus() {
        OpenSlot("2_Service");
        ASSERT_TRUE(WaitForRest());
        // Read before the spin, because the bonus is priced with the bet that won it.
        Bet = ShownBet();
        ForceReels({Rows({{1, 1, 1, 5, 101}, {101, 5, 3, 6, 4}, {3, 6, 101, 4, 2}}),
                    Rows({{2, 4, 7, 5, 101}, {101, 5, 3, 6, 4}, {3, 6, 101, 4, 2}})});
        TapSpin();
    }

    void EnterGame() {
        WinTheBonus();
        ASSERT_TRUE(WaitForScene("BG_2_Service"));
        Game = Engine::FindInScene<WheelBonusGameController>();
        RunFor(1);
    }

    // Eight sectors of 45 degrees, with the fraction cut off: 112.5 / 45 = 2.5 gives sector 2.
    int SectorAtPointer() const { return static_cast<int>(Game->WheelRotator->Object().LocalAngle() / 45); }

    int MultiplierOn(int sector) const {
        const auto label = Game->WheelRotator->Object().FindChild(fmt::format("Sector{}", sector));
        // Drops the leading "x" of the label, so "x12" gives 12.
        return std::stoi(label->Find<Engine::Text>()->Content().substr(1));
    }

    /// Books what the wheel shows, and tells whether it shows the chosen colour.
    bool Turn(bool red) {
        // The wait below takes a change of this text as the sign that the turn has been booked.
        const std::string before = Game->WinField->Content();
        Tap(red ? Game->RedBTN : Game->BlueBTN);
        EXPECT_EQ(Game->RedLamp->IsActive(), red);
        EXPECT_EQ(Game->BlueLamp->IsActive(), !red);
        RunFor(1);
        (red ? Game->BlueBTN : Game->RedBTN)->SimulateClick();  // too late to change sides

        EXPECT_TRUE(WaitUntil([&] { return Game->WinField->Content() != before; }, 9));
        // Added before the colour is judged, so the turn that loses and ends the game still counts
        // towards the win.
        Total += MultiplierOn(SectorAtPointer());
        EXPECT_EQ(Game->MultField->Content(), fmt::format("x{}", Total));
        // Odd sectors are red and even ones blue: sector 3 wins for red, sector 4 for blue.
        return (SectorAtPointer() % 2 == 1) == red;
    }

    /// Gives the number of turns.
    int PlayOut() {
        Total = 0;
        int turns = 1;
        // Bets on blue first and then alternates. The losing turn is counted, so a win followed by
        // a loss gives 2.
        for (; Turn(turns % 2 == 0) && !HasFailure(); ++turns) {
            RunFor(0.6);
            Screenshot("wheel-again");
            RunFor(Game->Delay);
        }
        return turns;
    }

    void ExpectBackAndPaid() {
        WaitForSlot("2_Service");
        ASSERT_TRUE(WaitForRest());
        // The ledger is moved on within the check, so the next game in the same test compares
        // against the new balance.
        EXPECT_EQ(Coins(), Ledger += TakeLandedWin() + Total * Bet);
        // Resets the counter as it reads it, so each game must finish exactly once.
        EXPECT_EQ(std::exchange(Finishes, 0), 1);
    }

    Ref<WheelBonusGameController> Game;
    int64_t Bet = 0;
    int Total = 0;
    int Finishes = 0;
};

TEST_F(WheelGame, PaysWhatTheWheelShowedAndIsLeftOnceHoweverOftenThePlayerTaps) {
    // Game after game, until one has had a turn that was won.
    for (int turns = 0; turns < 2 && !HasFailure();) {
        EnterGame();
        turns = PlayOut();
        RunFor(Game->Delay + 1);
        Screenshot("wheel-result");
        EXPECT_EQ(Game->WinFinalField->Content(), NumberToString(Total * Bet));
        EXPECT_EQ(Game->BetFinalField->Content(), NumberToString(Bet));
        EXPECT_TRUE(Game->WinFinalField->IsVisible());

        const Ref<Engine::Button> collect = Game->ClickableLayer;
        // Two clicks in a row; the count of finished games must still be 1.
        collect->SimulateClick();
        Tap(collect);
        ExpectBackAndPaid();
    }
}

TEST_F(WheelGame, EverySectorShowsTheServersMultiplierAndIsReachedInFiveToTenSeconds) {
    EnterGame();
    Screenshot("wheel-start");
    IntriguedWheelRotator& rotator = *Game->WheelRotator;
    bool rests = false;
    // Removes the handlers already attached, so the bonus game doesn't take these 64 turns for its
    // own.
    rotator.RotationStoped.Clear();
    rotator.RotationStoped.Add(Unowned([&rests] { rests = true; }));

    for (int sector = 0; sector < 8; ++sector) {
        EXPECT_EQ(MultiplierOn(sector), Data().SlotModel->AdditionalConfig.Bonus.Mult.at(sector));
        for (int from = 0; from < 8; ++from) {
            SCOPED_TRACE(fmt::format("from {} to {}", from, sector));
            // Starts from the middle of a sector, half of 45 degrees past its edge.
            rotator.Object().SetLocalAngle(22.5f + 45 * static_cast<float>(from));
            rotator.RotateWheelTo(sector);
            rests = false;
            RunFor(5);
            EXPECT_FALSE(rests);
            ASSERT_TRUE(WaitUntil([&] { return rests; }, 5));
            EXPECT_EQ(SectorAtPointer(), sector);
        }
    }
}

TEST_F(WheelGame, ReturnsToTheSlotByItself) {
    EnterGame();
    for (const glm::ivec2 size : {glm::ivec2(1024, 768), {1680, 720}}) {
        Engine::Screen::SetPixelSize(size);
        Step();
        Screenshot(fmt::format("wheel-{}x{}", size.x, size.y));
    }
    PlayOut();
    // Nobody touches the result here, so the way back has to come without a click.
    ExpectBackAndPaid();
}

TEST_F(WheelGame, IsPlayedAndPaidThoughThePlayerTapsTheMapBeforeItOpens) {
    WinTheBonus();
    ASSERT_TRUE(WaitForState(SlotStates::FINAL_STEP));
    Tap("ToMap");
    ASSERT_TRUE(WaitForScene("BG_2_Service"));
    Game = Engine::FindInScene<WheelBonusGameController>();
    RunFor(1);
    PlayOut();
    ASSERT_TRUE(WaitForScene("Lobby", 60));
    // The player ends up in the lobby, so the payment is checked here without waiting for the
    // slot.
    EXPECT_EQ(Coins(), Ledger += TakeLandedWin() + Total * Bet);
    EXPECT_EQ(Finishes, 1);
}

TEST_F(WheelGame, ATableThatNeverEndsIsLoggedAndLeadsBackToTheSlot) {
    // The data must be changed before the slot is opened.
    Server.EditData("slots/2_Service.json", [](Json& machine) {
        machine["AdditionalConfig"]["Bonus"]["EndCondition"] = {1, 1, 1, 1, 1, 1, 1, 0};
    });
    Log.ExpectError("no entry that ends the game");
    WinTheBonus();
    ASSERT_TRUE(WaitUntil([&] { return Finishes > 0; }, 60));
    // No turn is played, so the total is still 0 and only the win of the spin itself is expected.
    ExpectBackAndPaid();
}

}  // namespace
