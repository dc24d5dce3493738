#pragma once

#include <vector>

#include "engine/draw/Image.h"
#include "engine/text/Font.h"
#include "engine/text/TextStyle.h"

namespace Engine {

/// Paints the layers of one glyph in a style, each as a bitmap of the same size.
class GlyphArt {
public:
    GlyphArt(const TextStyle& style, char32_t letter, int emPixels);

    bool IsBlank() const { return ink_.Values.empty(); }

    /// What the bitmaps span, in ems from the glyph's origin; or the part of them from `corner` (pixels from their
    /// upper left) of `size`.
    Rect Box() const { return Box({0, 0}, {ink_.Width, ink_.Height}); }
    Rect Box(glm::ivec2 corner, glm::ivec2 size) const;

    /// The letter itself, with its gradient and bevel.
    Bitmap Face() const;

    /// A face without a bevel has one colour a row, so it can be kept as how much each pixel is covered.
    bool IsFaceFlat() const { return style_.Bevel <= 0; }
    /// The face's colour on a row.
    Color FillAt(int y) const;
    /// How much a pixel is covered, in the font's steps: the face of a flat style is `FlatPixel(FillAt(y), this)`.
    uint8_t CoverageAt(int x, int y) const;
    static Pixel FlatPixel(Color fill, uint8_t coverage) {
        return Pixel::Premultiplied(fill.WithAlpha(fill.A * (static_cast<float>(coverage) / 255.f)));
    }

    /// A layer behind the letter, in white.
    Bitmap Backing(const TextLayer& layer) const;

private:
    float InkAt(Vec2 point) const;
    bool IsDeepInside(int x, int y) const;
    /// Each pixel's distance to the ink as it would be with the ink dragged down by `depth` pixels, smeared all the
    /// way.
    std::vector<float> DistancesWhenDragged(float depth) const;

    const TextStyle& style_;
    float em_;  ///< pixels
    Font::Coverage ink_;
    std::vector<float> distances_;  ///< from each pixel's centre to the ink's edge; negative inside
};

}  // namespace Engine
