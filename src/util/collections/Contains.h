/*
 * Searches a range from the front with ==, stopping at the first match.
 */
#pragma once

namespace Core {

template <class Range, class Value>
constexpr bool Contains(const Range& range, const Value& value) {
    for (const auto& item : range) {
        if (item == value) return true;
    }
    return false;
}

}  // namespace Core
