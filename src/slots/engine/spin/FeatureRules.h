#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

// How free spins and bonus games pay. The game and the simulator both play by these.
namespace SlotsEngine {

class SeedGenerator;
struct BaseBonusBalance;
struct BaseSlotBalance;

/// The names of the two stream tables that all machines share.
inline constexpr std::string_view kFreespinStreams = "FS";
inline constexpr std::string_view kBonusGameStreams = "BG";

// Free spins

/// The blown cells that fill the blow-axis meter.
inline constexpr int kCollectMeterPoints = 80;

/// The sum of two counts, which is unlimited if either is.
int AddFreespins(int held, int awarded);

/// Whether the machine multiplies the win of a free-spin series at its end.
bool HasFreespinMultiplier(std::string_view slotId);
/// 1 to 6, from the stream of the series' bet index, which is then saved.
int DrawFreespinMultiplier(SeedGenerator& streams, int betId);

// Bonus games

/// One press of Blue or Red.
struct BonusCycle {
    /// Every cycle but the last is won.
    bool IsWon = false;
    /// The multiplier of the wheel's sector. The card game leaves it 0.
    int Mult = 0;
};

/// A whole bonus game, fixed before the first press.
struct BonusOutcome {
    std::vector<BonusCycle> Cycles;
    /// The win, in total bets.
    int WinMult = 0;
};

// Both draw from the stream of the total bet, which is then saved. A table with which the game could not end or not be
// shown throws `SlotConfigError` before anything is drawn.

/// The wheel pays the sum of its cycles' multipliers, the lost one included.
BonusOutcome DrawWheelGame(SeedGenerator& streams, const BaseBonusBalance& table, int64_t totalBet);
/// The card game pays the step of the ladder that its won guesses reach. At the top the next guess is lost.
BonusOutcome DrawCardGame(SeedGenerator& streams, const BaseBonusBalance& table, int64_t totalBet);

/// Whether the wheel has a sector for every entry that can be drawn. A table that it cannot show is the cards'.
bool CanWheelShow(const BaseBonusBalance& table);

/// Which game a machine's bonus scene holds.
enum class BonusGame { None, Wheel, Cards, Shooter };

/// The game that can show the machine's bonus table: the wheel where it has a pair of sectors for every entry that
/// can be drawn, otherwise the cards. A machine with bonus icons and no table plays the shooter, which is flown, not
/// drawn; without either there is no bonus game.
BonusGame BonusGameOf(const BaseSlotBalance& balance);

/// What a won bonus game that its scene never played pays, in total bets: what the wheel's or the cards' draws give,
/// drawn in the scene's order (the cards' opening card first), or the shooter's opening win of one total bet.
int DrawUnplayedBonusGame(SeedGenerator& streams, const BaseSlotBalance& balance, int64_t totalBet);

// The cards of the card game. A game draws them from the stream of its total bet, in this order: the opening card
// before its cycles, then one card a press. `cards` is the length of the ladder that the scene shows.

/// From 1 to `cards` - 2. The stream is left in use, unsaved.
int DrawOpeningCard(SeedGenerator& streams, int64_t totalBet, int cards);

/// A press at `card`, with the result that the press must show.
struct CardPress {
    int Card = 1;
    bool IsWon = false;
    /// The cycle before the lost one: its card must leave either colour a way to lose.
    bool IsLastWon = false;
    bool IsRed = false;
};

/// The next card: Blue wins on a card that is not lower, Red on a lower one. Where a lower card must be shown and none
/// can be drawn, the one just below is shown, and a card that is not lower but cannot be drawn is the same again; the
/// press takes one draw all the same. The stream is left in use, unsaved.
int DrawNextCard(SeedGenerator& streams, int64_t totalBet, int cards, const CardPress& press);

}  // namespace SlotsEngine
