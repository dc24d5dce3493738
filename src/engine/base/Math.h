#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/base/FromChars.h"

namespace Engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

/// A colour with straight (not premultiplied) alpha; each channel runs from 0 to 1.
struct Color {
    float R = 1;
    float G = 1;
    float B = 1;
    float A = 1;

    constexpr Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }

    friend constexpr Color operator*(Color a, Color b) { return {a.R * b.R, a.G * b.G, a.B * b.B, a.A * b.A}; }
    friend constexpr bool operator==(Color, Color) = default;
};

/// An upright rectangle; y points up, so `Min` is the lower left corner.
struct Rect {
    Vec2 Min{0};
    Vec2 Max{0};

    static Rect FromSize(Vec2 min, Vec2 size) { return {min, min + size}; }

    Vec2 Size() const { return Max - Min; }
    Vec2 Center() const { return (Min + Max) * 0.5f; }
    bool IsEmpty() const { return Max.x <= Min.x || Max.y <= Min.y; }
    bool Contains(Vec2 point) const {
        return point.x >= Min.x && point.x < Max.x && point.y >= Min.y && point.y < Max.y;
    }

    Rect Intersection(const Rect& other) const { return {glm::max(Min, other.Min), glm::min(Max, other.Max)}; }
    Rect Union(const Rect& other) const { return {glm::min(Min, other.Min), glm::max(Max, other.Max)}; }

    friend bool operator==(const Rect&, const Rect&) = default;
};

/// `t` is not clamped, so an ease may overshoot.
constexpr Color Mix(Color from, Color to, float t) {
    return {from.R + (to.R - from.R) * t, from.G + (to.G - from.G) * t, from.B + (to.B - from.B) * t,
            from.A + (to.A - from.A) * t};
}

/// Six or eight hexadecimal digits, "rrggbb" or "rrggbbaa"; nothing for anything else.
inline std::optional<Color> ColorFromHex(std::string_view digits) {
    const auto bits = digits.size() == 6 || digits.size() == 8 ? FromChars<uint32_t>(digits, 16) : std::nullopt;
    if (!bits) return std::nullopt;
    const uint32_t rgba = digits.size() == 6 ? *bits << 8 | 0xFF : *bits;
    const auto channel = [rgba](int shift) { return static_cast<float>(rgba >> shift & 0xFF) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

}  // namespace Engine
