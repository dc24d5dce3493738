#pragma once

#include <charconv>
#include <concepts>
#include <optional>
#include <string_view>
#include <vector>

namespace Core {

/// `text` without the white space at its ends.
std::string_view Trim(std::string_view text);

/// The pieces of `text` between separators, empty ones included; there is always at least one.
std::vector<std::string_view> Split(std::string_view text, char separator);

/// The number that all of `text` spells, apart from white space at its ends; nothing if there is none that fits `T`.
/// `format` is an integer's base or a float's `std::chars_format`.
template <class T>
std::optional<T> ParseNumber(std::string_view text, auto... format) {
    text = Trim(text);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

    T value{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value, format...);
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

/// As `ParseNumber`, for hexadecimal digits of either case without a prefix.
template <std::unsigned_integral T>
std::optional<T> ParseHex(std::string_view text) {
    if (Trim(text).starts_with('+')) return std::nullopt;
    return ParseNumber<T>(text, 16);
}

}  // namespace Core
