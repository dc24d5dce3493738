#include "util/geometry/HSVA.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace Core {
namespace {

constexpr float kHueSectors = 6;
constexpr float kSameColourSquaredDistance = 9.99999944e-11f;

}  // namespace

HSVA::HSVA(Engine::Color color) : V(std::max({color.R, color.G, color.B})), A(color.A) {
    const float chroma = V - std::min({color.R, color.G, color.B});
    if (chroma <= 0) return;

    const float sector = V == color.R   ? (color.G - color.B) / chroma
                         : V == color.G ? (color.B - color.R) / chroma + 2
                                        : (color.R - color.G) / chroma + 4;
    H = glm::fract(sector / kHueSectors);
    S = chroma / V;
}

Engine::Color HSVA::ToColor() const {
    const auto channel = [this](float offset) {
        const float sector = std::fmod(offset + H * kHueSectors, kHueSectors);
        return V * (1 - S * std::clamp(std::min(sector, 4 - sector), 0.0f, 1.0f));
    };
    return {channel(5), channel(3), channel(1), A};
}

std::string HSVA::ToString(std::string_view format) const {
    const float components[]{H, S, V, A};
    return fmt::format(fmt::runtime(fmt::format("RGBA({{:{}}})", format)), fmt::join(components, ", "));
}

bool operator==(HSVA a, HSVA b) {
    const glm::vec4 difference = (a - b).ToVector();
    return glm::dot(difference, difference) < kSameColourSquaredDistance;
}

HSVA ColorExtensions::ChangeHSV(HSVA source, HSVA shift) {
    return glm::clamp((source + shift).ToVector(), 0.0f, 1.0f);
}

Engine::Color ColorExtensions::ChangeHSV(Engine::Color source, HSVA shift) {
    return ChangeHSV(HSVA(source), shift).ToColor();
}

}  // namespace Core
