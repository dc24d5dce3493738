#pragma once

#include <optional>
#include <vector>

#include "engine/text/Font.h"

namespace Engine {

/// A grown copy of the letters, drawn behind them. Lengths are ems.
struct TextLayer {
    Engine::Color Color{0, 0, 0, 0};
    float Width = 0;     ///< how far it reaches beyond the letter on every side
    float Depth = 0;     ///< how far it is dragged down: an extrusion, or a shadow's drop
    float Softness = 0;  ///< how far its edge is blurred

    bool IsUsed() const { return Color.A > 0; }

    BOOST_DESCRIBE_CLASS(TextLayer, (), (Color, Width, Depth, Softness), (), ())
};

struct GradientStop {
    float At = 0;  ///< 0 at the top of a capital, 1 on the baseline
    Engine::Color Color;

    BOOST_DESCRIBE_CLASS(GradientStop, (), (At, Color), (), ())
};

/// How lettering looks: a file of data/text. Lengths are ems, so that a style suits any size.
struct TextStyle {
    Asset<Engine::Font> Font;
    float FontSize = 36;  ///< design pixels, for a label that names none
    float LetterSpacing = 0;
    float LineHeight = 1.2f;

    std::vector<GradientStop> Gradient;  ///< top to bottom; white when empty
    float Bevel = 0;
    Color BevelLight{1, 0.99f, 0.91f, 0.95f};
    Color BevelShade{0.48f, 0.17f, 0, 0.8f};

    // From the letter outwards.
    TextLayer Outline;
    TextLayer Rim;
    TextLayer Shadow;

    std::optional<Color> Strike;  ///< of a line through the text, if not the letters' own colour

    BOOST_DESCRIBE_CLASS(TextStyle, (),
                         (Font, FontSize, LetterSpacing, LineHeight, Gradient, Bevel, BevelLight, BevelShade, Outline,
                          Rim, Shadow, Strike),
                         (), ())
};

template <>
struct AssetKind<TextStyle> {
    static constexpr std::string_view kFolder = "data/text";
    static constexpr std::string_view kExtension = ".yaml";

    static std::shared_ptr<const TextStyle> Load(const AssetFile& file);
};

}  // namespace Engine
