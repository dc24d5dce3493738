/*
 * Tests the random streams that are stored for each bet, and the bonus games drawn from them. A
 * `SeedGenerator` opens a table of states by key, `InitSeed` chooses the stream, draws move its
 * state on, and `FlushSeedManager` writes the table back to the player's files. The first tests
 * store a table, open it and compare the file afterwards, so `Store` has to come before `Open`.
 * The bonus tests keep their stream in memory and start it from state 1, which makes the outcomes
 * computable by hand.
 */
#include <set>

#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include "slots/engine/data/BaseBonusBalance.h"
#include "slots/engine/data/SlotConfigError.h"
#include "slots/engine/spin/FeatureRules.h"
#include "slots/engine/spin/SeedGenerator.h"
#include "support/GameFixture.h"
#include "util/files/PlayerFiles.h"

namespace SlotsEngine {
namespace {

namespace PlayerFiles = Core::PlayerFiles;
using testing::ElementsAre;
using testing::FieldsAre;

// The states that follow 1.
constexpr char kAfterOneDraw[] = "42021";
// Written without leading zeros, as the generator writes them back.
constexpr char kAfterTwoDraws[] = "4080601";

class StoredStreams : public Testing::LobbyFixture {
protected:
    static SeedGenerator Open() { return SeedGenerator("Slot", Core::RandomGeneratorsTypes::Xorshift32); }
    static void Store(const SeedArray& table) { PlayerFiles::SaveToFileBackup("rd_Slot", table); }
    static SeedArray Stored() { return *PlayerFiles::ReadFromFile<SeedArray>("rd_Slot"); }

    static void Draw(SeedGenerator& streams, int64_t bet, bool respin = false) {
        // The value drawn does not matter here, only that the state moves on by one step and is
        // written.
        streams.InitSeed(bet, respin);
        streams.Range(0, 100);
        streams.FlushSeedManager();
    }
};

TEST_F(StoredStreams, EachBetAndItsRespinsGoOnWhereTheyStopped) {
    // The respins of a bet have a stream of their own, stored under the negative bet.
    Store({{1000, "0001"}, {-1000, "0001"}});
    SeedGenerator streams = Open();
    Draw(streams, 1000);
    // 2000 is not in the table and gets a new state, which can only be compared with what the
    // generator itself reports.
    Draw(streams, 2000);
    const std::string fresh = streams.Hex();

    RestartGame();
    streams = Open();
    Draw(streams, 1000, true);
    Draw(streams, 1000);

    EXPECT_EQ(Stored(), (SeedArray{{1000, kAfterTwoDraws}, {-1000, kAfterOneDraw}, {2000, fresh}}));
}

TEST_F(StoredStreams, NothingIsWrittenWithoutADraw) {
    Store({{1, "0001"}, {2, "0002"}});
    SeedGenerator streams = Open();
    // Removed after opening, so that a file found at the end can only have been written by the
    // calls below.
    PlayerFiles::RemoveFiles("rd_Slot");

    streams.InitSeed(1, false);
    streams.InitSeed(2, false);
    streams.FlushSeedManager();

    EXPECT_FALSE(PlayerFiles::HasFile("rd_Slot"));
}

TEST_F(StoredStreams, AStateOfZeroOrNonsenseIsSeededAnew) {
    // Zero is a state that xorshift cannot leave, "zebra" is not a hexadecimal number, and nine
    // digits are more than 32 bits hold.
    for (const char* state : {"0000", "", "zebra", "123456789"}) {
        Store({{1000, state}, {2000, "0001"}});
        SeedGenerator streams = Open();
        Draw(streams, 2000);
        Draw(streams, 1000);
        const std::string first = Stored().at(1000);
        Draw(streams, 1000);

        // A stream stuck at zero would store the same state twice.
        EXPECT_NE(Stored().at(1000), first) << state;
        // The stream of 2000 was used just before and has made one draw. Had 1000 simply gone on
        // with it, its state would now be the one after two.
        EXPECT_NE(first, kAfterTwoDraws) << state;
    }
}

TEST_F(StoredStreams, ADrawBeforeAnyStreamIsChosenIsLoggedAndStillInRange) {
    Log.ExpectError("[SeedGenerator] Not active");
    // The upper bound is not included, so 4 is the only number in range.
    EXPECT_EQ(Open().Range(4, 5), 4);
}

/// Its first fractions are 0.00006, 0.016, 0.616, 0.072 and 0.558.
SeedGenerator StreamFromOne(int64_t key) {
    return SeedGenerator::InMemory({{key, "1"}});
}

TEST(BonusDraws, TheWheelAddsUpItsCyclesAndNeverDrawsTheLastEntry) {
    SeedGenerator streams = StreamFromOne(25);

    const BonusOutcome outcome = DrawWheelGame(streams, {{3, 3, 9, 9}, {1, 0, 1, 0}}, 25);

    // Of the conditions 1, 0, 1, 0 only the first three can be drawn. The fractions 0.00006, 0.016
    // and 0.616 pick entries 0, 0 and 1: two won cycles and a lost one. Drawing from all four
    // would have turned 0.616 into entry 2, a won one.
    EXPECT_THAT(outcome.Cycles, ElementsAre(FieldsAre(true, 3), FieldsAre(true, 3), FieldsAre(false, 3)));
    // The lost cycle adds its 3 as well.
    EXPECT_EQ(outcome.WinMult, 9);
}

TEST(BonusDraws, TheCardGamePaysTheStepReachedAndEndsAtTheTop) {
    SeedGenerator streams = StreamFromOne(25);
    // The drawable conditions are 1 and 0, so the same fractions give won, won, lost. The third
    // step pays 10; steps are not added up.
    EXPECT_EQ(DrawCardGame(streams, {{3, 5, 10, 25}, {1, 0, 1}}, 25).WinMult, 10);

    // The first game has moved the stream on, so the second needs a new one.
    streams = StreamFromOne(25);
    const BonusOutcome outcome = DrawCardGame(streams, {{3, 5}, {1, 0, 1}}, 25);
    // The second draw is a won one, but the ladder has only two steps, and its top ends the game
    // as a lost cycle.
    EXPECT_THAT(outcome.Cycles, ElementsAre(FieldsAre(true, 0), FieldsAre(false, 0)));
    EXPECT_EQ(outcome.WinMult, 5);
}

TEST(BonusDraws, ACardShowsItsCycleOnEitherColourAndTakesOneDrawAPress) {
    constexpr int kCards = 10;
    // The card pressed at, its cycle, and the lowest and highest card that the press may show.
    struct Case {
        int Card;
        bool IsWon;
        bool IsLastWon;
        bool IsRed;
        int Lowest;
        int Highest;
    };
    // A tie counts as higher: it wins on Blue and loses on Red.
    const Case cases[] = {
        {5, true, false, false, 5, 8},
        {5, true, false, true, 1, 4},
        {5, false, false, false, 1, 4},
        {5, false, false, true, 5, 8},
        {1, true, false, false, 1, 8},
        {8, false, false, true, 8, 8},
        // The last won cycle leaves the lost one a card on either side.
        {5, true, true, true, 2, 4},
        {5, true, true, false, 5, 7},
        {3, true, true, true, 2, 2},
        // No lower card can be drawn: the one below is shown, and a tie only where it shows the result.
        {1, false, false, false, 0, 0},
        {2, true, true, true, 1, 1},
        {8, true, true, false, 8, 8},
    };
    for (const auto& [card, isWon, isLastWon, isRed, lowest, highest] : cases) {
        SCOPED_TRACE(fmt::format("card {}, {}, {}", card, isWon ? (isLastWon ? "last won" : "won") : "lost",
                                 isRed ? "Red" : "Blue"));
        SeedGenerator streams = StreamFromOne(25);
        SeedGenerator oneDrawEach = StreamFromOne(25);
        // `Value` draws from the stream chosen before, so this twin has to be set to the same key
        // by hand.
        oneDrawEach.InitSeed(25, false);
        std::set<int> shown;
        for (int press = 0; press < 200; ++press) {
            const int next = DrawNextCard(streams, 25, kCards, {card, isWon, isLastWon, isRed});
            oneDrawEach.Value();
            // A press must take one draw even where a single card is possible; otherwise the
            // stream would depend on the cards and colours.
            ASSERT_EQ(streams.Hex(), oneDrawEach.Hex());
            EXPECT_EQ(isRed ? next < card : next >= card, isWon) << next;
            shown.insert(next);
        }
        // The set is sorted, so its ends are the lowest and highest card shown in 200 presses.
        EXPECT_EQ(*shown.begin(), lowest);
        EXPECT_EQ(*shown.rbegin(), highest);
    }
}

TEST(BonusDraws, TheOpeningCardLiesInsideTheLadder) {
    SeedGenerator streams = StreamFromOne(25);
    std::set<int> shown;
    // A ladder of ten steps opens on a card from 1 to 8.
    for (int game = 0; game < 200; ++game) shown.insert(DrawOpeningCard(streams, 25, 10));
    EXPECT_EQ(*shown.begin(), 1);
    EXPECT_EQ(*shown.rbegin(), 8);
}

TEST(BonusDraws, OnlyTheCardsCanShowATableWhoseDrawnEntriesHaveNoPairOnTheWheel) {
    const std::pair<BaseBonusBalance, bool> tables[] = {
        {{{2, 2, 4, 4, 8, 8, 20, 20}, {1, 0, 1, 0, 1, 0, 1, 0}}, true},
        {{{3, 5, 10, 25, 50, 100, 200, 300, 400, 800}, {1, 0, 1, 0, 1, 0, 1, 0}}, false},
        {{{4, 4}, {0, 0}}, true},
        {{{4, 5}, {0, 0, 0}}, false},
        {{}, false},
    };
    for (const auto& [table, wheel] : tables) EXPECT_EQ(CanWheelShow(table), wheel) << fmt::format("{}", table.Mult);
}

TEST(BonusDraws, ATableThatNeverEndsOrLacksASectorIsRefused) {
    // In order: an empty table; one whose only lost entry is the last, which is not drawn; one
    // whose multipliers have no pair; and one with a single multiplier.
    const BaseBonusBalance tables[] = {{}, {{2, 2, 4}, {1, 1, 0}}, {{2, 3, 4}, {1, 0, 1}}, {{2}, {1, 0, 1}}};
    for (const BaseBonusBalance& table : tables) {
        SeedGenerator streams = StreamFromOne(25);
        EXPECT_THROW(DrawWheelGame(streams, table, 25), SlotConfigError);
    }
}

}  // namespace
}  // namespace SlotsEngine
