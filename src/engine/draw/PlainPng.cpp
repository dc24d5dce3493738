#include "engine/draw/PlainPng.h"

#include <cstring>

#include <libdeflate.h>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/draw/Sdl.h"

namespace Engine {
namespace {

constexpr std::string_view kSignature{"\x89PNG\r\n\x1a\n", 8};
constexpr size_t kChunkFrame = 12;  // bytes of a chunk's length, type and sum
constexpr uint32_t kMaxSide = 16384;

enum class Filter : uint8_t { None = 0, Sub = 1 };

uint32_t BigEndian(std::string_view bytes) {
    const auto byte = [&](size_t at) { return static_cast<uint32_t>(static_cast<uint8_t>(bytes[at])); };
    return byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
}

/// What the chunks of a plain file say.
struct Layout {
    int Width = 0;
    int Height = 0;
    int Channels = 0;
    bool IsPremultiplied = false;
    std::vector<std::string_view> Data;  // the compressed pixels, in pieces
};

bool ReadHeader(std::string_view header, Layout& layout) {
    constexpr size_t kSize = 13;
    constexpr uint8_t kRgb = 2, kRgba = 6;
    if (header.size() != kSize) return false;
    const uint32_t width = BigEndian(header.substr(0, 4));
    const uint32_t height = BigEndian(header.substr(4, 4));
    const auto depth = static_cast<uint8_t>(header[8]), colours = static_cast<uint8_t>(header[9]);
    const bool isStandard = header[10] == 0 && header[11] == 0;  // the only compression and filter methods there are
    const bool isInterlaced = header[12] != 0;
    if (width == 0 || width > kMaxSide || height == 0 || height > kMaxSide) return false;
    if (depth != 8 || (colours != kRgb && colours != kRgba) || !isStandard || isInterlaced) return false;
    layout.Width = static_cast<int>(width);
    layout.Height = static_cast<int>(height);
    layout.Channels = colours == kRgba ? 4 : 3;
    return true;
}

std::optional<Layout> ReadChunks(std::string_view png) {
    if (!png.starts_with(kSignature)) return std::nullopt;
    Layout layout;
    for (size_t at = kSignature.size();;) {
        if (png.size() - at < kChunkFrame) return std::nullopt;
        const uint32_t length = BigEndian(png.substr(at, 4));
        if (length > png.size() - at - kChunkFrame) return std::nullopt;
        const std::string_view type = png.substr(at + 4, 4);
        const std::string_view body = png.substr(at + 8, length);
        const bool isFirst = at == kSignature.size();
        at += kChunkFrame + length;

        if (isFirst != (type == "IHDR")) return std::nullopt;
        if (isFirst) {
            if (!ReadHeader(body, layout)) return std::nullopt;
        } else if (type == "IDAT") {
            layout.Data.push_back(body);
        } else if (type == kPremultipliedChunk && layout.Data.empty() && layout.Channels == 4) {
            layout.IsPremultiplied = true;
        } else if (type == "IEND") {
            if (layout.Data.empty()) return std::nullopt;
            return layout;
        } else {
            return std::nullopt;  // a palette, a transparent colour or anything else that the plain form lacks
        }
    }
}

/// Undoes the filter of one row of `Channels` bytes a pixel into RGBA, from pixel `x` on, with `left` the pixel
/// before it. `out` may overlap `in` when it lies before it, as the rows are read ahead of where they are written.
template <int Channels>
void UnfilterRow(Filter filter, const uint8_t* in, uint8_t* out, int width, int x = 0, Pixel left = {}) {
    const uint8_t keep = filter == Filter::Sub ? 0xFF : 0;  // whether to add the pixel on the left
    uint8_t r = left.R, g = left.G, b = left.B, a = Channels == 4 ? left.A : 0xFF;
    for (in += x * Channels, out += x * 4; x < width; ++x, in += Channels, out += 4) {
        r = static_cast<uint8_t>((r & keep) + in[0]);
        g = static_cast<uint8_t>((g & keep) + in[1]);
        b = static_cast<uint8_t>((b & keep) + in[2]);
        if constexpr (Channels == 4) a = static_cast<uint8_t>((a & keep) + in[3]);
        out[0] = r;
        out[1] = g;
        out[2] = b;
        out[3] = a;
    }
}

/// The same, for RGBA rows filtered by their left neighbour, four pixels at a time: each is added to the ones on its
/// right in two steps, and the last pixel so far to all four.
void UnfilterSubRgbaRow(const uint8_t* in, uint8_t* out, int width) {
    int x = 0;
    Pixel left;
#if defined(__SSE2__)
    constexpr int kAtOnce = 4;
    __m128i last = _mm_setzero_si128();
    for (; x + kAtOnce <= width; x += kAtOnce) {
        __m128i run = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + x * 4));
        run = _mm_add_epi8(run, _mm_slli_si128(run, 4));
        run = _mm_add_epi8(run, _mm_slli_si128(run, 8));
        run = _mm_add_epi8(run, last);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x * 4), run);
        last = _mm_shuffle_epi32(run, _MM_SHUFFLE(3, 3, 3, 3));
    }
    if (x > 0) std::memcpy(&left, out + (x - 1) * 4, sizeof left);
#endif
    UnfilterRow<4>(Filter::Sub, in, out, width, x, left);
}

bool Inflate(const Layout& layout, uint8_t* rows, size_t size) {
    std::string joined;
    std::string_view data = layout.Data.front();
    if (layout.Data.size() > 1) {
        for (const std::string_view piece : layout.Data) joined += piece;
        data = joined;
    }
    const std::unique_ptr<libdeflate_decompressor, void (*)(libdeflate_decompressor*)> inflater(
        libdeflate_alloc_decompressor(), libdeflate_free_decompressor);
    if (!inflater) throw std::bad_alloc();
    // Without a place for the size that came out, anything but exactly `size` bytes is a failure.
    return libdeflate_zlib_decompress(inflater.get(), data.data(), data.size(), rows, size, nullptr) ==
           LIBDEFLATE_SUCCESS;
}

}  // namespace

std::optional<Bitmap> ReadPlainPng(std::string_view png) {
    const std::optional<Layout> layout = ReadChunks(png);
    if (!layout) return std::nullopt;
    const auto [width, height, channels, isPremultiplied, data] = *layout;

    // The rows are inflated into the bitmap's own memory and unfiltered in place, so that a large picture takes no
    // second block of its size. RGBA rows are a filter byte longer than their pixels and go at the start, each
    // unfiltered a little ahead of the last; RGB rows are shorter and go at the end, each unfiltered behind it.
    const size_t pixels = static_cast<size_t>(width) * height;
    const size_t stride = 1 + static_cast<size_t>(width) * channels;
    const size_t inflated = stride * height;
    Bitmap bitmap;
    bitmap.Width = width;
    bitmap.Height = height;
    bitmap.Pixels.resize(std::max(pixels, (inflated + sizeof(Pixel) - 1) / sizeof(Pixel)));
    auto* const memory = reinterpret_cast<uint8_t*>(bitmap.Pixels.data());
    uint8_t* const rows = memory + bitmap.Pixels.size() * sizeof(Pixel) - inflated;
    if (!Inflate(*layout, rows, inflated)) return std::nullopt;

    for (int y = 0; y < height; ++y) {
        const uint8_t* const row = rows + y * stride;
        const auto filter = static_cast<Filter>(row[0]);
        if (filter != Filter::None && filter != Filter::Sub) return std::nullopt;
        uint8_t* const out = memory + static_cast<size_t>(y) * width * sizeof(Pixel);
        if (channels == 3) {
            UnfilterRow<3>(filter, row + 1, out, width);
        } else if (filter == Filter::Sub) {
            UnfilterSubRgbaRow(row + 1, out, width);
        } else {
            UnfilterRow<4>(filter, row + 1, out, width);
        }
    }
    bitmap.Pixels.resize(pixels);

    if (channels == 4 && !isPremultiplied) {
        // As the general decoder does it; see there.
        Sdl::Check(SDL_PremultiplyAlpha(width, height, SDL_PIXELFORMAT_ARGB8888, memory, width * 4,
                                        SDL_PIXELFORMAT_ARGB8888, memory, width * 4),
                   "premultiply a picture");
    }
    return bitmap;
}

}  // namespace Engine
