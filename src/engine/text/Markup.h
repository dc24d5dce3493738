#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace Engine {

/// A character of a text, with what the tags around it say.
struct MarkedLetter {
    char32_t Letter = 0;
    std::string_view Sprite;  ///< not empty when a picture stands here instead
    std::optional<Engine::Color> Color;
    float Scale = 1;
    bool IsStruck = false;
};

/// Reads `<color=#rrggbb>` (or `#rrggbbaa`), `<size=80%>` and `<s>` with their closing tags, and
/// `<sprite name="coin">`. Anything else in angle brackets is ordinary text. Sprite names point into `text`.
void ParseMarkup(std::string_view text, std::vector<MarkedLetter>& letters);

}  // namespace Engine
