#include "engine/draw/Image.h"

#include <SDL_image.h>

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

}  // namespace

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
    Sdl::Check(SDL_SoftStretchLinear(View(*this).get(), nullptr, View(half).get(), nullptr), "halve a picture");
    return half;
}

}  // namespace Engine
