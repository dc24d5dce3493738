/*
 * Checks the quick reader of plain PNG files against files built here byte by byte. File::Png
 * filters the rows, Bands compresses them, and Chunk wraps the results, so each case can choose
 * its form or be damaged afterwards. ReadPlainPng and ReadPlainPngLevels must either give the
 * exact pixels or refuse the file. Bitmap::FromPng is asked about the same files: it must agree
 * with the quick reader, decode the forms which that one refuses, and throw for damaged ones.
 */
#include <gmock/gmock.h>
#include <zlib.h>

#include "engine/draw/Image.h"
#include "engine/draw/PlainPng.h"

namespace Engine {
namespace {

using Bytes = std::vector<uint8_t>;

// PNG stores its numbers with the highest byte first. The list of four characters keeps zero
// bytes, which a C string would end at: 40 becomes 0, 0, 0, 40.
std::string BigEndian(uint32_t number) {
    return {static_cast<char>(number >> 24), static_cast<char>(number >> 16), static_cast<char>(number >> 8),
            static_cast<char>(number)};
}

// The length counts the body alone, but the checksum covers the type as well. An empty body is
// allowed and gives a chunk of 12 bytes.
std::string Chunk(std::string_view type, std::string_view body) {
    std::string typed = std::string(type) + std::string(body);
    const uLong sum = crc32(0, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size()));
    return BigEndian(static_cast<uint32_t>(body.size())) + typed + BigEndian(static_cast<uint32_t>(sum));
}

/// A PNG file of 8-bit pixels, each row filtered as `filters` says in turn (0 none, 1 by the left neighbour, 2 by
/// the one above), with the pixels in `Pieces` chunks and these others around them.
struct File {
    // There is no height: Png derives it from the count of pixel bytes, which must therefore be a
    // whole number of rows.
    int Width = 0;
    int Channels = 4;
    Bytes Pixels;  // unfiltered, row after row
    Bytes Filters{1};
    std::vector<std::string> ChunksBefore;
    // Counts only when the picture is not in bands.
    int Pieces = 1;
    std::vector<std::string> ChunksAfter;
    uint32_t BandRows = 0;  // if not 0, the pixels are in bands of these rows, a chunk each, as the packer makes them

    std::string Png() const {
        const size_t stride = static_cast<size_t>(Width) * Channels;
        const size_t height = Pixels.size() / stride;
        std::string rows;
        for (size_t y = 0; y < height; ++y) {
            // The filters are repeated down the picture: with {0, 1, 1} the fourth row is
            // unfiltered again.
            const uint8_t filter = Filters[y % Filters.size()];
            rows += static_cast<char>(filter);
            for (size_t x = 0; x < stride; ++x) {
                const size_t at = y * stride + x;
                // The neighbour is the same channel one pixel back, so the step is Channels bytes
                // and not one. The first pixel of a row and, for the filter from above, the first
                // row have no neighbour and count it as 0.
                const uint8_t before = filter == 1   ? (x < static_cast<size_t>(Channels) ? 0 : Pixels[at - Channels])
                                       : filter == 2 ? (y == 0 ? 0 : Pixels[at - stride])
                                                     : 0;
                // The difference wraps at 256: 5 after 10 is stored as 251, and adding the 10 back
                // gives 5 again.
                rows += static_cast<char>(Pixels[at] - before);
            }
        }
        std::string png = "\x89PNG\r\n\x1a\n";
        // After the size come the depth of 8 bits, the colour type, 6 with alpha or 2 without, and
        // three zeros for the standard compression, the standard filtering and no interlacing.
        png += Chunk("IHDR", BigEndian(Width) + BigEndian(static_cast<uint32_t>(height)) + "\x08" +
                                 (Channels == 4 ? '\x06' : '\x02') + std::string(3, '\0'));
        for (const std::string& chunk : ChunksBefore) png += chunk;
        if (BandRows > 0) {
            png += Chunk(kBandsChunk, BigEndian(BandRows));
            // A row in the stream is one byte longer than its pixels, for the filter in front of
            // it.
            for (const std::string& band : Bands(rows, stride + 1)) png += Chunk("IDAT", band);
        } else {
            const std::string compressed = Bands(rows, stride + 1).front();
            // Rounded up, so there are at most Pieces chunks: 10 bytes in 4 pieces are 3, 3, 3 and
            // 1.
            const size_t piece = (compressed.size() + Pieces - 1) / Pieces;
            for (size_t at = 0; at < compressed.size(); at += piece) png += Chunk("IDAT", compressed.substr(at, piece));
        }
        for (const std::string& chunk : ChunksAfter) png += chunk;
        return png + Chunk("IEND", "");
    }

    /// The filtered rows in one stream, each band's part of it apart, ending in a full flush but for the last.
    std::vector<std::string> Bands(const std::string& rows, size_t rowBytes) const {
        // One stream runs through all the bands, so only the first has the zlib header and only
        // the last ends in the sum over all the data.
        z_stream stream{};
        deflateInit(&stream, Z_DEFAULT_COMPRESSION);
        const size_t bandBytes = BandRows > 0 ? BandRows * rowBytes : rows.size();
        std::vector<std::string> bands;
        // The last band may be shorter: 28 rows in bands of 8 give 8, 8, 8 and 4.
        for (size_t at = 0; at < rows.size(); at += bandBytes) {
            const std::string band = rows.substr(at, bandBytes);
            // The spare bytes leave room for the flush marker, so that a single call can take in
            // the whole band.
            std::string compressed(deflateBound(&stream, band.size()) + 64, '\0');
            stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(band.data()));
            stream.avail_in = static_cast<uInt>(band.size());
            stream.next_out = reinterpret_cast<Bytef*>(compressed.data());
            stream.avail_out = static_cast<uInt>(compressed.size());
            // A full flush ends on a whole byte and forgets the earlier data, so a band can be
            // inflated without those before it.
            deflate(&stream, at + bandBytes >= rows.size() ? Z_FINISH : Z_FULL_FLUSH);
            compressed.resize(compressed.size() - stream.avail_out);
            bands.push_back(compressed);
        }
        deflateEnd(&stream);
        return bands;
    }
};

/// Every level: the picture, then as many halvings as the sprites have.
bool HalvesToTheEnd(int width, int height, size_t levels) {
    // `levels` counts those already made, the picture included. A side of 1 ends the halving.
    return levels < Image::kMaxLevels && std::min(width, height) >= 2;
}

std::vector<Bitmap> HalvedOneByOne(Bitmap picture) {
    // The reference for the band tests: whole pictures halved one after the other, with no bands
    // involved.
    std::vector<Bitmap> levels{std::move(picture)};
    while (HalvesToTheEnd(levels.back().Width, levels.back().Height, levels.size()))
        levels.push_back(levels.back().Halved());
    return levels;
}

std::vector<Pixel> AsPixels(const Bytes& bytes, int channels) {
    std::vector<Pixel> pixels;
    for (size_t at = 0; at < bytes.size(); at += channels) {
        // Without an alpha channel a pixel is opaque. Nothing is premultiplied here, so the bytes
        // must already be as the reader should give them.
        pixels.push_back({bytes[at], bytes[at + 1], bytes[at + 2], channels == 4 ? bytes[at + 3] : uint8_t{255}});
    }
    return pixels;
}

/// Bytes that differ from their neighbours in every way, so that a filter undone wrongly shows.
Bytes Noise(size_t count) {
    Bytes bytes(count);
    uint32_t state = 12345;
    // The byte is taken from the higher bits because the lowest bits of such a generator repeat
    // quickly. The start is fixed, so a shorter call gives the beginning of a longer one.
    for (uint8_t& byte : bytes) byte = static_cast<uint8_t>((state = state * 1103515245 + 12345) >> 16);
    return bytes;
}

// The mark has no body: its presence alone says that the colours are already multiplied by alpha.
const std::string kPremultiplied = Chunk(kPremultipliedChunk, "");

TEST(PlainPngTest, APackedPictureComesOutAsItsPixels) {
    struct Case {
        const char* Name;
        File Picture;
    };
    // In the picture one pixel wide, a row is a filter byte and three colours, 4 bytes, and comes
    // out as one pixel of 4 bytes. The filtered rows are thus exactly as large as the result.
    const Case cases[] = {
        {"premultiplied RGBA", {.Width = 37, .Pixels = Noise(37 * 23 * 4), .ChunksBefore = {kPremultiplied}}},
        {"RGB, its rows inflated behind its pixels", {.Width = 37, .Channels = 3, .Pixels = Noise(37 * 23 * 3)}},
        {"RGB one pixel wide, which fills its memory exactly", {.Width = 1, .Channels = 3, .Pixels = Noise(9 * 3)}},
        {"rows filtered and not, in pieces",
         {.Width = 6, .Pixels = Noise(6 * 8 * 4), .Filters = {0, 1, 1}, .ChunksBefore = {kPremultiplied}, .Pieces = 4}},
    };
    for (const auto& [name, picture] : cases) {
        SCOPED_TRACE(name);
        const std::optional<Bitmap> plain = ReadPlainPng(picture.Png());
        ASSERT_TRUE(plain);
        EXPECT_EQ(plain->Width, picture.Width);
        EXPECT_EQ(plain->Pixels, AsPixels(picture.Pixels, picture.Channels));
        // The general entry must give the same pixels, whichever way it decodes them.
        EXPECT_EQ(Bitmap::FromPng(picture.Png()).Pixels, plain->Pixels);
    }
}

/// A picture in bands reads as the same pixels whole, and its halvings made band by band are those made whole; the
/// caller halves on where the bands stop being even.
TEST(PlainPngTest, APictureInBandsReadsBandByBandAsWhole) {
    struct Case {
        const char* Name;
        File Picture;
        size_t LevelsInBands;
    };
    // Halving in bands needs an even width and even rows in each band. Bands of 8 go 8, 4, 2, 1,
    // which makes four levels. A last band of 4 rows is down to 1 after two halvings, so three
    // levels. Bands of 5 cannot be halved at all, and a width of 20 goes 20, 10, 5 and stops at
    // three.
    const Case cases[] = {
        {"RGBA, every halving in its band",
         {.Width = 40, .Pixels = Noise(40 * 48 * 4), .ChunksBefore = {kPremultiplied}, .BandRows = 8},
         4},
        {"RGB with a short last band", {.Width = 40, .Channels = 3, .Pixels = Noise(40 * 28 * 3), .BandRows = 8}, 3},
        {"bands of an odd count of rows", {.Width = 16, .Channels = 3, .Pixels = Noise(16 * 12 * 3), .BandRows = 5}, 1},
        {"a halving that would be odd", {.Width = 20, .Channels = 3, .Pixels = Noise(20 * 24 * 3), .BandRows = 8}, 3},
    };
    for (const auto& [name, picture, levelsInBands] : cases) {
        SCOPED_TRACE(name);
        const std::string png = picture.Png();
        const std::optional<std::vector<Bitmap>> levels = ReadPlainPngLevels(png, HalvesToTheEnd);
        ASSERT_TRUE(levels);
        ASSERT_EQ(levels->size(), levelsInBands);
        EXPECT_EQ(levels->front().Pixels, AsPixels(picture.Pixels, picture.Channels));
        // The reference may have more levels than the bands gave; only those that both have are
        // compared.
        const std::vector<Bitmap> halved = HalvedOneByOne(ReadPlainPng(png).value());
        for (size_t level = 0; level < levels->size(); ++level) {
            EXPECT_EQ(levels->at(level).Width, halved[level].Width);
            EXPECT_EQ(levels->at(level).Pixels, halved[level].Pixels) << "level " << level;
        }
    }
}

TEST(PlainPngTest, ADamagedBandIsRefused) {
    const File picture{.Width = 16, .Channels = 3, .Pixels = Noise(16 * 24 * 3), .BandRows = 8};
    const std::string png = picture.Png();
    // The second search starts just after the first match, and the 4 skips the type, so this is
    // where the second band's data begins.
    const size_t secondBand = png.find("IDAT", png.find("IDAT") + 1) + 4;
    std::string wrongSum = png;
    // The end chunk takes 12 bytes and the checksum of the last IDAT 4, so the 17th byte from the
    // end is the last of the compressed data.
    wrongSum[png.size() - 17] ^= 1;
    std::string wrongByte = png;
    wrongByte[secondBand + 20] ^= 0x10;
    const std::pair<const char*, std::string> cases[] = {
        {"with a wrong sum", wrongSum},
        {"with a band's byte changed", wrongByte},
    };
    for (const auto& [name, damaged] : cases) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(ReadPlainPngLevels(damaged, HalvesToTheEnd));
        EXPECT_THROW(Bitmap::FromPng(damaged), std::runtime_error);
    }
}

/// As a sprite packed before the packer premultiplied, which a player may still have in a downloaded bundle.
TEST(PlainPngTest, APictureNotYetPremultipliedIsPremultipliedOnce) {
    // The file lacks the mark, so the reader has to multiply: 200 * 100 / 255 is 78.4 and becomes
    // 78, and 50 * 100 / 255 is 19.6 and becomes 19, cut off and not rounded.
    const File picture{.Width = 3, .Pixels = {200, 100, 50, 100, 0, 0, 255, 128, 255, 255, 255, 255}};
    const std::vector<Pixel> premultiplied{{78, 39, 19, 100}, {0, 0, 128, 128}, {255, 255, 255, 255}};
    EXPECT_EQ(ReadPlainPng(picture.Png()).value().Pixels, premultiplied);
    EXPECT_EQ(Bitmap::FromPng(picture.Png()).Pixels, premultiplied);
}

TEST(PlainPngTest, AnyOtherFormIsLeftToTheGeneralDecoder) {
    const Bytes pixels = Noise(6 * 4 * 4);
    const std::pair<const char*, File> cases[] = {
        {"a row filtered by the one above", {.Width = 6, .Pixels = pixels, .Filters = {1, 2}}},
        {"a chunk that the plain form lacks", {.Width = 6, .Pixels = pixels, .ChunksBefore = {Chunk("tEXt", "a")}}},
        {"the mark after the pixels", {.Width = 6, .Pixels = pixels, .ChunksAfter = {kPremultiplied}}},
    };
    // The same pixels in the plain form and without the mark. The three cases must come out equal
    // to this, so a mark that follows the pixels is too late to prevent the multiplication.
    const std::vector<Pixel> premultipliedOnce = Bitmap::FromPng(File{.Width = 6, .Pixels = pixels}.Png()).Pixels;
    for (const auto& [name, picture] : cases) {
        SCOPED_TRACE(name);
        // Being refused here is no error: an empty result only means that the general decoder has
        // to take the file.
        EXPECT_FALSE(ReadPlainPng(picture.Png()));
        EXPECT_EQ(Bitmap::FromPng(picture.Png()).Pixels, premultipliedOnce);
    }
}

TEST(PlainPngTest, ADamagedPictureIsRefused) {
    const std::string png = File{.Width = 4, .Channels = 3, .Pixels = Noise(4 * 4 * 3)}.Png();
    const size_t pixelsAt = png.find("IDAT") + 4;
    std::string wrongSum = png;
    wrongSum[png.size() - 17] ^= 1;  // the last byte of the stream's own sum, before the chunk's and the end
    // The cut leaves 6 bytes of compressed data. In the last case, byte 23 is the lowest byte of
    // the height, after 8 of signature, 8 of length and type, 4 of width and 3 of height: it
    // claims 4 rows where the data has 3.
    const std::pair<const char*, std::string> cases[] = {
        {"cut short", png.substr(0, pixelsAt + 6)},
        {"with a wrong sum", wrongSum},
        {"with a row fewer than its header says",
         File{.Width = 4, .Channels = 3, .Pixels = Noise(4 * 3 * 3)}.Png().replace(23, 1, "\x04")},
    };
    for (const auto& [name, damaged] : cases) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(ReadPlainPng(damaged));
        // The general decoder must throw as well, and not return a picture that is partly filled.
        EXPECT_THROW(Bitmap::FromPng(damaged), std::runtime_error);
    }
}

}  // namespace
}  // namespace Engine
