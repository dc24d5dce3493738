/*
 * Plays the card bonus game through its scene and compares cards, texts and coins with a game
 * worked out beforehand. `FindDeal` searches for a stream state whose game has the wanted length,
 * `WinTheGame` stores that state for the total bet and spins the bonus, and `Press` plays one
 * guess. The state must be in the player's files before the bonus scene opens. The win is credited
 * before the first press, so the presses only reveal a result that is already fixed.
 */
#include <optional>

#include "core/animation/SkeletalAnimation.h"
#include "core/scenes/LoadScene.h"
#include "engine/draw/Screen.h"
#include "engine/text/Text.h"
#include "engine/widgets/Button.h"
#include "slots/engine/data/BonusGameModel.h"
#include "slots/engine/spin/SeedGenerator.h"
#include "slots/view/bonus/CardBonusGameController.h"
#include "support/FixtureMachine.h"
#include "util/files/PlayerFiles.h"
#include "util/random/IRandomGenerator.h"
#include "util/text/StringUtils.h"

namespace Testing {
namespace {

using Core::StringUtils::NumberToString;
using SlotsEngine::CardBonusGameController;

// The Moon's ladder, and its pool of guesses: four won ones in seven.
constexpr char kMoonTable[] =
    R"({"Mult": [3, 5, 10, 25, 50, 100, 200, 300, 400, 800], "EndCondition": [1, 0, 1, 0, 1, 0, 1, 0]})";
// The same multipliers as in `kMoonTable`, needed as numbers for the expected wins; the two have
// to be changed together.
constexpr int kLadder[] = {3, 5, 10, 25, 50, 100, 200, 300, 400, 800};
constexpr int kSteps = 10;
constexpr int64_t kTotalBet = 1000;  // one line

/// A game as its stream dictates it: the opening card, then the guesses up to the first lost one.
struct Deal {
    std::string Seed;
    int OpeningCard = 0;
    int Cycles = 0;  // drawn, before the ladder's top ends the game
};

Deal DealFrom(const std::string& seed) {
    // Repeats the game's draws on a bare generator. The order, opening card first and then the
    // guesses, has to match the game's own, or the deals found would not be the ones played.
    const auto generator = Core::MakeRandomGenerator(Core::RandomGeneratorsTypes::Xorshift32);
    generator->SetHexSeed(seed);
    // The upper bound is not included, so the card is from 1 to 8.
    Deal deal{.Seed = seed, .OpeningCard = generator->Range(1, kSteps - 1)};
    // The end conditions of the table without the last of the eight, which is not drawn.
    constexpr int kPool[] = {1, 0, 1, 0, 1, 0, 1};
    do ++deal.Cycles;
    while (kPool[generator->Range(0, 7)] == 1);
    return deal;
}

/// The first stream state from which a game is dealt as wanted.
template <class Wanted>
Deal FindDeal(Wanted wanted) {
    // Starts at 1, because a stored state of zero is replaced by a new seed. There is no upper
    // limit: a condition that no deal can meet would keep this running.
    for (unsigned state = 1;; ++state) {
        const Deal deal = DealFrom(fmt::format("{:x}", state));
        if (wanted(deal)) return deal;
    }
}

class CardGame : public FixtureMachine {
protected:
    void SetUp() override {
        FixtureMachine::SetUp();
        // A pointer to the fixture's running counter, so `Finished` reads the current number
        // without asking again.
        finished_ = &Count(Core::AppEvents::BonusGameFinished);
    }

    // The table goes into the bonus part of the configuration. Doubled braces are literal ones for
    // `fmt::format`.
    void OpenMachine(const char* table = kMoonTable) {
        Open(fmt::format(R"({{"PaylineMap": [[0, 0, 0, 0, 0]], "PaylineMapFreespins": [[0, 0, 0, 0, 0]],
                              "AdditionalConfig": {{"Bonus": {}}}}})",
                         table)
                 .c_str(),
             "Cards");
    }

    /// Spins the bonus with the game's stream at `seed`, and books the spin.
    void WinTheGame(const std::string& seed) {
        Core::PlayerFiles::SaveToFileBackup("rd_BG", SlotsEngine::SeedArray{{kTotalBet, seed}});
        StartSpin({kBonus});
        // A failed assertion leaves only this helper and not the test that called it, so a caller
        // that goes on to use `Game` should look at `HasFailure` first.
        ASSERT_TRUE(WaitForScene("BG_Cards"));
        Game = Engine::FindInScene<CardBonusGameController>();
        ASSERT_TRUE(Game);
    }

    /// One press, whose card must show the cycle's result; a second press during the card's clip is dropped.
    void Press(bool red, bool isWon) {
        // The card must be read before the tap, since the guess is judged against it.
        const int before = Game->CurrentCard();
        ASSERT_TRUE((red ? Game->RedBTN : Game->BlueBTN)->Object().IsActive());
        Tap(red ? Game->RedBTN : Game->BlueBTN);
        const int card = Game->CurrentCard();
        // Red wins on a lower card, Blue on a higher or equal one.
        EXPECT_EQ(red ? card < before : card >= before, isWon) << before << " to " << card;
        // Face 0 may appear only for a lost guess: it is what Blue shows when it loses on a 1.
        EXPECT_GE(card, isWon ? 1 : 0);
        EXPECT_LE(card, kSteps - 2);
        // Nothing below 1 can be a won card, so Red is not offered there.
        EXPECT_EQ(Game->RedBTN->Object().IsActive(), card > 1);

        Game->BlueBTN->SimulateClick();
        Game->RedBTN->SimulateClick();
        EXPECT_EQ(Game->CurrentCard(), card);
        // Waits a little longer than one cycle, so that the next press is accepted again.
        RunFor(Game->Delay + 0.2);
    }

    int Finished() const { return *finished_; }

    Ref<CardBonusGameController> Game;

private:
    const int* finished_ = nullptr;
};

TEST_F(CardGame, PaysTheStepThatItsWonGuessesReachAndShowsEveryResultOnTheCard) {
    struct Case {
        const char* Name;
        std::optional<int> OpeningCard;
        int Cycles;  // as dealt; the tenth is lost whatever was drawn
    };
    // No opening card means that whichever one is dealt will do. The second case asks for 1, where
    // the game starts without the Red button.
    const Case cases[] = {{"one lost guess", std::nullopt, 1},
                          {"an opening card of 1", 1, 2},
                          {"three guesses", std::nullopt, 3},
                          {"more won guesses than the ladder has steps", std::nullopt, 11}};
    OpenMachine();
    for (const auto& [name, openingCard, dealt] : cases) {
        SCOPED_TRACE(name);
        const Deal deal = FindDeal([&](const Deal& deal) {
            // 11 stands for any deal longer than the ladder, whatever its exact length.
            const bool cyclesFit = dealt > kSteps ? deal.Cycles > kSteps : deal.Cycles == dealt;
            return cyclesFit && (!openingCard || deal.OpeningCard == *openingCard);
        });
        // The ladder's top cuts a longer deal to ten guesses, so its win is 800 times the bet.
        const int cycles = std::min(deal.Cycles, kSteps);
        const int64_t win = kLadder[cycles - 1] * kTotalBet;
        WinTheGame(deal.Seed);
        // Without this, a failed `WinTheGame` would be followed by reads through an empty `Game`.
        if (HasFailure()) return;

        // Paid before the first press.
        Step(2);
        // The ledger is raised along with the check, so that `Settle` finds only the line win of
        // the spin afterwards.
        EXPECT_EQ(Coins(), Ledger += win);
        EXPECT_EQ(Game->CurrentCard(), deal.OpeningCard);
        EXPECT_EQ(Game->RedBTN->Object().IsActive(), deal.OpeningCard > 1);
        EXPECT_EQ(Game->WinField->Content(), "Win: 1,000");
        EXPECT_EQ(Game->MultField->Content(), "x1");
        // The third step: 10 times the total bet of 1,000.
        EXPECT_EQ(Game->WinFields[2]->Content(), "10k");
        EXPECT_EQ(Game->WinFields[9]->Content(), "800k");
        EXPECT_EQ(Game->MultFinalField->Content(), fmt::format("x{}", kLadder[cycles - 1]));

        const float cursor = Game->Cursor->LocalPosition().y;
        for (int cycle = 0; cycle < cycles && !HasFailure(); ++cycle) {
            // Red on the high cards, where it is likelier to win.
            Press(Game->CurrentCard() > 4 && Game->RedBTN->Object().IsActive(), cycle + 1 < cycles);
            EXPECT_EQ(Game->WinField->Content(), "1,000");
            EXPECT_EQ(Game->MultField->Content(), "x1");
        }
        // The cursor starts on the first step and moves once for each won guess, so three guesses
        // move it twice.
        EXPECT_NEAR(Game->Cursor->LocalPosition().y, cursor + Game->MoveBy.y * static_cast<float>(cycles - 1), 0.01);
        EXPECT_TRUE(Game->FinalPanel->IsActive());
        EXPECT_EQ(Game->WinFinalField->Content(), NumberToString(win));
        EXPECT_EQ(Game->BetFinalField->Content(), "1,000");

        WaitForSlot("Cards");
        ASSERT_TRUE(WaitForRest());
        EXPECT_EQ(Settle(), kLineWin);
    }
    // One finished event for each game, so neither a press too many nor the final panel may send
    // another.
    EXPECT_EQ(Finished(), std::ssize(cases));
}

TEST_F(CardGame, ThreeGuessesAtATotalBetOf1000Credit10000AndTheFinalPanelSaysSo) {
    OpenMachine();
    // Won, won, lost reaches the third step of 3, 5, 10.
    WinTheGame(FindDeal([](const Deal& deal) { return deal.Cycles == 3; }).Seed);
    Step(2);
    EXPECT_EQ(Coins() - Ledger, 10'000);
    Ledger += 10'000;
    // Blue can be pressed on any card, so the test does not depend on which one is dealt.
    for (const bool isWon : {true, true, false}) Press(false, isWon);
    EXPECT_EQ(Game->WinFinalField->Content(), "10,000");
    EXPECT_EQ(Game->MultFinalField->Content(), "x10");
    WaitForSlot("Cards");
    ASSERT_TRUE(WaitForRest());
    EXPECT_EQ(Settle(), kLineWin);
}

// The scene has ten fields, so a table of eleven steps cannot be shown.
TEST_F(CardGame, ALadderShorterThanTheTableIsLoggedPaysNothingAndLeaves) {
    Log.ExpectError("[SLOTS] The card game's ladder has 10 fields and 10 values for a table of 11 steps");
    OpenMachine(R"({"Mult": [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11], "EndCondition": [0, 0]})");
    Core::PlayerFiles::SaveToFileBackup("rd_BG", SlotsEngine::SeedArray{{kTotalBet, "1"}});
    StartSpin({kBonus});
    ASSERT_TRUE(WaitUntil([] { return Core::SceneController::CurrentSceneName() == "BG_Cards"; }));
    WaitForSlot("Cards");
    ASSERT_TRUE(WaitForRest());
    // The ledger was not raised for a bonus win, so the line win is the whole difference.
    EXPECT_EQ(Settle(), kLineWin);
    // The stream has not moved: the table is refused before a card is drawn.
    EXPECT_EQ(Core::PlayerFiles::ReadFromFileBackup<SlotsEngine::SeedArray>("rd_BG")->at(kTotalBet), "1");
}

// The Moon's own scene, opened as the fixture machine's bonus game.
TEST_F(CardGame, TheShippedSceneFitsTheMoonsLadderAndPlaysEveryFace) {
    OpenMachine();
    ASSERT_TRUE(WaitForRest());
    // An opening card above 1 has both buttons on the table at the start.
    const Deal deal = FindDeal([](const Deal& deal) { return deal.Cycles == 4 && deal.OpeningCard > 1; });
    Core::PlayerFiles::SaveToFileBackup("rd_BG", SlotsEngine::SeedArray{{kTotalBet, deal.Seed}});
    // No spin leads here, so the state that a won bonus would leave is filled in by hand, before
    // the scene loads and reads it.
    SlotsEngine::BonusGameModel& bonus = Data().BonusGameState;
    bonus.Balance = Data().SlotModel->AdditionalConfig.Bonus;
    bonus.InBonus = true;
    Core::LoadScene::BonusGame("3_Moon");
    ASSERT_TRUE(WaitForScene("BG_3_Moon"));
    Game = Engine::FindInScene<CardBonusGameController>();
    Step(2);
    // Four guesses reach the fourth step, 25 times the bet.
    EXPECT_EQ(Coins(), Ledger += kLadder[3] * kTotalBet);

    // The cursor's step ends within its cycle, and the scene stays until the final panel has landed.
    EXPECT_LT(Game->Duration, Game->Delay);
    EXPECT_GT(Game->Delay + Game->Delta, 1 + 2 * Game->Duration);
    ASSERT_EQ(Game->WinFields.size(), std::size(kLadder));
    // Faces run from 0 to 8, one fewer than the ladder has steps.
    EXPECT_EQ(Game->CardsArray.size(), std::size(kLadder) - 1);
    for (size_t step = 0; step < std::size(kLadder); ++step) {
        EXPECT_EQ(Game->WinFields[step]->Content(),
                  Core::StringUtils::ToSmartNumber(static_cast<double>(kLadder[step] * kTotalBet)));
    }
    for (const auto& [size, shape] :
         {std::pair(Engine::Vec2(1440, 1080), "4x3"), {{2520, 1080}, "21x9"}, {{1920, 1080}, "16x9"}}) {
        Engine::Screen::SetPixelSize(size);
        RunFor(0.6);
        // The button has to stay within reach on narrow and wide screens alike.
        EXPECT_TRUE(CanTap(Game->BlueBTN)) << shape;
    }
    LookAtEachShape("cards-start", 0.1);
    Core::SkeletalAnimation& clips = *Game->CardAnimComponent;
    for (int face = 0; face < kSteps - 1; ++face) {
        clips.PlayOnce(CardBonusGameController::CardClipName(Game->CardNameFormat, face));
        EXPECT_TRUE(clips.IsAnimating()) << "face " << face;
        // Stopped so that the check on the next face cannot pass because of this clip.
        clips.Stop();
    }
    // The loop ends on face 8, so the card in play has to be put back before the first press.
    clips.PlayOnce(CardBonusGameController::CardClipName(Game->CardNameFormat, Game->CurrentCard()));

    for (int cycle = 0; cycle < 4 && !HasFailure(); ++cycle) {
        Press(Game->CurrentCard() > 4 && Game->RedBTN->Object().IsActive(), cycle < 3);
        // The card on the table is the one drawn, and only it.
        for (int face = 0; face < kSteps - 1; ++face) {
            const Ref<SceneObject> number = clips.Object().FindChild(fmt::format("Front/N{}", face));
            EXPECT_EQ(number->IsActive(), face == Game->CurrentCard()) << "face " << face;
        }
        if (cycle == 1) LookAtEachShape("cards-play", 0.1);
    }
    // Gives the final panel time to land before its pictures are taken and its text is read.
    RunFor(2 * Game->Duration + 1);
    LookAtEachShape("cards-end", 0.1);
    EXPECT_EQ(Game->WinFinalField->Content(), NumberToString(kLadder[3] * kTotalBet));
    WaitForSlot("Cards");
    EXPECT_EQ(Finished(), 1);
}

TEST(CardClips, AFormatThatDoesNotFitGivesThePlainNumber) {
    // There is one argument, number 0, so {1} asks for one that is missing; D2 is not a format
    // that fmt knows, and the last brace is not closed. These three must fall back to the number
    // instead of throwing.
    const std::pair<const char*, const char*> formats[] = {
        {"card-{0}", "card-7"}, {"{0:02}", "07"}, {"card-{1}", "7"}, {"{0:D2}", "7"}, {"card-{", "7"}};
    for (const auto& [format, name] : formats)
        EXPECT_EQ(CardBonusGameController::CardClipName(format, 7), name) << format;
}

}  // namespace
}  // namespace Testing
