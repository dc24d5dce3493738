/*
 * Draws the results of bonus games and free-spin multipliers from seeded streams. The wheel and
 * the card game share one path: the table is cut to its drawable entries and checked, entries are
 * drawn until a lost one falls, and each game turns that list into cycles and a win. The checks
 * come before the first draw, since they keep the loop finite. Single cards are drawn apart from
 * this, and saving the stream is left to their caller.
 */
#include "slots/engine/spin/FeatureRules.h"

#include <algorithm>
#include <span>

#include "slots/engine/SlotConstants.h"
#include "slots/engine/data/BaseBonusBalance.h"
#include "slots/engine/data/BaseSlotBalance.h"
#include "slots/engine/data/SlotConfigError.h"
#include "slots/engine/spin/SeedGenerator.h"

namespace SlotsEngine {
namespace {

constexpr std::string_view kSlotWithMultiplier = "1_Vivudar";
constexpr int kLargestMultiplier = 6;

bool IsWon(int endCondition) {
    return endCondition == 1;
}

/// The last entry of the table is never drawn; the machines' returns are tuned to that.
std::span<const int> DrawableEntries(const BaseBonusBalance& table) {
    const std::span<const int> entries = table.EndCondition;
    // A single entry is kept, or nothing could be drawn. With `EndCondition` {1, 0, 1}, indexes 0
    // and 1 are drawable.
    const auto drawable = entries.first(entries.size() > 1 ? entries.size() - 1 : entries.size());
    // True for an empty table too, which therefore throws. Without a lost entry the loop in
    // `DrawEntries` would never end.
    if (std::ranges::all_of(drawable, IsWon)) throw SlotConfigError("The bonus table has no entry that ends the game");
    return drawable;
}

/// The wheel shows `Mult[2k]` on its pair of sectors k.
bool HasSector(const BaseBonusBalance& table, size_t entry) {
    if (entry >= table.Mult.size()) return false;
    // Compares values, not places: with `Mult` {2, 5, 3, 2}, entry 3 finds its 2 at index 0, but
    // entry 1 has no sector, as 5 stands only at an odd index.
    for (size_t sector = 0; sector < table.Mult.size(); sector += 2) {
        if (table.Mult[sector] == table.Mult[entry]) return true;
    }
    return false;
}

/// The entries drawn, up to and including the first lost one.
std::vector<int> DrawEntries(SeedGenerator& streams, std::span<const int> drawable, int64_t totalBet) {
    std::vector<int> drawn;
    streams.InitSeed(totalBet, false);
    // Runs at least once, so that callers can rely on one cycle or more.
    do {
        drawn.push_back(streams.Range(0, static_cast<int>(drawable.size())));
    } while (IsWon(drawable[drawn.back()]));
    streams.FlushSeedManager();
    return drawn;
}

}  // namespace

int AddFreespins(int held, int awarded) {
    return held == kUnlimitedFreespins || awarded == kUnlimitedFreespins ? kUnlimitedFreespins : held + awarded;
}

bool HasFreespinMultiplier(std::string_view slotId) {
    return slotId == kSlotWithMultiplier;
}

int DrawFreespinMultiplier(SeedGenerator& streams, int betId) {
    streams.InitSeed(betId, false);
    const int multiplier = streams.Range(1, kLargestMultiplier + 1);
    streams.FlushSeedManager();
    return multiplier;
}

BonusOutcome DrawWheelGame(SeedGenerator& streams, const BaseBonusBalance& table, int64_t totalBet) {
    const auto drawable = DrawableEntries(table);
    for (size_t entry = 0; entry < drawable.size(); ++entry) {
        if (!HasSector(table, entry)) throw SlotConfigError("The wheel has no sector for bonus entry {}", entry);
    }

    BonusOutcome outcome;
    for (const int entry : DrawEntries(streams, drawable, totalBet)) {
        outcome.Cycles.push_back({IsWon(drawable[entry]), table.Mult[entry]});
        outcome.WinMult += table.Mult[entry];
    }
    return outcome;
}

// Does not throw for a table without a lost entry, as `DrawableEntries` would; such a table fails
// only when its game is drawn.
bool CanWheelShow(const BaseBonusBalance& table) {
    const size_t drawable = table.EndCondition.size() > 1 ? table.EndCondition.size() - 1 : table.EndCondition.size();
    for (size_t entry = 0; entry < drawable; ++entry) {
        if (!HasSector(table, entry)) return false;
    }
    return drawable > 0;
}

BonusGame BonusGameOf(const BaseSlotBalance& balance) {
    const BaseAdditionalConfig& config = balance.AdditionalConfig;
    if (config.Bonus.EndCondition.empty()) {
        return config.SpecialIcons.BonusIcons.empty() ? BonusGame::None : BonusGame::Shooter;
    }
    return CanWheelShow(config.Bonus) ? BonusGame::Wheel : BonusGame::Cards;
}

int DrawUnplayedBonusGame(SeedGenerator& streams, const BaseSlotBalance& balance, int64_t totalBet) {
    const BaseBonusBalance& table = balance.AdditionalConfig.Bonus;
    switch (BonusGameOf(balance)) {
        case BonusGame::None: return 0;
        case BonusGame::Shooter: return 1;
        case BonusGame::Wheel: return DrawWheelGame(streams, table, totalBet).WinMult;
        case BonusGame::Cards: {
            DrawOpeningCard(streams, totalBet, std::max(static_cast<int>(table.Mult.size()), 3));
            const int win = DrawCardGame(streams, table, totalBet).WinMult;
            streams.FlushSeedManager();
            return win;
        }
    }
    return 0;
}

BonusOutcome DrawCardGame(SeedGenerator& streams, const BaseBonusBalance& table, int64_t totalBet) {
    if (table.Mult.empty()) throw SlotConfigError("The card game's ladder has no step");

    // The ladder caps the cycles: on three steps, five drawn entries make three cycles and pay
    // `Mult[2]`. A first draw that is lost makes one cycle and pays `Mult[0]`.
    const size_t cycles = std::min(DrawEntries(streams, DrawableEntries(table), totalBet).size(), table.Mult.size());
    BonusOutcome outcome{std::vector(cycles, BonusCycle{.IsWon = true}), table.Mult[cycles - 1]};
    // The cap may have cut off the lost entry, so the last cycle is marked by its place.
    outcome.Cycles.back().IsWon = false;
    return outcome;
}

int DrawOpeningCard(SeedGenerator& streams, int64_t totalBet, int cards) {
    streams.InitSeed(totalBet, false);
    // For 13 cards this draws 1 to 11. The floor of 2 keeps the range from being empty on a short
    // ladder, where the card is 1.
    return streams.Range(1, std::max(cards - 1, 2));
}

int DrawNextCard(SeedGenerator& streams, int64_t totalBet, int cards, const CardPress& press) {
    const int lowest = press.IsLastWon ? 2 : 1;
    const int highest = cards - lowest;  // not drawn
    // A lower card is due when Red wins or Blue loses. With 13 cards and card 5, a won Red draws 1
    // to 4; a won Blue draws 5 to 11, or 5 to 10 if `IsLastWon` is set.
    const bool showsLower = press.IsWon == press.IsRed;
    const int from = showsLower ? lowest : press.Card;
    const int to = showsLower ? press.Card : highest;

    streams.InitSeed(totalBet, false);
    if (from < to) return streams.Range(from, to);
    // A tie would show the wrong side, and there is no lower card to draw: the one below it is shown.
    streams.Value();
    return showsLower ? std::max(press.Card - 1, 0) : press.Card;
}

}  // namespace SlotsEngine
