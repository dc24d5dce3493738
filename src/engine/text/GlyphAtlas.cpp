#include "engine/text/GlyphAtlas.h"

#include "engine/text/GlyphArt.h"

namespace Engine {
namespace {

constexpr int kPageSide = 1280;  // pixels
constexpr std::array kEmSteps{12, 16, 20, 26, 34, 44, 56, 72, 96, 128, 176};

}  // namespace

/// Filled in shelves, from the top.
class GlyphAtlas::Page final : public Image {
public:
    int Width() const override { return kPageSide; }
    std::vector<Bitmap> Levels() const override { return {bitmap_}; }
    int Revision() const override { return revision_; }

    /// Finds room for a strip of the size, and gives its upper left corner.
    std::optional<glm::ivec2> Reserve(int width, int height) {
        const glm::ivec2 corner = cursor_.x + width <= kPageSide ? cursor_ : glm::ivec2(0, shelfBottom_);
        if (corner.x + width > kPageSide || corner.y + height > kPageSide) return std::nullopt;
        cursor_ = corner + glm::ivec2(width, 0);
        shelfBottom_ = std::max(shelfBottom_, corner.y + height);
        return corner;
    }

    /// Copies the picture in, and gives its texture coordinates.
    Rect Put(const Bitmap& picture, glm::ivec2 corner) {
        for (int y = 0; y < picture.Height; ++y) {
            std::copy_n(&picture.Pixels[static_cast<size_t>(y) * picture.Width], picture.Width,
                        &bitmap_.At(corner.x, corner.y + y));
        }
        ++revision_;
        return Rect::FromSize(Vec2(corner) / Vec2(kPageSide), Vec2(picture.Width, picture.Height) / Vec2(kPageSide));
    }

private:
    Bitmap bitmap_{kPageSide, kPageSide};
    glm::ivec2 cursor_{0};
    int shelfBottom_ = 0;
    int revision_ = 0;
};

GlyphAtlas::Sheet::Sheet(GlyphAtlas& atlas, Asset<TextStyle> style, int emPixels)
    : atlas_(atlas), style_(std::move(style)), emPixels_(emPixels) {}

const Glyph& GlyphAtlas::Sheet::operator[](char32_t letter) {
    const auto [entry, isNew] = glyphs_.try_emplace(letter);
    if (isNew) entry->second = atlas_.Paint(*style_, letter, emPixels_);
    return entry->second;
}

GlyphAtlas::Sheet& GlyphAtlas::SheetFor(const Asset<TextStyle>& style, float emPixels) {
    const int step = *std::lower_bound(kEmSteps.begin(), kEmSteps.end() - 1, emPixels);
    return sheets_.try_emplace({style.Get(), step}, *this, style, step).first->second;
}

Glyph GlyphAtlas::Paint(const TextStyle& style, char32_t letter, int emPixels) {
    const GlyphArt art(style, letter, emPixels);
    if (art.IsBlank()) return {};

    std::vector<std::pair<GlyphLayer, Bitmap>> layers;
    if (style.Shadow.IsUsed()) layers.emplace_back(GlyphLayer::Shadow, art.Backing(style.Shadow));
    if (style.Rim.IsUsed()) layers.emplace_back(GlyphLayer::Rim, art.Backing(style.Rim));
    if (style.Outline.IsUsed()) layers.emplace_back(GlyphLayer::Outline, art.Backing(style.Outline));
    layers.emplace_back(GlyphLayer::Face, art.Face());

    // The layers lie side by side on one page, so that a label stays in one batch.
    const int width = layers[0].second.Width;
    const auto reserve = [&] {
        return pages_.back()->Reserve(width * static_cast<int>(layers.size()), layers[0].second.Height);
    };
    auto corner = pages_.empty() ? std::nullopt : reserve();
    if (!corner) {
        pages_.push_back(std::make_shared<Page>());
        corner = reserve();
    }
    if (!corner) throw std::runtime_error("A text style's layers are too wide for a glyph page");

    Glyph glyph{pages_.back().get(), art.Box()};
    for (const auto& [which, picture] : layers) {
        glyph.Uvs[static_cast<size_t>(which)] = pages_.back()->Put(picture, *corner);
        corner->x += width;
    }
    return glyph;
}

}  // namespace Engine
