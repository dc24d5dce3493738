#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/draw/Renderer.h"
#include "engine/text/TextStyle.h"

namespace Engine {

class TextLayout;

enum class HorizontalAlign { Left, Center, Right };
BOOST_DESCRIBE_ENUM(HorizontalAlign, Left, Center, Right)

enum class VerticalAlign { Bottom, Middle, Top };
BOOST_DESCRIBE_ENUM(VerticalAlign, Bottom, Middle, Top)

/// A label. The object's position is the point of the text that the two alignments name. `Color` tints the letters'
/// faces, and its alpha fades the whole label.
///
/// The text is UTF-8 and may hold line feeds and the tags `<color=#rrggbb>`, `<size=80%>`, `<s>` (struck through) and
/// `<sprite name="coin">`, where the name is one from data/inline-sprites.yaml or any sprite's id.
class Text : public Renderer {
public:
    Text();
    ~Text() override;

    const std::string& Content() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }

    /// The font size after shrinking to fit.
    float FittedFontSize() const;
    size_t LineCount() const;

    void Draw(Canvas& canvas) const override;
    /// Has the glyphs of the text painted ahead, off the main thread, at the size that it would be drawn at now, and
    /// all the numerals if it shows a number: for a label that is not on screen yet, such as a panel's win.
    void PaintAhead() const;
    /// What the lines take up, before any arc.
    Rect LocalBounds() const override;

    /// A file of data/text. Without a style there is nothing to see.
    Asset<TextStyle> Style;
    float FontSize = 0;  ///< 0 for the style's
    HorizontalAlign Align = HorizontalAlign::Center;
    Engine::VerticalAlign VerticalAlign = Engine::VerticalAlign::Middle;

    /// The most room that it may take; 0 along an axis is no limit.
    Vec2 Size{0};
    bool Wrap = false;
    bool ShrinkToFit = true;

    float LetterSpacing = 0;  ///< ems, on top of the style's
    float LineSpacing = 0;    ///< ems, on top of the style's line height
    /// Bends the lines round a centre this far below; negative for above, 0 for straight.
    float ArcRadius = 0;

    std::optional<Engine::Color> OutlineColor;  ///< if not the style's
    bool HasShadow = true;
    bool IgnoresColorTags = false;

private:
    struct Cache;

    /// Lays the text out if anything has changed. Needs a style.
    const TextLayout& Layout() const;

    std::string text_;
    std::unique_ptr<Cache> cache_;

    BOOST_DESCRIBE_CLASS(Text, (Renderer),
                         (Style, FontSize, Align, VerticalAlign, Size, Wrap, ShrinkToFit, LetterSpacing, LineSpacing,
                          ArcRadius, OutlineColor, HasShadow, IgnoresColorTags),
                         (), (text_))
};

}  // namespace Engine
