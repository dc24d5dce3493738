#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <boost/describe/enum.hpp>

namespace Core {

/// A stream of random numbers that can be put away as a short text and continued later.
class IRandomGenerator {
public:
    virtual ~IRandomGenerator() = default;

    /// The whole state, in lower-case hexadecimal.
    virtual std::string HexSeed() const = 0;
    /// Throws `std::invalid_argument`, leaving the state alone, when the text is not a state of this generator.
    virtual void SetHexSeed(std::string_view text) = 0;
    /// Starts a fresh stream from the engine's random source.
    virtual void NewSeed() = 0;

    /// From 0 to 1, both included.
    virtual float Range() = 0;
    /// Both ends included.
    virtual float Range(float min, float max) = 0;
    /// From `min` to `max - 1`.
    virtual int Range(int min, int max) = 0;
};

enum class RandomGeneratorsTypes { EngineDefault, Xorshift32, Xorshift64, Xorshift128 };
BOOST_DESCRIBE_ENUM(RandomGeneratorsTypes, EngineDefault, Xorshift32, Xorshift64, Xorshift128)

/// A generator that is not seeded yet: call `NewSeed` or `SetHexSeed` before the first draw.
std::unique_ptr<IRandomGenerator> MakeRandomGenerator(RandomGeneratorsTypes type);

}  // namespace Core
