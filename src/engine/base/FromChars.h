#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace Engine {

/// The number that all of `text` spells; nothing if there is none that fits `T`.
template <class T>
std::optional<T> FromChars(std::string_view text, auto... base) {
    T value{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value, base...);
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

}  // namespace Engine
