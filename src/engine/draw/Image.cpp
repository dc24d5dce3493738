#include "engine/draw/Image.h"

#include <algorithm>
#include <thread>

#include <SDL_image.h>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/draw/PlainPng.h"
#include "engine/draw/Sdl.h"

namespace Engine {
namespace {

/// A surface over the bitmap's own memory.
Sdl::Owned<SDL_Surface> View(const Bitmap& bitmap) {
    return Sdl::Own(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(bitmap.Pixels.data()), bitmap.Width,
                                                       bitmap.Height, 32, bitmap.Width * 4, SDL_PIXELFORMAT_RGBA32),
                    "view a bitmap");
}

size_t AppendToString(SDL_RWops* stream, const void* bytes, size_t size, size_t count) {
    static_cast<std::string*>(stream->hidden.unknown.data1)->append(static_cast<const char*>(bytes), size * count);
    return count;
}

/// Two rows of an even `width` into one of half the pixels, each the mean of its square of four, rounded down.
void HalveRows(const Pixel* top, int width, Pixel* out) {
    const Pixel* const bottom = top + width;
    int x = 0;
#if defined(__SSE2__)
    // Four pixels of each row at a time, widened to 16 bits a channel, make two.
    constexpr int kAtOnce = 4;
    const __m128i zero = _mm_setzero_si128();
    for (; x + kAtOnce <= width; x += kAtOnce) {
        const __m128i upper = _mm_loadu_si128(reinterpret_cast<const __m128i*>(top + x));
        const __m128i lower = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bottom + x));
        const __m128i left = _mm_add_epi16(_mm_unpacklo_epi8(upper, zero), _mm_unpacklo_epi8(lower, zero));
        const __m128i right = _mm_add_epi16(_mm_unpackhi_epi8(upper, zero), _mm_unpackhi_epi8(lower, zero));
        const __m128i sums = _mm_add_epi16(_mm_unpacklo_epi64(left, right), _mm_unpackhi_epi64(left, right));
        const __m128i means = _mm_srli_epi16(sums, 2);
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out + x / 2), _mm_packus_epi16(means, means));
    }
#endif
    for (; x < width; x += 2) {
        const auto mean = [&](uint8_t Pixel::* channel) {
            return static_cast<uint8_t>(
                (top[x].*channel + top[x + 1].*channel + bottom[x].*channel + bottom[x + 1].*channel) / 4);
        };
        out[x / 2] = {mean(&Pixel::R), mean(&Pixel::G), mean(&Pixel::B), mean(&Pixel::A)};
    }
}

}  // namespace

std::counting_semaphore<>& DecodingThreads() {
    static std::counting_semaphore<> threads(std::max<std::ptrdiff_t>(1, std::thread::hardware_concurrency() / 2));
    return threads;
}

Bitmap Bitmap::FromPng(const std::string& png) {
    if (std::optional<Bitmap> plain = ReadPlainPng(png)) return std::move(*plain);
    const auto decoded = Sdl::Own(
        IMG_LoadTyped_RW(SDL_RWFromConstMem(png.data(), static_cast<int>(png.size())), 1, "PNG"), "decode a picture");
    // An opaque picture, such as a backdrop, is the same premultiplied: it goes into place in one pass.
    const SDL_PixelFormat& format = *decoded->format;
    if (format.Amask == 0 && !SDL_ISPIXELFORMAT_INDEXED(format.format) && !SDL_HasColorKey(decoded.get())) {
        Bitmap bitmap(decoded->w, decoded->h);
        Sdl::Check(SDL_ConvertPixels(decoded->w, decoded->h, format.format, decoded->pixels, decoded->pitch,
                                     SDL_PIXELFORMAT_RGBA32, bitmap.Pixels.data(), bitmap.Width * 4),
                   "convert a picture");
        return bitmap;
    }
    // Most pictures decode in our order already, and need no copy for it.
    Sdl::Owned<SDL_Surface> converted;
    if (decoded->format->format != SDL_PIXELFORMAT_RGBA32) {
        converted = Sdl::Own(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0), "convert a picture");
    }
    const SDL_Surface* const rgba = converted ? converted.get() : decoded.get();

    // SDL premultiplies only ARGB8888, but treats the three colour channels alike, and ours has its alpha there too.
    static_assert(SDL_PIXELFORMAT_RGBA32 == SDL_PIXELFORMAT_ABGR8888);
    Bitmap bitmap(rgba->w, rgba->h);
    Sdl::Check(SDL_PremultiplyAlpha(rgba->w, rgba->h, SDL_PIXELFORMAT_ARGB8888, rgba->pixels, rgba->pitch,
                                    SDL_PIXELFORMAT_ARGB8888, bitmap.Pixels.data(), bitmap.Width * 4),
               "premultiply a picture");
    return bitmap;
}

std::string Bitmap::ToPng() const {
    const auto rgb = Sdl::Own(SDL_ConvertSurfaceFormat(View(*this).get(), SDL_PIXELFORMAT_RGB24, 0), "drop the alpha");
    std::string png;
    SDL_RWops stream{};
    stream.write = AppendToString;
    stream.hidden.unknown.data1 = &png;
    Sdl::Check(IMG_SavePNG_RW(rgb.get(), &stream, 0), "encode a picture");
    return png;
}

Bitmap Bitmap::Halved() const {
    Bitmap half((Width + 1) / 2, (Height + 1) / 2);
    if (Width % 2 == 0 && Height % 2 == 0) {
        // The linear stretch gives each square of four its mean, rounded down, at exactly half: the same without its
        // stepping through the picture in fractions.
        HalveInto(half, 0, half.Height);
        return half;
    }
    Sdl::Check(SDL_SoftStretchLinear(View(*this).get(), nullptr, View(half).get(), nullptr), "halve a picture");
    return half;
}

void Bitmap::HalveInto(Bitmap& half, int begin, int end) const {
    for (int y = begin; y < end; ++y) HalveRows(&Pixels[static_cast<size_t>(2 * y) * Width], Width, &half.At(0, y));
}

}  // namespace Engine
