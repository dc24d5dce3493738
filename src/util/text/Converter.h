#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string_view>

/// Lenient reading of numbers: letters around the number and "," between its digits are ignored, and a text that
/// cannot be read is 0.
namespace Core::Converter {

/// Rounds halves to even. Throws `std::overflow_error` when the result does not fit.
template <std::signed_integral T>
T RoundTo(long double value) {
    const long double rounded = std::nearbyint(value);
    constexpr auto lowest = static_cast<long double>(std::numeric_limits<T>::min());
    if (!(rounded >= lowest && rounded < -lowest)) throw std::overflow_error("The number is too large or too small");
    return static_cast<T>(rounded);
}

/// The result is wide enough to hold every 64-bit amount exactly.
long double ToDecimal(std::string_view data);

inline int16_t ToInt16(std::string_view data) {
    return RoundTo<int16_t>(ToDecimal(data));
}

inline int32_t ToInt32(std::string_view data) {
    return RoundTo<int32_t>(ToDecimal(data));
}

inline int64_t ToInt64(std::string_view data) {
    return RoundTo<int64_t>(ToDecimal(data));
}

}  // namespace Core::Converter
