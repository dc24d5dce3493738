#include "engine/draw/PlainPng.h"

#include <atomic>
#include <cstring>
#include <future>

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
    uint32_t BandRows = 0;               // 0 for a picture in one band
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
        } else if (type == kBandsChunk && layout.Data.empty() && body.size() == 4) {
            layout.BandRows = BigEndian(body);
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

/// Undoes the filters of `height` rows of `stride` bytes each into RGBA pixels at `out`. False for a filter that the
/// plain form lacks.
bool Unfilter(const uint8_t* rows, size_t stride, int channels, int width, int height, uint8_t* out) {
    for (int y = 0; y < height; ++y, out += static_cast<size_t>(width) * sizeof(Pixel)) {
        const uint8_t* const row = rows + y * stride;
        const auto filter = static_cast<Filter>(row[0]);
        if (filter != Filter::None && filter != Filter::Sub) return false;
        if (channels == 3) {
            UnfilterRow<3>(filter, row + 1, out, width);
        } else if (filter == Filter::Sub) {
            UnfilterSubRgbaRow(row + 1, out, width);
        } else {
            UnfilterRow<4>(filter, row + 1, out, width);
        }
    }
    return true;
}

using Inflater = std::unique_ptr<libdeflate_decompressor, void (*)(libdeflate_decompressor*)>;

Inflater NewInflater() {
    Inflater inflater(libdeflate_alloc_decompressor(), libdeflate_free_decompressor);
    if (!inflater) throw std::bad_alloc();
    return inflater;
}

bool Inflate(const Layout& layout, uint8_t* rows, size_t size) {
    std::string joined;
    std::string_view data = layout.Data.front();
    if (layout.Data.size() > 1) {
        for (const std::string_view piece : layout.Data) joined += piece;
        data = joined;
    }
    // Without a place for the size that came out, anything but exactly `size` bytes is a failure.
    return libdeflate_zlib_decompress(NewInflater().get(), data.data(), data.size(), rows, size, nullptr) ==
           LIBDEFLATE_SUCCESS;
}

std::optional<Bitmap> ReadWhole(const Layout& layout) {
    const auto& [width, height, channels, isPremultiplied, bandRows, data] = layout;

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
    if (!Inflate(layout, rows, inflated) || !Unfilter(rows, stride, channels, width, height, memory)) {
        return std::nullopt;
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

/// The sum of two runs of bytes one after the other, from the sum of each and the length of the second.
uint32_t JoinedAdler32(uint32_t first, uint32_t second, size_t secondLength) {
    constexpr uint64_t kBase = 65521;
    const uint64_t length = secondLength % kBase;
    const uint64_t firstBytes = first & 0xFFFF;
    // Both sums of bytes begin at 1, and each of the second run's running sums gains the first's bytes.
    const uint64_t bytes = firstBytes + (second & 0xFFFF) + kBase - 1;
    const uint64_t runs = (first >> 16) + (second >> 16) + length * firstBytes + kBase - length;
    return static_cast<uint32_t>(bytes % kBase | (runs % kBase) << 16);
}

/// What a band's rows leave to check: the sum of their inflated bytes, which the stream's own sum is of, and their
/// count. Empty when the band is damaged.
struct BandSum {
    uint32_t Adler = 0;
    size_t Length = 0;
};

/// Rows `begin` to `end` of `levels` from their band's stream, `deflated`, which ends in a full flush unless it is
/// the last; the levels after the first are halved from the band's own rows.
std::optional<BandSum> ReadBand(const Layout& layout, std::string_view deflated, int begin, int end, bool isLast,
                                std::vector<Bitmap>& levels) {
    const int width = layout.Width;
    const int rowCount = end - begin;
    const size_t stride = 1 + static_cast<size_t>(width) * layout.Channels;
    const size_t inflated = stride * rowCount;
    uint8_t* const out = reinterpret_cast<uint8_t*>(&levels.front().At(0, begin));
    // RGB rows fit behind their pixels, as in `ReadWhole`; RGBA rows would run into the next band's.
    std::vector<uint8_t> room(layout.Channels == 4 ? inflated : 0);
    uint8_t* const rows =
        room.empty() ? out + static_cast<size_t>(rowCount) * width * sizeof(Pixel) - inflated : room.data();

    // A band that ends in a flush is given an empty last block, which makes it a whole stream.
    constexpr std::string_view kEmptyLastBlock{"\x03\x00", 2};
    std::string ended;
    if (!isLast) {
        ended.reserve(deflated.size() + kEmptyLastBlock.size());
        ended.append(deflated).append(kEmptyLastBlock);
        deflated = ended;
    }
    if (libdeflate_deflate_decompress(NewInflater().get(), deflated.data(), deflated.size(), rows, inflated, nullptr) !=
        LIBDEFLATE_SUCCESS) {
        return std::nullopt;
    }
    const BandSum sum{static_cast<uint32_t>(libdeflate_adler32(1, rows, inflated)), inflated};
    if (!Unfilter(rows, stride, layout.Channels, width, rowCount, out)) return std::nullopt;

    for (size_t level = 1; level < levels.size(); ++level) {
        levels[level - 1].HalveInto(levels[level], begin >> level, end >> level);
    }
    return sum;
}

std::optional<std::vector<Bitmap>> ReadBands(const Layout& layout, const HalvesFurther& halvesFurther) {
    const auto& [width, height, channels, isPremultiplied, bandRows, data] = layout;
    // The first band's stream follows the stream's header (deflate, without a dictionary), and the stream's sum
    // follows the last one's.
    constexpr size_t kHeader = 2, kSum = 4;
    const std::string_view first = data.front(), last = data.back();
    if (first.size() < kHeader || last.size() < kSum) return std::nullopt;
    const auto method = static_cast<uint8_t>(first[0]), flags = static_cast<uint8_t>(first[1]);
    constexpr uint8_t kDeflate = 8, kDictionary = 0x20;
    if ((method & 0x0F) != kDeflate || (method << 8 | flags) % 31 != 0 || (flags & kDictionary) != 0) {
        return std::nullopt;
    }

    // A band's halvings are its own while every level is even and every band begins on a row that each halving
    // keeps whole.
    std::vector<Bitmap> levels;
    levels.emplace_back(width, height);
    for (int w = width, h = height; halvesFurther(w, h, levels.size()) && w % 2 == 0 && h % 2 == 0 &&
                                    bandRows % (2u << (levels.size() - 1)) == 0;) {
        levels.emplace_back(w /= 2, h /= 2);
    }

    const size_t bands = data.size();
    const auto readBand = [&](size_t band) {
        std::string_view deflated = data[band];
        if (band == 0) deflated.remove_prefix(kHeader);
        if (band == bands - 1) deflated.remove_suffix(kSum);
        const int begin = static_cast<int>(band * bandRows);
        const int end = band == bands - 1 ? height : begin + static_cast<int>(bandRows);
        return ReadBand(layout, deflated, begin, end, band == bands - 1, levels);
    };
    // This thread and as many helpers as there are decoding threads free each take the next band until none is left.
    std::vector<std::optional<BandSum>> sums(bands);
    std::atomic<size_t> next = 0;
    const auto readBands = [&] {
        for (size_t band = next++; band < bands; band = next++) sums[band] = readBand(band);
    };
    std::vector<std::future<void>> helpers;
    while (helpers.size() + 1 < bands && DecodingThreads().try_acquire()) {
        helpers.push_back(std::async(std::launch::async, [&] {
            const struct GiveBackThread {
                ~GiveBackThread() { DecodingThreads().release(); }
            } atEnd;
            readBands();
        }));
    }
    readBands();
    for (std::future<void>& helper : helpers) helper.get();

    std::optional<BandSum> sum = sums.front();
    for (size_t band = 1; band < bands && sum; ++band) {
        const std::optional<BandSum>& after = sums[band];
        sum = after ? std::optional(
                          BandSum{JoinedAdler32(sum->Adler, after->Adler, after->Length), sum->Length + after->Length})
                    : std::nullopt;
    }
    if (!sum || sum->Adler != BigEndian(last.substr(last.size() - kSum))) return std::nullopt;
    return levels;
}

}  // namespace

std::optional<Bitmap> ReadPlainPng(std::string_view png) {
    const std::optional<Layout> layout = ReadChunks(png);
    if (!layout) return std::nullopt;
    return ReadWhole(*layout);
}

std::optional<std::vector<Bitmap>> ReadPlainPngLevels(std::string_view png, const HalvesFurther& halvesFurther) {
    const std::optional<Layout> layout = ReadChunks(png);
    if (!layout) return std::nullopt;
    // Bands that are all premultiplied already, and that the pixel chunks match, are read apart; any other picture,
    // of one stream however it was flushed, whole.
    const uint32_t rows = layout->BandRows;
    const bool isBanded = rows > 0 && (layout->Channels == 3 || layout->IsPremultiplied) && layout->Data.size() > 1 &&
                          layout->Data.size() == (static_cast<uint64_t>(layout->Height) + rows - 1) / rows;
    if (isBanded) return ReadBands(*layout, halvesFurther);
    std::optional<Bitmap> whole = ReadWhole(*layout);
    if (!whole) return std::nullopt;
    std::vector<Bitmap> levels;
    levels.push_back(std::move(*whole));
    return levels;
}

}  // namespace Engine
