/*
 * Gives ranged draws from one fraction, from 0 up to but without 1. A thread with a generator of
 * its own uses that; elsewhere the run's replacement comes first and its generator second.
 */
#include "engine/base/Random.h"

#include <optional>
#include <random>

#include "engine/base/Service.h"

namespace Engine::Random {
namespace {

struct State {
    std::mt19937_64 Generator{(uint64_t{std::random_device()()} << 32) | std::random_device()()};
    Callback<double()> Replacement;
};

thread_local std::optional<std::mt19937_64> threadGenerator;

// The standard distributions differ between libraries, and a seeded run must repeat everywhere.
double ToFraction(uint64_t bits) {
    // A double holds 53 bits exactly, so the largest result is 1 - 2^-53 and nothing rounds up to
    // 1.
    return static_cast<double>(bits >> 11) * 0x1p-53;
}

double Fraction() {
    if (threadGenerator) return ToFraction((*threadGenerator)());
    State& state = Service<State>();
    return state.Replacement ? state.Replacement() : ToFraction(state.Generator());
}

}  // namespace

int Range(int min, int max) {
    // Widened first, as the span of two ints can overflow an int. From 5 to 2 the span is -3, so a
    // fraction of 0.5 gives -1.5, cut to -1, and the result is 4.
    const auto span = static_cast<double>(int64_t{max} - min);
    return static_cast<int>(min + static_cast<int64_t>(Fraction() * span));
}

float Range(float min, float max) {
    return std::lerp(min, max, Value());
}

float Value() {
    constexpr int kSteps = 1 << 24;  // as many as a float tells apart
    return static_cast<float>(Range(0, kSteps + 1)) / kSteps;
}

void Seed(uint64_t seed) {
    Service<State>().Generator.seed(seed);
}

ThreadSource::ThreadSource(uint64_t seed) {
    threadGenerator.emplace(seed);
}

ThreadSource::~ThreadSource() {
    threadGenerator.reset();
}

void Replace(Callback<double()> source) {
    Service<State>().Replacement = std::move(source);
}

}  // namespace Engine::Random
