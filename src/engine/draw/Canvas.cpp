/*
 * Turns sprites and rectangles into textured quads in picture pixels and passes them through the
 * clips into a draw list. The sprite and fill calls end in `DrawQuad`, which applies the
 * transform, tint and intensity that were set before the call. `SetTransform` folds the view into
 * two axes and an origin, so that each corner takes one step from object coordinates to pixels.
 */
#include "engine/draw/Canvas.h"

#include "engine/draw/Sprite.h"

namespace Engine {
namespace {

/// Bilinear sampling begins to skip texels when there are about two to a pixel; then a halved copy takes over.
constexpr float kMaxTexelsPerPixel = 1.8f;

// Each further level halves the texels. An image 400 wide on a sprite 100 wide has 4 texels to a
// unit; at one pixel to a unit that goes 4, 2, 1 and so moves up two levels.
DrawList::Texture TextureOf(const Sprite& sprite, float pixelsPerSpriteUnit) {
    DrawList::Texture texture{sprite.Image.get()};
    for (float texels = sprite.Image->Width() / sprite.Size.x; texels > pixelsPerSpriteUnit * kMaxTexelsPerPixel;
         texels /= 2) {
        if (++texture.Level == Image::kMaxLevels - 1) break;
    }
    return texture;
}

/// A stretch of one axis of a sprite: where it lies, and which fractions of the sprite it shows.
struct Span {
    float From, To;
    float SpriteFrom, SpriteTo;

    bool IsEmpty() const { return To <= From; }

    // Cuts the stretch and its sprite fractions alike: 0 to 100 showing 0 to 1, cut to 25 to 50,
    // shows 0.25 to 0.5. A stretch wholly outside comes back with its ends reversed, which
    // `IsEmpty` reports. One already empty is returned first, as its length may be zero and is
    // divided by.
    Span CutTo(float from, float to) const {
        if (IsEmpty()) return *this;
        const auto shown = [this](float at) {
            return SpriteFrom + (SpriteTo - SpriteFrom) * (at - From) / (To - From);
        };
        from = std::max(from, From);
        to = std::min(to, To);
        return {from, to, shown(from), shown(to)};
    }
};

/// How much a sliced sprite's borders are scaled. A pill, sliced along one axis only, scales with its other axis so
/// that its ends stay round; any borders shrink when they do not fit.
float BorderScale(const Sprite& sprite, Vec2 size) {
    const Vec2 borders = sprite.SliceMin + sprite.SliceMax;
    const Vec2 stretch = size / sprite.Size;
    // Without borders the scale has no effect on the spans and serves only to choose the texture
    // level.
    if (borders == Vec2(0)) return std::max(stretch.x, stretch.y);

    float scale = borders.y == 0 ? stretch.y : borders.x == 0 ? stretch.x : 1;
    for (const int axis : {0, 1}) {
        // Borders of 40 in a size of 20 get the scale 0.5 and meet in the middle. Both axes share
        // one scale, so corners keep their shape.
        if (borders[axis] * scale > size[axis]) scale = size[axis] / borders[axis];
    }
    return scale;
}

std::array<Span, 3> SpansOf(const Sprite& sprite, const Rect& area, const Rect& shown, float borderScale, int axis) {
    // For a sprite 100 wide with slices of 20, in an area from 0 to 300 at scale 1, the spans are
    // 0 to 20, 20 to 280 and 280 to 300. They show 0 to 0.2, 0.2 to 0.8 and 0.8 to 1.
    const float low = area.Min[axis] + sprite.SliceMin[axis] * borderScale;
    const float high = area.Max[axis] - sprite.SliceMax[axis] * borderScale;
    const float spriteLow = sprite.SliceMin[axis] / sprite.Size[axis];
    const float spriteHigh = 1 - sprite.SliceMax[axis] / sprite.Size[axis];
    const auto cut = [&](const Span& span) { return span.CutTo(shown.Min[axis], shown.Max[axis]); };
    return {cut({area.Min[axis], low, 0, spriteLow}), cut({low, high, spriteLow, spriteHigh}),
            cut({high, area.Max[axis], spriteHigh, 1})};
}

Color Brightened(Color color, float factor) {
    return {color.R * factor, color.G * factor, color.B * factor, color.A};
}

}  // namespace

// The negative y scale puts the top of the view at pixel row 0. For a view from 0 to 1080 on 540
// pixels the scale is -0.5 and the offset 540, so 1080 lands on 0 and 0 on 540. `viewOffset_` is
// computed from `viewScale_`, which must stay declared before it.
Canvas::Canvas(DrawList& list, const Rect& view, Vec2 pixelSize)
    : list_(list),
      picture_{Vec2(0), pixelSize},
      viewScale_(Vec2(1, -1) * pixelSize / view.Size()),
      viewOffset_(-Vec2(view.Min.x, view.Max.y) * viewScale_) {
    SetTransform(glm::mat4(1));
}

void Canvas::DrawSprite(const Sprite& sprite, const Rect& area, Color color, Blend blend, const Rect& clip) {
    const Vec2 size = area.Size();
    const Rect shown{area.Min + size * clip.Min, area.Min + size * clip.Max};
    const float borderScale = BorderScale(sprite, size);
    const DrawList::Texture texture = TextureOf(sprite, PixelsPerUnit() * borderScale);

    const auto columns = SpansOf(sprite, area, shown, borderScale, 0);
    for (const Span& row : SpansOf(sprite, area, shown, borderScale, 1)) {
        for (const Span& column : columns) {
            if (row.IsEmpty() || column.IsEmpty()) continue;
            DrawQuad(texture, CornersOf({{column.From, row.From}, {column.To, row.To}}),
                     {{column.SpriteFrom, 1 - row.SpriteTo}, {column.SpriteTo, 1 - row.SpriteFrom}}, color, blend);
        }
    }
}

void Canvas::DrawSprite(const Sprite& sprite, const Corners& corners, Color color, Blend blend) {
    const Vec2 stretch = Vec2(distance(corners[0], corners[1]), distance(corners[0], corners[3])) / sprite.Size;
    DrawQuad(TextureOf(sprite, PixelsPerUnit() * std::max(stretch.x, stretch.y)), corners, kWhole, color, blend);
}

void Canvas::FillRect(const Rect& area, Color color, Blend blend) {
    DrawQuad({}, CornersOf(area), kWhole, color, blend);
}

void Canvas::DrawQuad(DrawList::Texture texture, const Corners& corners, const Rect& uvs, Color color, Blend blend) {
    color = color * tint_;
    if (color.A <= 0) return;

    // The two y values are swapped because corners start at the lower left, where the image has
    // its largest y.
    const Corners texels = CornersOf({{uvs.Min.x, uvs.Max.y}, {uvs.Max.x, uvs.Min.y}});
    std::array<Vertex, 4> quad;
    for (size_t i = 0; i < quad.size(); ++i) {
        quad[i] = {origin_ + axisX_ * corners[i].x + axisY_ * corners[i].y, texels[i]};
    }
    if (BoundsOf(quad).Intersection(picture_).IsEmpty()) return;

    const auto add = [&](float brightness, Blend how) {
        Pixel pixel = Pixel::Premultiplied(Brightened(color, brightness));
        // With premultiplied colours, an alpha of 0 hides nothing of what lies behind, so the
        // colour is purely added.
        if (how == Blend::Additive) pixel.A = 0;
        for (Vertex& vertex : quad) vertex.Color = pixel;
        AddClipped(list_, texture, quad, clips_);
    };
    // A vertex colour cannot exceed white, so the rest of the light is added on top.
    add(std::min(intensity_, 1.f), blend);
    // An intensity of 1.5 draws the quad once at full brightness and once more at 0.5.
    if (intensity_ > 1) add(intensity_ - 1, Blend::Additive);
}

void Canvas::SetTransform(const glm::mat4& localToWorld) {
    axisX_ = Vec2(localToWorld[0]) * viewScale_;
    axisY_ = Vec2(localToWorld[1]) * viewScale_;
    // Only the origin takes the view's offset, since the axes are directions.
    origin_ = Vec2(localToWorld[3]) * viewScale_ + viewOffset_;
}

void Canvas::Scale(Vec2 factors) {
    // The origin stays, so scaling is about the object's own origin.
    axisX_ *= factors.x;
    axisY_ *= factors.y;
}

float Canvas::PixelsPerUnit() const {
    return std::sqrt(std::max(dot(axisX_, axisX_), dot(axisY_, axisY_)));
}

void Canvas::SetTint(Color tint, float intensity) {
    tint_ = tint;
    intensity_ = intensity;
}

Rect Canvas::WorldToPixels(const Rect& world) const {
    // The world's upper left corner becomes `Min`, because y points down in pixels.
    return {Vec2(world.Min.x, world.Max.y) * viewScale_ + viewOffset_,
            Vec2(world.Max.x, world.Min.y) * viewScale_ + viewOffset_};
}

}  // namespace Engine
