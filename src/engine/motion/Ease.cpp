#include "engine/motion/Ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace Engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

template <int Exponent>
float Power(float t) {
    if constexpr (Exponent == 1) {
        return t;
    } else {
        return t * Power<Exponent - 1>(t);
    }
}

float Sine(float t) {
    return 1 - std::cos(t * kPi / 2);
}

float Expo(float t) {
    return std::exp2(10 * (t - 1));
}

float Circ(float t) {
    return 1 - std::sqrt(1 - t * t);
}

float Back(float t) {
    constexpr float kOvershoot = 1.70158f;  // swings a tenth of the way beyond the end
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

float Elastic(float t) {
    constexpr float kPeriod = 0.3f;
    return Expo(t) * std::cos((1 - t) * 2 * kPi / kPeriod);
}

/// A fall and three bounces, each half as long as the one before, played backwards.
float Bounce(float t) {
    const float time = (1 - t) * 2.75f;
    const auto arc = [time](float apex, float halfWidth) {
        return halfWidth * halfWidth - (time - apex) * (time - apex);
    };
    if (time < 1) return arc(0, 1);
    if (time < 2) return arc(1.5f, 0.5f);
    if (time < 2.5f) return arc(2.25f, 0.25f);
    return arc(2.625f, 0.125f);
}

/// The In form of each family, in the enumeration's order. The other two forms are its mirror images.
constexpr std::array kFamilies{Sine, Power<2>, Power<3>, Power<4>, Power<5>, Expo, Circ, Back, Elastic, Bounce};
enum class Form { In, Out, InOut };
constexpr size_t kForms = 3;

constexpr size_t IndexOf(Ease ease) {
    return static_cast<size_t>(ease) - static_cast<size_t>(Ease::InSine);
}
static_assert(IndexOf(Ease::InOutBounce) + 1 == kFamilies.size() * kForms);

}  // namespace

float Eased(Ease ease, float t) {
    if (t >= 1) return 1;
    if (t <= 0 || ease == Ease::Step) return 0;
    if (ease == Ease::Linear) return t;

    const auto in = kFamilies.at(IndexOf(ease) / kForms);
    const auto form = static_cast<Form>(IndexOf(ease) % kForms);
    if (form == Form::In) return in(t);
    if (form == Form::Out) return 1 - in(1 - t);
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace Engine
