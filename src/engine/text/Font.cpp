#include "engine/text/Font.h"

#include <mutex>

#include <SDL_ttf.h>

#include "engine/draw/Sdl.h"
#include "engine/text/Utf8.h"

namespace Engine {
namespace {

/// SDL measures in whole pixels, so measures are taken at a size where the rounding does not show.
constexpr int kMeasuringEm = 1000;

/// The font library keeps one state for all its faces, so every call into it, from any thread, holds this.
std::mutex& LibraryLock() {
    static std::mutex lock;
    return lock;
}

}  // namespace

/// The font opened at one size.
class Font::Face {
public:
    struct Metrics {
        int MinX = 0, MaxX = 0, MinY = 0, MaxY = 0, Advance = 0;
    };

    Face(const std::string& file, int emPixels) {
        Sdl::Check(TTF_Init(), "start the font library");
        font_ = TTF_OpenFontRW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1, emPixels);
        if (!font_) {
            TTF_Quit();
            Sdl::Fail("open a font");
        }
        TTF_SetFontHinting(font_, TTF_HINTING_NONE);
    }

    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;

    ~Face() {
        TTF_CloseFont(font_);
        TTF_Quit();
    }

    int Ascent() const { return TTF_FontAscent(font_); }

    Metrics Measure(char32_t letter) {
        Metrics m;
        TTF_GlyphMetrics32(font_, letter, &m.MinX, &m.MaxX, &m.MinY, &m.MaxY, &m.Advance);
        return m;
    }

    /// The shaped width of the letters between two blanks, which keep overhanging ink out of the measure.
    int PaddedWidth(const std::u32string& letters) {
        int width = 0;
        TTF_SizeUTF8(font_, Utf8::Encode(U' ' + letters + U' ').c_str(), &width, nullptr);
        return width;
    }

    /// One byte of coverage a pixel; none for a glyph without width.
    Sdl::Owned<SDL_Surface> Render(char32_t letter) {
        return Sdl::Owned<SDL_Surface>(TTF_RenderGlyph32_Shaded(font_, letter, {255, 255, 255, 255}, {0, 0, 0, 255}));
    }

private:
    TTF_Font* font_;
};

Font::Font(std::string file) : file_(std::move(file)) {
    const std::scoped_lock library(LibraryLock());
    capHeight_ = static_cast<float>(FaceAt(kMeasuringEm).Measure(U'H').MaxY) / kMeasuringEm;
}

Font::~Font() {
    const std::scoped_lock library(LibraryLock());
    faces_.clear();
}

float Font::Advance(char32_t letter) const {
    const auto [entry, isNew] = advances_.try_emplace(letter);
    if (isNew) {
        const std::scoped_lock library(LibraryLock());
        entry->second = static_cast<float>(FaceAt(kMeasuringEm).Measure(letter).Advance) / kMeasuringEm;
    }
    return entry->second;
}

float Font::Kerning(char32_t left, char32_t right) const {
    const auto [entry, isNew] = kernings_.try_emplace(uint64_t{left} << 32 | right);
    // SDL's own kerning call misses the pairs of modern fonts, which show only in shaped text. "f" is left out because
    // shaping turns it into ligatures, which we do not draw.
    if (isNew && left != U'f') {
        const std::scoped_lock library(LibraryLock());
        Face& face = FaceAt(kMeasuringEm);
        const int together = face.PaddedWidth({left, right}) + face.PaddedWidth({});
        const int apart = face.PaddedWidth({left}) + face.PaddedWidth({right});
        entry->second = static_cast<float>(together - apart) / kMeasuringEm;
    }
    return entry->second;
}

Font::Coverage Font::Rasterize(char32_t letter, int emPixels, int margin) const {
    // Held until the line is freed too: SDL counts the users of its pixel formats.
    const std::scoped_lock library(LibraryLock());
    Face& face = FaceAt(emPixels);
    const Face::Metrics metrics = face.Measure(letter);
    const auto line = face.Render(letter);
    if (!line || metrics.MaxX <= metrics.MinX || metrics.MaxY <= metrics.MinY) return {};

    // SDL draws a whole line, moved over by whatever ink lies left of the pen or above the ascent.
    const int inkLeft = std::max(metrics.MinX, 0);
    const int inkTop = std::max(face.Ascent() - metrics.MaxY, 0);
    const int inkWidth = std::min(metrics.MaxX - metrics.MinX, line->w - inkLeft);
    const int inkHeight = std::min(metrics.MaxY - metrics.MinY, line->h - inkTop);

    Coverage coverage{inkWidth + 2 * margin, inkHeight + 2 * margin, {margin - metrics.MinX, margin + metrics.MaxY}};
    coverage.Values.resize(static_cast<size_t>(coverage.Width) * coverage.Height);
    for (int y = 0; y < inkHeight; ++y) {
        const uint8_t* const row = static_cast<const uint8_t*>(line->pixels) + (inkTop + y) * line->pitch + inkLeft;
        std::transform(row, row + inkWidth, coverage.Values.begin() + (margin + y) * coverage.Width + margin,
                       [](uint8_t value) { return value / 255.f; });
    }
    return coverage;
}

Font::Face& Font::FaceAt(int emPixels) const {
    auto& face = faces_[emPixels];
    if (!face) face = std::make_unique<Face>(file_, emPixels);
    return *face;
}

}  // namespace Engine
