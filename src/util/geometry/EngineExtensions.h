#pragma once

#include <concepts>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/base/Math.h"
#include "engine/reflect/Describe.h"
#include "engine/widgets/AnchoredRect.h"

namespace Core::EngineExtensions {

template <class Vector>
constexpr Vector WithX(Vector vector, float x) {
    vector.x = x;
    return vector;
}

template <class Vector>
constexpr Vector WithY(Vector vector, float y) {
    vector.y = y;
    return vector;
}

constexpr Engine::Vec2 ToVector2(float value) {
    return Engine::Vec2(value);
}

constexpr Engine::Vec3 ToVector3(float value) {
    return Engine::Vec3(value);
}

/// Unlike `std::clamp`, it is defined for reversed bounds too: `min` is tested first.
template <std::totally_ordered T>
constexpr T Clamp(T value, T min, T max) {
    return value < min ? min : value > max ? max : value;
}

constexpr Engine::Vec2 Clamp(Engine::Vec2 vector, Engine::Vec2 min, Engine::Vec2 max) {
    return {Clamp(vector.x, min.x, max.x), Clamp(vector.y, min.y, max.y)};
}

/// By its exact name. Throws `std::invalid_argument` for any other text.
template <Engine::DescribedEnum Enum>
Enum ParseEnum(std::string_view enumVal) {
    if (const auto value = Engine::EnumFromName<Enum>(enumVal)) return *value;
    throw std::invalid_argument("No enumerator is called " + std::string(enumVal));
}

/// Moves `contentPane` so that `target`, which lies in it, is in the middle of `viewport`. The pane must be anchored to
/// the viewport's lower left corner.
void ScrollTo(const SceneObject& scroll, const Engine::AnchoredRect& viewport, Engine::AnchoredRect& contentPane,
              const SceneObject& target);

}  // namespace Core::EngineExtensions
