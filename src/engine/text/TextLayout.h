#pragma once

#include <string_view>
#include <vector>

#include "engine/draw/Sprite.h"
#include "engine/text/Markup.h"

namespace Engine {

struct TextStyle;

/// How a text is to be set. Lengths are design pixels.
struct TextFormat {
    const TextStyle* Style = nullptr;
    float FontSize = 0;
    float LetterSpacing = 0;  ///< ems
    float LineHeight = 0;     ///< ems
    Vec2 Limit{0};            ///< 0 for none
    Vec2 Anchor{0.5f};        ///< the point of the text that lies at the origin, in fractions from its lower left
    bool Wraps = false;
    bool Shrinks = false;

    friend bool operator==(const TextFormat&, const TextFormat&) = default;
};

/// Breaks a text with tags into lines and places its letters.
class TextLayout {
public:
    struct Item {
        MarkedLetter Mark;
        Asset<Engine::Sprite> Sprite;
        float Advance = 0;  ///< ems, without what follows
        float Gap = 0;      ///< ems to the next letter: spacing and kerning
        Vec2 Pen{0};        ///< on the baseline
    };

    /// An inline picture's height, in ems.
    static constexpr float kSpriteHeight = 1.05f;

    void Set(std::string_view text, const TextFormat& format);

    const std::vector<Item>& Items() const { return items_; }
    /// After shrinking.
    float FontSize() const { return fontSize_; }
    const Rect& Bounds() const { return bounds_; }
    size_t LineCount() const { return lines_.size(); }

private:
    struct Line {
        size_t Begin = 0;
        size_t End = 0;
        float Width = 0;  ///< ems
    };

    void Measure(const TextFormat& format);
    void Fit(const TextFormat& format);
    /// Gives the size of the block, in ems.
    Vec2 BreakLines(float maxWidth, float lineHeight, bool splitsWords);
    void Place(const TextFormat& format);

    std::vector<MarkedLetter> marks_;
    std::vector<Item> items_;
    std::vector<Line> lines_;
    float fontSize_ = 0;
    Rect bounds_;
};

}  // namespace Engine
