#pragma once

#include <array>
#include <vector>

#include "engine/base/Math.h"
#include "engine/draw/Clipping.h"
#include "engine/reflect/Describe.h"

namespace Engine {

struct Sprite;

enum class Blend { Normal, Additive };
BOOST_DESCRIBE_ENUM(Blend, Normal, Additive)

/// What a renderer draws on. Coordinates are its object's own, and the colours of its sorting groups, its intensity
/// and its masks are applied to whatever it draws.
class Canvas {
public:
    /// Counter-clockwise from the lower left.
    using Corners = std::array<Vec2, 4>;

    static constexpr Rect kWhole{Vec2(0), Vec2(1)};

    /// Draws into `list` a picture of `pixelSize` that shows `view` of the world.
    Canvas(DrawList& list, const Rect& view, Vec2 pixelSize);

    /// Fills `area` with the sprite, nine-sliced if it has slices, and shows the part `clip` of that: fractions of the
    /// area from its lower left.
    void DrawSprite(const Sprite& sprite, const Rect& area, Color color, Blend blend = Blend::Normal,
                    const Rect& clip = kWhole);

    /// Stretches the whole sprite between four corners, as for a turned particle or a piece of a line.
    void DrawSprite(const Sprite& sprite, const Corners& corners, Color color, Blend blend = Blend::Normal);

    void FillRect(const Rect& area, Color color, Blend blend = Blend::Normal);

    /// `uvs` is in fractions of the image from its upper left.
    void DrawQuad(DrawList::Texture texture, const Corners& corners, const Rect& uvs, Color color,
                  Blend blend = Blend::Normal);

    static Corners CornersOf(const Rect& area) {
        return {area.Min, Vec2(area.Max.x, area.Min.y), area.Max, Vec2(area.Min.x, area.Max.y)};
    }

    /// Changes the coordinates of what follows; the identity draws in world coordinates.
    void SetTransform(const glm::mat4& localToWorld);
    void Scale(Vec2 factors);

    /// The picture's pixels to one unit of the present coordinates, along the axis that is stretched most.
    float PixelsPerUnit() const;

    // For whoever hands the canvas to a renderer.
    void SetTint(Color tint, float intensity);
    void SetClips(std::span<const ClipRect> clips) { clips_ = clips; }
    Rect WorldToPixels(const Rect& world) const;

private:
    DrawList& list_;
    Rect picture_;
    Vec2 viewScale_;  ///< world to pixels, where y points down
    Vec2 viewOffset_;
    Vec2 axisX_{0};  ///< the present coordinates, in pixels
    Vec2 axisY_{0};
    Vec2 origin_{0};
    Color tint_;
    float intensity_ = 1;
    std::span<const ClipRect> clips_;
};

}  // namespace Engine
