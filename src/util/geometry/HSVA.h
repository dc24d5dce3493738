#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <boost/describe/class.hpp>

#include "engine/base/Math.h"

namespace Core {

/// A colour as hue, saturation, value and alpha, each from 0 to 1; or a shift of those.
struct HSVA {
    float H = 0;
    float S = 0;
    float V = 0;
    float A = 0;

    constexpr HSVA() = default;
    constexpr HSVA(float h, float s, float v, float a = 1) : H(h), S(s), V(v), A(a) {}
    constexpr HSVA(glm::vec4 vector) : HSVA(vector.x, vector.y, vector.z, vector.w) {}
    explicit HSVA(Engine::Color color);

    constexpr glm::vec4 ToVector() const { return {H, S, V, A}; }
    Engine::Color ToColor() const;
    /// `format` is fmt's for a floating-point number.
    std::string ToString(std::string_view format = ".3f") const;

    /// Exactly, where `==` allows for rounding.
    bool Equals(HSVA other) const { return ToVector() == other.ToVector(); }
    friend bool operator==(HSVA a, HSVA b);

    friend HSVA operator+(HSVA a, HSVA b) { return a.ToVector() + b.ToVector(); }
    friend HSVA operator-(HSVA a, HSVA b) { return a.ToVector() - b.ToVector(); }
    friend HSVA operator*(HSVA a, HSVA b) { return a.ToVector() * b.ToVector(); }
    friend HSVA operator*(HSVA a, float factor) { return a.ToVector() * factor; }
    friend HSVA operator*(float factor, HSVA a) { return a * factor; }
    friend HSVA operator/(HSVA a, float divisor) { return a.ToVector() / divisor; }
};
BOOST_DESCRIBE_STRUCT(HSVA, (), (H, S, V, A))

/// Shifts of a colour. Each component is clamped to 0..1; the hue does not wrap round.
namespace ColorExtensions {

HSVA ChangeHSV(HSVA source, HSVA shift);
Engine::Color ChangeHSV(Engine::Color source, HSVA shift);

template <class Colour>
Colour ChangeHSV(Colour source, float h = 0, float s = 0, float v = 0, float a = 0) {
    return ChangeHSV(source, HSVA(h, s, v, a));
}

}  // namespace ColorExtensions
}  // namespace Core

/// Goes with `HSVA::Equals`, not with `==`.
template <>
struct std::hash<Core::HSVA> {
    size_t operator()(Core::HSVA c) const {
        const std::hash<float> of;
        return of(c.H) ^ (of(c.S) << 2) ^ (of(c.V) >> 2) ^ (of(c.A) >> 1);
    }
};
