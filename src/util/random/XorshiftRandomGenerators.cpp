/*
 * Steps xorshift states, turns them into floats and integers, and stores them as hexadecimal text.
 * A draw first calls `NextSeed` and then reads `GetCurrentValue`, so the stored seed is the one
 * behind the last draw and the next draw starts by moving on from it. Seeding goes through
 * `ParseWord` for stored text or `RandomWord` for a fresh stream.
 */
#include "util/random/XorshiftRandomGenerators.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/base/Random.h"
#include "util/log/AppLogger.h"
#include "util/text/Parse.h"

namespace Core {
namespace {

/// A hair above the largest word, so that no state reaches 1 and an integer draw never reaches its maximum.
constexpr double kWordRange = 4294967295.00001;

// Throws before the caller assigns anything, which is what keeps the old state when the text is
// bad.
template <class Word>
Word ParseWord(std::string_view text) {
    if (const auto word = ParseHex<Word>(text)) return *word;
    throw std::invalid_argument(fmt::format("'{}' is not the state of a random stream", text));
}

/// Any word but zero.
template <class Word>
Word RandomWord() {
    const float unit = Engine::Random::Value();
    // At 1 the scaled value would be one past the largest word, and converting it would be
    // undefined. A draw of 0 is raised to 1 below, since a zero state never changes.
    if (unit >= 1) return std::numeric_limits<Word>::max();
    return std::max<Word>(1, static_cast<Word>(std::ldexp(unit, std::numeric_limits<Word>::digits)));
}

/// Inverts `x ^= x << shift`.
uint32_t UnXorShl(uint32_t x, int shift) {
    // Each pass doubles the distance of the leftover term until it falls off the word. For shift
    // 13, the first pass leaves `x ^ (x << 26)`, the second cancels that, and 52 ends the loop.
    for (; shift < 32; shift *= 2) x ^= x << shift;
    return x;
}

/// Inverts `x ^= x >> shift`.
uint32_t UnXorShr(uint32_t x, int shift) {
    for (; shift < 32; shift *= 2) x ^= x >> shift;
    return x;
}

}  // namespace

double BaseXorshiftRandomGenerator::Draw() {
    // Stepping comes before reading; the other order would shift every stored stream by one draw.
    NextSeed();
    return GetCurrentValue();
}

float BaseXorshiftRandomGenerator::Range() {
    return static_cast<float>(Draw());
}

float BaseXorshiftRandomGenerator::Range(float min, float max) {
    return static_cast<float>(Draw() * static_cast<double>(max - min) + static_cast<double>(min));
}

int BaseXorshiftRandomGenerator::Range(int min, int max) {
    return IntegerOf(Draw(), min, max);
}

int BaseXorshiftRandomGenerator::IntegerOf(double value, int min, int max) {
    // Widened first because the span of two ints can overflow an int. With 0.5, 3 and 8 the span
    // is 5, the floor of 2.5 is 2, and the result is 5.
    const auto span = static_cast<double>(int64_t{max} - min);
    const auto result = static_cast<int>(min + static_cast<int64_t>(std::floor(value * span)));
    // When `min` equals `max` the result is `min`, which is logged and still returned.
    if (result < min || result >= max) AppLogger::LogError("value not correct: {}", result);
    return result;
}

int Xorshift32RandomGenerator::Range(int min, int max) {
    // Must keep the same steps as the base's `Draw`. The qualified names bind the calls at compile
    // time.
    Xorshift32RandomGenerator::NextSeed();
    return IntegerOf(Xorshift32RandomGenerator::GetCurrentValue(), min, max);
}

std::string Xorshift32RandomGenerator::HexSeed() const {
    // As "{:04x}" formats it, by hand: every spin stores its stream's state, and a formatting call cost as much as
    // reading all the lines of the window.
    constexpr size_t kLeast = 4;
    // Eight digits hold any 32-bit word, so the conversion cannot run out of room.
    std::array<char, 8> digits{};
    const size_t count = std::to_chars(digits.data(), digits.data() + digits.size(), SeedUInt, 16).ptr - digits.data();
    // State 0xab gives "00ab". The `min` keeps the unsigned subtraction from wrapping when there
    // are more than four digits.
    std::string hex(kLeast - std::min(count, kLeast), '0');
    hex.append(digits.data(), count);
    return hex;
}

void Xorshift32RandomGenerator::SetHexSeed(std::string_view text) {
    SeedUInt = ParseWord<uint32_t>(text);
}

void Xorshift32RandomGenerator::NewSeed() {
    SeedUInt = RandomWord<uint32_t>();
}

void Xorshift32RandomGenerator::NextSeed() {
    // `StepBack` inverts these three shifts, so the two must change together. From state 1 the
    // results are 8193, 8193 and 270369.
    SeedUInt ^= SeedUInt << 13;
    SeedUInt ^= SeedUInt >> 17;
    SeedUInt ^= SeedUInt << 5;
}

double Xorshift32RandomGenerator::GetCurrentValue() const {
    return SeedUInt / kWordRange;
}

void Xorshift32RandomGenerator::StepBack(int steps) {
    // The last shift is undone first: 5, then 17, then 13. One step takes 270369 back to 1.
    for (; steps > 0; --steps) SeedUInt = UnXorShl(UnXorShr(UnXorShl(SeedUInt, 5), 17), 13);
}

std::string Xorshift64RandomGenerator::HexSeed() const {
    // Eight is only the least width; a large state takes up to 16 digits.
    return fmt::format("{:08x}", SeedULong);
}

void Xorshift64RandomGenerator::SetHexSeed(std::string_view text) {
    SeedULong = ParseWord<uint64_t>(text);
}

void Xorshift64RandomGenerator::NewSeed() {
    SeedULong = RandomWord<uint64_t>();
}

void Xorshift64RandomGenerator::NextSeed() {
    SeedULong ^= SeedULong >> 12;
    SeedULong ^= SeedULong << 25;
    SeedULong ^= SeedULong >> 27;
}

double Xorshift64RandomGenerator::GetCurrentValue() const {
    return static_cast<double>(SeedULong) * 0x1p-64;
}

std::string Xorshift128RandomGenerator::HexSeed() const {
    // The width applies to each word: 1, 0xab, 0x12345 and 0 give "0001_00ab_12345_0000".
    return fmt::format("{:04x}", fmt::join(SeedsUInt, "_"));
}

void Xorshift128RandomGenerator::SetHexSeed(std::string_view text) {
    const auto parts = Split(text, '_');
    // Filled apart from the state, so a bad word in the middle leaves the old stream whole.
    decltype(SeedsUInt) words{};
    for (size_t i = 0; i < std::min(parts.size(), words.size()); ++i) words[i] = ParseWord<uint32_t>(parts[i]);
    SeedsUInt = words;
}

void Xorshift128RandomGenerator::NewSeed() {
    std::ranges::generate(SeedsUInt, RandomWord<uint32_t>);
}

void Xorshift128RandomGenerator::NextSeed() {
    // A copy of the old words, which move down one place as the new word enters at the back.
    const auto [x, y, z, w] = SeedsUInt;
    const uint32_t t = x ^ (x << 11);
    SeedsUInt = {y, z, w, w ^ (w >> 19) ^ t ^ (t >> 8)};
}

double Xorshift128RandomGenerator::GetCurrentValue() const {
    return SeedsUInt.back() / kWordRange;
}

}  // namespace Core
