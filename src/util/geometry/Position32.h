#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>

#include <boost/describe/class.hpp>
#include <fmt/format.h>

namespace Core {

/// A cell of a grid.
struct Position32 {
    int x = 0;
    int y = 0;
    int z = 0;

    static const Position32 zero;

    constexpr int64_t SqrMagnitude() const { return int64_t{x} * x + int64_t{y} * y + int64_t{z} * z; }

    /// "(1.0, 2.0, 0.0)"; `format` is fmt's for a floating-point number.
    std::string ToString(std::string_view format = ".1f") const {
        const double components[]{1.0 * x, 1.0 * y, 1.0 * z};
        return fmt::format(fmt::runtime(fmt::format("({{:{}}})", format)), fmt::join(components, ", "));
    }

    friend constexpr bool operator==(Position32, Position32) = default;
    friend constexpr Position32 operator+(Position32 a, Position32 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Position32 operator-(Position32 a) { return {-a.x, -a.y, -a.z}; }
    friend constexpr Position32 operator-(Position32 a, Position32 b) { return a + -b; }

    // A fractional factor or divisor is cut towards zero first, and so is a quotient.

    friend constexpr Position32 operator*(Position32 a, double factor) {
        const int d = static_cast<int>(factor);
        return {a.x * d, a.y * d, a.z * d};
    }
    friend constexpr Position32 operator*(double factor, Position32 a) { return a * factor; }
    friend constexpr Position32 operator/(Position32 a, double divisor) {
        const int d = static_cast<int>(divisor);
        if (d == 0) throw std::domain_error("A grid position was divided by zero");
        return {a.x / d, a.y / d, a.z / d};
    }
};
BOOST_DESCRIBE_STRUCT(Position32, (), (x, y, z))

inline constexpr Position32 Position32::zero{};

}  // namespace Core

template <>
struct std::hash<Core::Position32> {
    size_t operator()(Core::Position32 p) const { return static_cast<size_t>(p.x ^ (p.y << 2) ^ (p.z >> 2)); }
};
