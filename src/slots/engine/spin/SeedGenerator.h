#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/base/OrderedMap.h"
#include "util/random/IRandomGenerator.h"

namespace SlotsEngine {

/// Generator states in hexadecimal, by bet. The stream of a bet's respins is under the negated bet.
using SeedArray = Engine::OrderedMap<int64_t, std::string>;

/// A table of random streams, one for each bet, kept in a player file so that each goes on after a restart exactly
/// where it stopped. A use is `InitSeed`, any number of draws, then `FlushSeedManager`.
class SeedGenerator {
public:
    /// Reads the table of that name: a slot's id for its reel stops, or one of the tables that all slots share.
    explicit SeedGenerator(std::string slotId = {},
                           Core::RandomGeneratorsTypes type = Core::RandomGeneratorsTypes::EngineDefault);

    /// Streams of the game's kind that start from `table` and never touch a file.
    static SeedGenerator InMemory(SeedArray table = {});

    void SetRandomGenerator(Core::RandomGeneratorsTypes type);

    /// Selects a bet's stream. One that is new, or whose stored state is zero or unreadable, is seeded afresh.
    void InitSeed(int64_t bet, bool respin);

    /// From `min` to `max - 1`.
    int Range(int min, int max);
    float Range(float min, float max);
    /// From 0 to 1.
    float Value();

    /// The state of the stream in use.
    std::string Hex() const { return generator_->HexSeed(); }
    /// The state that the table holds for a stream, which is seeded first if need be. The stream in use is unaffected.
    std::string GetBetSeedHex(int64_t bet, bool respin);

    /// Reads the table anew; without a readable file it starts empty.
    void Load();
    /// Puts the stream in use back into the table and saves that, if anything was drawn or seeded.
    void FlushSeedManager();
    /// Writes the table as it stands, if anything was drawn or seeded.
    void Save();

private:
    explicit SeedGenerator(SeedArray table);

    void Select(Core::IRandomGenerator& generator, int64_t key);
    template <class Number>
    Number Draw(Number min, Number max);

    SeedArray table_;
    /// Empty for a table in memory.
    std::string fileName_;
    int64_t currentBet_ = 0;
    Core::RandomGeneratorsTypes generatorType_ = Core::RandomGeneratorsTypes::EngineDefault;
    std::unique_ptr<Core::IRandomGenerator> generator_;
    bool hasChanges_ = false;
    bool isActive_ = false;
    /// The table's entry of the stream in use is the generator's state.
    bool tableHoldsStream_ = false;
};

}  // namespace SlotsEngine
