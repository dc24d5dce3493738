#pragma once

#include <algorithm>
#include <concepts>
#include <string>

#include <fmt/format.h>

namespace Core {

/// A pair of values; structured bindings take it apart.
template <class T1, class T2>
struct Tuple {
    T1 Item1{};
    T2 Item2{};

    /// -1, 0 or 1. Each item that has an order casts one vote, so pairs that differ may still compare as 0: this is
    /// no ordering to sort by.
    int CompareTo(const Tuple& other) const {
        return std::clamp(Vote(Item1, other.Item1) + Vote(Item2, other.Item2), -1, 1);
    }

    std::string ToString() const { return fmt::format("Tuple[{},{}]", Item1, Item2); }

    friend bool operator==(const Tuple&, const Tuple&) = default;

private:
    template <class T>
    static int Vote(const T& mine, const T& theirs) {
        if constexpr (std::totally_ordered<T>) return (theirs < mine) - (mine < theirs);
        return 0;
    }
};

template <class T1, class T2>
Tuple(T1, T2) -> Tuple<T1, T2>;

}  // namespace Core
