#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/Math.h"
#include "engine/content/Asset.h"

namespace Engine {

/// A typeface. Its measures are in ems, so they hold at any size and need no screen.
class Font {
public:
    /// How much of each pixel a glyph covers, from 0 to 1, the top row first.
    struct Coverage {
        int Width = 0;
        int Height = 0;
        Vec2 Pen{0};  ///< where the glyph's origin on the baseline lies, in pixels from the upper left
        std::vector<float> Values;
    };

    /// Takes the bytes of an OpenType file; throws when they are not one.
    explicit Font(std::string file);
    ~Font();

    float CapHeight() const { return capHeight_; }
    float Advance(char32_t letter) const;
    float Kerning(char32_t left, char32_t right) const;

    /// The glyph at `emPixels` to the em, cut to its ink with `margin` empty pixels all around. Empty for a blank.
    /// May be called from any thread; the measures only from the one that lays text out.
    Coverage Rasterize(char32_t letter, int emPixels, int margin) const;

private:
    class Face;

    Face& FaceAt(int emPixels) const;

    std::string file_;
    float capHeight_ = 0;
    mutable std::map<int, std::unique_ptr<Face>> faces_;  // under the library's lock
    mutable std::unordered_map<char32_t, float> advances_;
    mutable std::unordered_map<uint64_t, float> kernings_;
};

template <>
struct AssetKind<Font> {
    static constexpr std::string_view kFolder = "fonts";
    static constexpr std::string_view kExtension = ".otf";

    static std::shared_ptr<const Font> Load(const AssetFile& file) { return std::make_shared<Font>(file.Bytes()); }
};

}  // namespace Engine
