#pragma once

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
