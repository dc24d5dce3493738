/*
 * Keeps one random stream for each bet by swapping generator states in and out of a table.
 * Selecting a bet stores the outgoing stream and restores or seeds the incoming one; draws then
 * advance only the generator, and a flush copies its state back and saves the table. One flag
 * tells whether the table differs from what was last saved, another whether its current entry
 * matches the generator.
 */
#include "slots/engine/spin/SeedGenerator.h"

#include <stdexcept>

#include "engine/base/Random.h"
#include "slots/engine/SlotConstants.h"
#include "util/files/PlayerFiles.h"
#include "util/log/AppLogger.h"

namespace SlotsEngine {
namespace {

using Core::RandomGeneratorsTypes;

constexpr std::string_view kLogChannel = "SeedGenerator";

// A bet of 5 uses key 5 for spins and -5 for respins. The two stay apart only for a bet other than
// 0.
int64_t KeyOf(int64_t bet, bool respin) {
    return respin ? -bet : bet;
}

/// Refuses a state that cannot be read, and one of zero, from which every draw would give the same number for good.
bool Restore(Core::IRandomGenerator& generator, const std::string& state) {
    try {
        generator.SetHexSeed(state);
    } catch (const std::invalid_argument&) {
        return false;
    }
    const std::string restored = generator.HexSeed();
    // A generator that reports no state has nothing to restore, so it is accepted as it is.
    const bool isStateless = restored.empty();
    // The check reads the generator's own state, not the stored text: "00_00" counts as zero,
    // "00_1a" does not.
    return isStateless || restored.find_first_not_of("0_") != std::string::npos;
}

}  // namespace

SeedGenerator::SeedGenerator(std::string slotId, RandomGeneratorsTypes type)
    : fileName_(std::string(SlotFileNames::SeedData) + slotId) {
    SetRandomGenerator(type);
    Load();
}

SeedGenerator::SeedGenerator(SeedArray table) : table_(std::move(table)) {
    SetRandomGenerator(RandomGeneratorsTypes::Xorshift32);
}

SeedGenerator SeedGenerator::InMemory(SeedArray table) {
    return SeedGenerator(std::move(table));
}

void SeedGenerator::SetRandomGenerator(RandomGeneratorsTypes type) {
    generatorType_ = type;
    generator_ = Core::MakeRandomGenerator(type);
    tableHoldsStream_ = false;
}

void SeedGenerator::InitSeed(int64_t bet, bool respin) {
    const int64_t key = KeyOf(bet, respin);
    // The spins of one bet would otherwise write and read back the state they hold already.
    if (isActive_ && tableHoldsStream_ && key == currentBet_) return;

    // The outgoing stream must be stored while `currentBet_` still names it, or its draws would
    // land under the new key.
    if (isActive_) table_[currentBet_] = Hex();
    currentBet_ = key;
    isActive_ = true;
    Select(*generator_, currentBet_);
    tableHoldsStream_ = true;
}

// The generator is a parameter so that a stream can be looked up or seeded with a scratch one,
// without disturbing the one in use.
void SeedGenerator::Select(Core::IRandomGenerator& generator, int64_t key) {
    const auto stored = table_.find(key);
    if (stored != table_.end() && Restore(generator, stored->second)) return;

    generator.NewSeed();
    table_[key] = generator.HexSeed();
    hasChanges_ = true;
}

template <class Number>
Number SeedGenerator::Draw(Number min, Number max) {
    if (!isActive_) {
        Core::AppLogger::LogErrorCh(kLogChannel, "Not active, you should call SeedGenerator.StartSeedManager() first.");
        return Engine::Random::Range(min, max);
    }
    // From here the table lags behind the generator, until the next `InitSeed` or flush writes the
    // state back.
    hasChanges_ = true;
    tableHoldsStream_ = false;
    return generator_->Range(min, max);
}

int SeedGenerator::Range(int min, int max) {
    return Draw(min, max);
}

float SeedGenerator::Range(float min, float max) {
    return Draw(min, max);
}

float SeedGenerator::Value() {
    hasChanges_ = true;
    tableHoldsStream_ = false;
    return generator_->Range();
}

std::string SeedGenerator::GetBetSeedHex(int64_t bet, bool respin) {
    const int64_t key = KeyOf(bet, respin);
    Select(*Core::MakeRandomGenerator(generatorType_), key);
    // `Select` may just have reseeded this entry, so it can no longer be taken for the generator's
    // state.
    if (key == currentBet_) tableHoldsStream_ = false;
    return table_.at(key);
}

void SeedGenerator::Load() {
    hasChanges_ = false;
    tableHoldsStream_ = false;
    // A table in memory is kept, as there is nothing to read it from.
    if (fileName_.empty()) return;
    const auto stored = Core::PlayerFiles::ReadFromFileBackup<SeedArray>(fileName_);
    table_ = stored ? std::move(*stored) : SeedArray();
}

void SeedGenerator::FlushSeedManager() {
    if (!hasChanges_) return;
    if (isActive_) {
        table_[currentBet_] = Hex();
        tableHoldsStream_ = true;
    }
    Save();
}

void SeedGenerator::Save() {
    // The flag is cleared first, also for a table in memory, so a second call without new draws
    // writes nothing.
    if (!std::exchange(hasChanges_, false) || fileName_.empty()) return;
    Core::PlayerFiles::SaveToFileBackup(fileName_, table_);
}

}  // namespace SlotsEngine
