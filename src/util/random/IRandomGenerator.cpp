/*
 * Maps a generator type to a new object that the caller owns. The xorshift kinds start in state
 * zero, which gives only zeros until they are seeded.
 */
#include "util/random/IRandomGenerator.h"

#include "util/random/EngineNoSeedRandomGenerator.h"
#include "util/random/XorshiftRandomGenerators.h"

namespace Core {

std::unique_ptr<IRandomGenerator> MakeRandomGenerator(RandomGeneratorsTypes type) {
    switch (type) {
        case RandomGeneratorsTypes::Xorshift32: return std::make_unique<Xorshift32RandomGenerator>();
        case RandomGeneratorsTypes::Xorshift64: return std::make_unique<Xorshift64RandomGenerator>();
        case RandomGeneratorsTypes::Xorshift128: return std::make_unique<Xorshift128RandomGenerator>();
        case RandomGeneratorsTypes::EngineDefault: break;
    }
    // Also taken for a value outside the enumeration, so the result is never null.
    return std::make_unique<EngineNoSeedRandomGenerator>();
}

}  // namespace Core
