#pragma once

#include <cstdint>
#include <memory>
#include <semaphore>
#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace Engine {

/// A colour in bytes. In pictures and vertices it is premultiplied by its alpha, which keeps the edges of scaled
/// pictures free of dark fringes and lets a quad with alpha 0 add its light.
struct Pixel {
    uint8_t R = 0;
    uint8_t G = 0;
    uint8_t B = 0;
    uint8_t A = 0;

    static Pixel Premultiplied(Color color) {
        const auto toByte = [](float value) { return static_cast<uint8_t>(glm::clamp(value, 0.f, 1.f) * 255 + 0.5f); };
        const float alpha = glm::clamp(color.A, 0.f, 1.f);
        return {toByte(color.R * alpha), toByte(color.G * alpha), toByte(color.B * alpha), toByte(alpha)};
    }

    friend bool operator==(Pixel, Pixel) = default;
};

/// Pixels in memory, the top row first.
struct Bitmap {
    Bitmap() = default;
    Bitmap(int width, int height) : Width(width), Height(height), Pixels(static_cast<size_t>(width) * height) {}

    /// Throws when `png` is not a picture.
    static Bitmap FromPng(const std::string& png);

    /// The bytes of a PNG file, without alpha.
    std::string ToPng() const;

    /// The same picture at half the width and height.
    Bitmap Halved() const;

    /// Rows `begin` to `end` of `half`, which has `Halved`'s size, from twice as many of these: as `Halved` makes them
    /// when the width and height are even.
    void HalveInto(Bitmap& half, int begin, int end) const;

    Pixel& At(int x, int y) { return Pixels[static_cast<size_t>(y) * Width + x]; }
    Pixel At(int x, int y) const { return Pixels[static_cast<size_t>(y) * Width + x]; }

    int Width = 0;
    int Height = 0;
    std::vector<Pixel> Pixels;
};

/// The threads that may decode pictures at once: each takes one for as long as it works, so that the many pictures of
/// a scene share the cores beside the main thread rather than crowd it out of its own.
std::counting_semaphore<>& DecodingThreads();

/// What a quad is textured with. A `Painter` makes its own textures of it, and drops them when the image has gone.
/// Always held by a `shared_ptr`.
class Image : public std::enable_shared_from_this<Image> {
public:
    /// The picture and at most three halvings of it; a small picture has fewer.
    static constexpr int kMaxLevels = 4;

    virtual ~Image() = default;

    /// In pixels, without decoding anything.
    virtual int Width() const = 0;

    /// The picture, then perhaps some ever halved copies for drawing it small. May be called from any thread.
    virtual std::vector<Bitmap> Levels() const = 0;

    /// Begins to make the levels on a thread of their own, for the next call of `Levels` to take: for a picture that
    /// is about to be made a texture, while the frame does the rest of its work. Nothing for an image that is quick.
    virtual void MakeLevelsAhead() const {}

    /// Changes whenever the picture does.
    virtual int Revision() const { return 0; }
};

}  // namespace Engine
