#pragma once

#include <array>
#include <cstdint>

#include "util/random/IRandomGenerator.h"

namespace Core {

/// Turns the states of a xorshift stream into draws. Stored streams continue from one run and one version to the next,
/// so none of this arithmetic may change. A state of zero stays zero; `NewSeed` never gives it.
class BaseXorshiftRandomGenerator : public IRandomGenerator {
public:
    float Range() override;
    float Range(float min, float max) override;
    /// Logs an error if the result is outside the range, as it must be for an empty one.
    int Range(int min, int max) override;

    virtual void NextSeed() = 0;
    /// The state as a fraction from 0 to 1.
    virtual double GetCurrentValue() const = 0;

protected:
    /// The integer draw of `Range(min, max)` from the fraction `value`.
    static int IntegerOf(double value, int min, int max);

private:
    double Draw();
};

/// The stream of the spins, free spins and bonus games.
class Xorshift32RandomGenerator final : public BaseXorshiftRandomGenerator {
public:
    explicit Xorshift32RandomGenerator(uint32_t seed = 0) : SeedUInt(seed) {}

    using BaseXorshiftRandomGenerator::Range;
    /// The same draw as its base's, without a virtual call for each of its steps: every reel of every spin draws one.
    int Range(int min, int max) override;

    std::string HexSeed() const override;
    void SetHexSeed(std::string_view text) override;
    void NewSeed() override;
    void NextSeed() override;
    double GetCurrentValue() const override;

    /// Undoes that many draws.
    void StepBack(int steps);

    uint32_t SeedUInt;
};

class Xorshift64RandomGenerator final : public BaseXorshiftRandomGenerator {
public:
    explicit Xorshift64RandomGenerator(uint64_t seed = 0) : SeedULong(seed) {}

    std::string HexSeed() const override;
    void SetHexSeed(std::string_view text) override;
    void NewSeed() override;
    void NextSeed() override;
    double GetCurrentValue() const override;

    uint64_t SeedULong;
};

class Xorshift128RandomGenerator final : public BaseXorshiftRandomGenerator {
public:
    /// The four words, joined by "_".
    std::string HexSeed() const override;
    /// Words that the text lacks are zero, and any past the fourth are ignored.
    void SetHexSeed(std::string_view text) override;
    void NewSeed() override;
    void NextSeed() override;
    double GetCurrentValue() const override;

    std::array<uint32_t, 4> SeedsUInt{};
};

}  // namespace Core
