#include "engine/text/Text.h"

#include "engine/base/Service.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Canvas.h"
#include "engine/draw/Screen.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextLayout.h"

namespace Engine {
namespace {

// A label that is scaled further than this is taken to be on its way, as in a pop, and gets no glyphs of its own size.
// One scaled down is drawn from the glyphs of its full size, which are sharp enough and are there already: a pop or a
// pulse then paints nothing new.
constexpr float kMinPaintedScale = 1;
constexpr float kMaxPaintedScale = 2;
// A label drawn at most this much larger than the glyphs that it has is drawn from them, so that a pulse paints
// nothing new either.
constexpr float kHeldGlyphsUpscale = 1.25f;

constexpr float kStrikeThickness = 0.09f;  // ems

/// The sheet that is sharpest for the label on the canvas. `heldStep` is the label's sheet from the last time, and
/// becomes this time's.
GlyphAtlas::Sheet& SheetFor(const Text& text, const TextLayout& layout, const Canvas& canvas, int& heldStep) {
    const float screen = Screen::PixelsPerUnit();
    const float scale = std::clamp(canvas.PixelsPerUnit(), screen * kMinPaintedScale, screen * kMaxPaintedScale);
    const float em = layout.FontSize() * scale;
    const bool isHeld =
        heldStep > 0 && em > static_cast<float>(heldStep) && em <= static_cast<float>(heldStep) * kHeldGlyphsUpscale;
    if (!isHeld) heldStep = GlyphAtlas::StepFor(em);
    return Service<GlyphAtlas>().SheetAt(text.Style, heldStep);
}

/// Draws the layers of one laid-out label.
class Typesetter {
public:
    /// `heldStep` is the label's sheet from the last time, and becomes this time's.
    Typesetter(const Text& text, const TextLayout& layout, Canvas& canvas, int& heldStep)
        : text_(text), layout_(layout), canvas_(canvas), sheet_(SheetFor(text, layout, canvas, heldStep)) {}

    void DrawBacking(GlyphLayer layer, Color color) {
        color.A *= text_.Color.A;
        for (const TextLayout::Item& item : layout_.Items()) DrawGlyph(item, layer, color);
    }

    void DrawFaces() {
        for (const TextLayout::Item& item : layout_.Items()) DrawGlyph(item, GlyphLayer::Face, FaceColor(item));
    }

    void DrawSpritesAndStrikes() {
        const float middle = text_.Style->Font->CapHeight() / 2;
        for (const TextLayout::Item& item : layout_.Items()) {
            const float scale = item.Mark.Scale;
            const auto band = [&](float width, float height) {
                return CornersOf(item, Rect::FromSize({0, middle - height / 2}, {width / scale, height}));
            };
            if (item.Sprite) {
                canvas_.DrawSprite(*item.Sprite, band(item.Advance, TextLayout::kSpriteHeight),
                                   Color().WithAlpha(text_.Color.A));
            }
            if (item.Mark.IsStruck) {
                canvas_.DrawQuad({}, band(item.Advance + item.Gap, kStrikeThickness), Canvas::kWhole,
                                 text_.Style->Strike.value_or(FaceColor(item)).WithAlpha(text_.Color.A));
            }
        }
    }

private:
    Color FaceColor(const TextLayout::Item& item) const {
        if (!item.Mark.Color || text_.IgnoresColorTags) return text_.Color;
        return item.Mark.Color->WithAlpha(item.Mark.Color->A * text_.Color.A);
    }

    void DrawGlyph(const TextLayout::Item& item, GlyphLayer layer, Color color) {
        if (item.Mark.Letter <= U' ') return;
        const Glyph& glyph = sheet_[item.Mark.Letter];
        const auto which = static_cast<size_t>(layer);
        if (!glyph.Page || glyph.Boxes[which].Size().x <= 0) return;
        canvas_.DrawQuad({glyph.Page}, CornersOf(item, glyph.Boxes[which]), glyph.Uvs[which], color);
    }

    /// Where a box in ems from the item's pen comes to lie.
    Canvas::Corners CornersOf(const TextLayout::Item& item, const Rect& box) const {
        const float em = layout_.FontSize() * item.Mark.Scale;
        Canvas::Corners corners = Canvas::CornersOf({item.Pen + box.Min * em, item.Pen + box.Max * em});
        if (text_.ArcRadius == 0) return corners;

        // The letter keeps its shape, and turns about the arc's centre by as much as it lay to the side.
        const float middle = item.Pen.x + item.Advance * layout_.FontSize() / 2;
        const float angle = middle / text_.ArcRadius;
        const Vec2 right{std::cos(angle), -std::sin(angle)};
        const Vec2 up{-right.y, right.x};
        for (Vec2& corner : corners) {
            corner = right * (corner.x - middle) + up * (corner.y + text_.ArcRadius) - Vec2(0, text_.ArcRadius);
        }
        return corners;
    }

    const Text& text_;
    const TextLayout& layout_;
    Canvas& canvas_;
    GlyphAtlas::Sheet& sheet_;
};

}  // namespace

struct Text::Cache {
    std::string Content;
    TextFormat Format;
    TextLayout Layout;
    int GlyphStep = 0;  // of the sheet that it was drawn from last
};

Text::Text() : cache_(std::make_unique<Cache>()) {}

Text::~Text() = default;

float Text::FittedFontSize() const {
    return Style ? Layout().FontSize() : FontSize;
}

size_t Text::LineCount() const {
    return Style ? Layout().LineCount() : 0;
}

void Text::Draw(Canvas& canvas) const {
    if (!Style || text_.empty() || Color.A <= 0) return;

    Typesetter typesetter(*this, Layout(), canvas, cache_->GlyphStep);
    if (HasShadow && Style->Shadow.IsUsed()) typesetter.DrawBacking(GlyphLayer::Shadow, Style->Shadow.Color);
    if (Style->Rim.IsUsed()) typesetter.DrawBacking(GlyphLayer::Rim, Style->Rim.Color);
    if (Style->Outline.IsUsed())
        typesetter.DrawBacking(GlyphLayer::Outline, OutlineColor.value_or(Style->Outline.Color));
    typesetter.DrawFaces();
    typesetter.DrawSpritesAndStrikes();
}

void Text::PaintAhead() const {
    if (!Style || text_.empty()) return;
    DrawList unused;
    Canvas canvas(unused, Camera::VisibleWorld(), Screen::PixelSize());
    canvas.SetTransform(Object().LocalToWorld());
    int step = cache_->GlyphStep;  // as the next draw will take it
    GlyphAtlas::Sheet& sheet = SheetFor(*this, Layout(), canvas, step);
    std::u32string letters;
    for (const TextLayout::Item& item : Layout().Items()) letters += item.Mark.Letter;
    if (std::ranges::any_of(letters, [](char32_t letter) { return letter >= U'0' && letter <= U'9'; }))
        letters += GlyphAtlas::kNumerals;
    Service<GlyphAtlas>().PaintAhead(sheet, letters);
}

Rect Text::LocalBounds() const {
    return Style ? Layout().Bounds() : Rect();
}

const TextLayout& Text::Layout() const {
    const TextFormat format{
        .Style = &*Style,
        .FontSize = FontSize > 0 ? FontSize : Style->FontSize,
        .LetterSpacing = Style->LetterSpacing + LetterSpacing,
        .LineHeight = Style->LineHeight + LineSpacing,
        .Limit = Size,
        .Anchor = Vec2(static_cast<int>(Align), static_cast<int>(VerticalAlign)) / 2.f,
        .Wraps = Wrap,
        .Shrinks = ShrinkToFit,
    };
    if (cache_->Format != format || cache_->Content != text_) {
        cache_->Format = format;
        cache_->Content = text_;
        cache_->Layout.Set(text_, format);
    }
    return cache_->Layout;
}

}  // namespace Engine
