/*
 * Turns tagged text into items with pen positions, breaking lines and shrinking the font on the
 * way. Set runs the steps in a fixed order: Measure gives each item its widths in ems, Fit settles
 * the font size and the line breaks, and Place turns ems into design pixels. Since widths are in
 * ems, Fit can try several sizes without measuring again. The format must carry a style with a
 * font.
 */
#include "engine/text/TextLayout.h"

#include <limits>

#include "engine/base/Log.h"
#include "engine/content/Resources.h"
#include "engine/text/TextStyle.h"

namespace Engine {
namespace {

constexpr float kUnlimited = std::numeric_limits<float>::infinity();
constexpr float kShrinkStep = 0.96f;
constexpr float kMinFontSize = 4;
constexpr float kSpriteGap = 0.08f;  // ems

/// The short names that texts use for pictures.
struct InlineSprites {
    std::map<std::string, Asset<Sprite>> Names;

    BOOST_DESCRIBE_CLASS(InlineSprites, (), (Names), (), ())
};

Asset<Sprite> FindInlineSprite(std::string_view name) {
    if (const auto table = Resources::Find<InlineSprites>("inline-sprites")) {
        if (const auto found = table->Names.find(std::string(name)); found != table->Names.end()) return found->second;
    }
    auto sprite = Resources::Find<Sprite>(name);
    if (!sprite) Log::Error("A text names the sprite \"{}\", which does not exist", name);
    return sprite;
}

bool IsFigure(char32_t letter) {
    return (letter >= U'0' && letter <= U'9') || letter == U',' || letter == U'.';
}

/// How much a block of the size may be scaled and still keep within the limit.
float RoomFor(Vec2 size, Vec2 limit) {
    const auto room = [&](int axis) {
        return limit[axis] > 0 && size[axis] > 0 ? limit[axis] / size[axis] : kUnlimited;
    };
    return std::min(room(0), room(1));
}

}  // namespace

void TextLayout::Set(std::string_view text, const TextFormat& format) {
    ParseMarkup(text, marks_);
    Measure(format);
    Fit(format);
    Place(format);
}

void TextLayout::Measure(const TextFormat& format) {
    const Font& font = *format.Style->Font;
    items_.clear();
    for (size_t i = 0; i < marks_.size(); ++i) {
        const MarkedLetter& mark = marks_[i];
        Item& item = items_.emplace_back(Item{.Mark = mark, .Gap = format.LetterSpacing});
        if (!mark.Sprite.empty()) {
            // The name points into the caller's text, which the items may outlive, so the item's
            // copy is cleared as the sprite is looked up.
            item.Sprite = FindInlineSprite(std::exchange(item.Mark.Sprite, {}));
            if (item.Sprite) item.Advance = kSpriteHeight * item.Sprite->Size.x / item.Sprite->Size.y;
            item.Gap += kSpriteGap;
        } else if (mark.Letter >= U' ') {
            item.Advance = font.Advance(mark.Letter);
            // Figures are not kerned, so that a counting number jitters less.
            const char32_t next = i + 1 < marks_.size() ? marks_[i + 1].Letter : 0;
            // Sprites have letter 0 and line feeds lie below the blank, so neither is kerned.
            if (mark.Letter > U' ' && next > U' ' && !(IsFigure(mark.Letter) && IsFigure(next))) {
                item.Gap += font.Kerning(mark.Letter, next);
            }
        }
        item.Advance *= mark.Scale;
        item.Gap *= mark.Scale;
    }
}

void TextLayout::Fit(const TextFormat& format) {
    fontSize_ = format.FontSize;
    if (!format.Wraps || format.Limit.x <= 0) {
        const Vec2 size = BreakLines(kUnlimited, format.LineHeight, false);
        // A pixel limit divided by a size in ems gives the largest font size that fits: 10 ems in
        // 300 pixels allow 30, so a font of 36 drops to 30.
        if (format.Shrinks) fontSize_ = std::min(fontSize_, RoomFor(size, format.Limit));
        return;
    }

    // Smaller letters break at other places, so each size has to be tried.
    for (;; fontSize_ *= kShrinkStep) {
        const Vec2 size = BreakLines(format.Limit.x / fontSize_, format.LineHeight, !format.Shrinks);
        // The smallest size ends the loop even when the block still overflows.
        if (!format.Shrinks || RoomFor(size, format.Limit) >= fontSize_ || fontSize_ <= kMinFontSize) return;
    }
}

Vec2 TextLayout::BreakLines(float maxWidth, float lineHeight, bool splitsWords) {
    lines_.clear();
    float widest = 0;
    // The bound includes the end, so an empty text gives one empty line, and a text that ends in a
    // line feed gets an empty last line.
    for (size_t begin = 0; begin <= items_.size();) {
        Line line{begin, begin};
        std::optional<Line> atLastBlank;
        size_t skipped = 1;  // the blank or line feed at the break
        for (float pen = 0; line.End < items_.size() && items_[line.End].Mark.Letter != U'\n'; ++line.End) {
            const Item& item = items_[line.End];
            if (item.Mark.Letter == U' ') {
                // Copied before the blank is added, so a line broken here does not count the blank
                // in its width.
                atLastBlank = line;
            } else if (pen + item.Advance > maxWidth && line.End > begin && (atLastBlank || splitsWords)) {
                // With no blank to break at, the overflowing letter itself opens the next line, so
                // nothing is skipped. That needs a letter on the line already, or the loop would
                // not advance.
                skipped = atLastBlank ? 1 : 0;
                line = atLastBlank.value_or(line);
                break;
            }
            line.Width = pen + item.Advance;
            pen = line.Width + item.Gap;
        }
        lines_.push_back(line);
        widest = std::max(widest, line.Width);
        begin = line.End + skipped;
    }
    return {widest, lines_.size() * lineHeight};
}

void TextLayout::Place(const TextFormat& format) {
    const float lineHeight = format.LineHeight * fontSize_;
    const float height = lines_.size() * lineHeight;
    // The anchor's point lands at the origin: 0 puts the block's bottom there, 1 its top.
    const float top = height * (1 - format.Anchor.y);
    bounds_ = {{0, top - height}, {0, top}};

    // Capitals stand in the middle of their line, so that a label looks centred on its button.
    float baseline = top - (lineHeight + format.Style->Font->CapHeight() * fontSize_) / 2;
    size_t kept = 0;
    for (const Line& line : lines_) {
        float x = -line.Width * fontSize_ * format.Anchor.x;
        bounds_ = bounds_.Union({{x, top}, {x + line.Width * fontSize_, top}});
        for (size_t i = line.Begin; i < line.End; ++i) {
            items_[i].Pen = {x, baseline};
            x += (items_[i].Advance + items_[i].Gap) * fontSize_;
            // Lines leave out the blank or line feed at their break, so later items move down over
            // it: in "ab cd" broken at the blank, items 3 and 4 become 2 and 3. From here on the
            // lines' indices no longer match the items.
            if (kept != i) items_[kept] = std::move(items_[i]);
            ++kept;
        }
        baseline -= lineHeight;
    }
    items_.resize(kept);
}

}  // namespace Engine
