#include <algorithm>
#include <optional>
#include <set>
#include <sstream>
#include <tuple>

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <png.h>
#include <zlib.h>

#include "Steps.h"

namespace Pack {
namespace {

/// The values of every attribute whose name ends in `name`.
std::vector<std::string_view> AttributeValues(std::string_view xml, std::string_view name) {
    const std::string start = fmt::format("{}=", name);
    std::vector<std::string_view> values;
    for (size_t at = xml.find(start); at != xml.npos; at = xml.find(start, at + 1)) {
        const std::string_view rest = xml.substr(at + start.size());
        if (rest.starts_with('"') || rest.starts_with('\''))
            values.push_back(rest.substr(1, rest.find(rest[0], 1) - 1));
    }
    return values;
}

std::optional<std::vector<double>> RootNumbers(std::string_view svg, std::string_view name, size_t count) {
    const size_t start = svg.find("<svg");
    if (start == svg.npos) throw std::runtime_error("there is no <svg> element");
    const auto values = AttributeValues(svg.substr(start, svg.find('>', start) - start), name);
    if (values.empty()) return std::nullopt;

    std::string text(values.front());
    std::ranges::replace(text, ',', ' ');
    std::istringstream in(text);
    std::vector<double> numbers;
    for (double number = 0; in >> number;) numbers.push_back(number);
    if (!in.eof() || numbers.size() != count) throw std::runtime_error(fmt::format("{} needs {} numbers", name, count));
    return numbers;
}

nlohmann::ordered_json DescribeSprite(std::string_view svg) {
    const auto viewBox = RootNumbers(svg, "viewBox", 4);
    if (!viewBox) throw std::runtime_error("the <svg> element needs a viewBox: it is the sprite's size");
    const double width = viewBox->at(2);
    const double height = viewBox->at(3);

    nlohmann::ordered_json info{{"Size", {width, height}}};
    if (const auto pivot = RootNumbers(svg, "data-pivot", 2)) info["Pivot"] = *pivot;
    if (const auto slice = RootNumbers(svg, "data-slice", 4)) {
        if (std::ranges::min(*slice) < 0 || slice->at(0) + slice->at(2) > width ||
            slice->at(1) + slice->at(3) > height) {
            throw std::runtime_error("data-slice does not fit into the viewBox");
        }
        info["Slice"] = *slice;
    }
    return info;
}

/// Adds `file` and every file that it refers to. The renderer would leave a missing one out without a word.
void CollectReferences(const fs::path& file, std::set<fs::path>& files) {
    if (!files.insert(file).second || file.extension() != ".svg") return;
    const std::string svg = ReadFile(file);
    for (const std::string_view reference : AttributeValues(svg, "href")) {
        const std::string_view target = reference.substr(0, reference.find('#'));
        if (target.empty() || target.starts_with("data:")) continue;
        if (target.starts_with('/') || target.find("..") != target.npos) {
            throw std::runtime_error(fmt::format("'{}': the renderer reads only this folder and those below", target));
        }
        CollectReferences((file.parent_path() / target).lexically_normal(), files);
    }
}

/// libpng reports a fault through a function that must not return.
[[noreturn]] void FailPng(png_structp, png_const_charp message) {
    throw std::runtime_error(fmt::format("a rendered picture: {}", message));
}

/// Marks the colours of an RGBA picture as premultiplied by its alpha. The game reads this private chunk, which is
/// empty; a program that changes the pixels drops it, as its name's last capital letter tells it to.
constexpr png_byte kPremultipliedChunk[5] = "pmAL";

/// Gives the rows of each band of a picture packed in bands, in four bytes; private too, and dropped in the same way.
constexpr std::string_view kBandsChunk = "bnDS";

/// Each colour times the alpha over 255, rounded down: what the game's textures need, to the bit as it would make it.
void Premultiply(png_bytep row, png_uint_32 width) {
    constexpr unsigned kOpaque = 255;
    for (png_bytep pixel = row; pixel < row + 4 * width; pixel += 4) {
        for (int colour = 0; colour < 3; ++colour)
            pixel[colour] = static_cast<png_byte>(pixel[colour] * pixel[3] / kOpaque);
    }
}

/// The rows of each band that a picture of this size is compressed in, each of about `kBandPixels`, for as many
/// threads to decode; 0 for a picture too small to gain by it. A multiple of eight rows, so that each band's three
/// halvings are made from its own rows.
png_uint_32 BandRows(png_uint_32 width, png_uint_32 height) {
    constexpr uint64_t kBandPixels = 1 << 19;
    constexpr png_uint_32 kHalvedWhole = 8;
    const uint64_t bands = static_cast<uint64_t>(width) * height / kBandPixels;
    if (bands < 2) return 0;
    const auto rows = static_cast<png_uint_32>((height + bands - 1) / bands);
    const png_uint_32 aligned = (rows + kHalvedWhole - 1) / kHalvedWhole * kHalvedWhole;
    return aligned < height ? aligned : 0;
}

std::string BigEndian(png_uint_32 number) {
    return {static_cast<char>(number >> 24), static_cast<char>(number >> 16), static_cast<char>(number >> 8),
            static_cast<char>(number)};
}

void AppendChunk(std::string& png, std::string_view type, std::string_view body) {
    std::string typed = fmt::format("{}{}", type, body);
    const uLong sum = crc32_z(0, reinterpret_cast<const Bytef*>(typed.data()), typed.size());
    png += BigEndian(static_cast<png_uint_32>(body.size())) + typed + BigEndian(static_cast<png_uint_32>(sum));
}

/// The plain form in bands of `bandRows` rows, 8 bits a channel: the rows of each band are compressed in a chunk of
/// their own, each band but the last ending in a full flush, so that it can be inflated without those before it.
std::string Banded(png_bytepp rows, png_uint_32 width, png_uint_32 height, int colorType, png_uint_32 bandRows) {
    const size_t channels = colorType == PNG_COLOR_TYPE_RGB_ALPHA ? 4 : 3;
    std::string png("\x89PNG\r\n\x1a\n", 8);
    AppendChunk(png, "IHDR",
                BigEndian(width) + BigEndian(height) + '\x08' + static_cast<char>(colorType) + std::string(3, '\0'));
    if (channels == 4) AppendChunk(png, reinterpret_cast<const char*>(kPremultipliedChunk), "");
    AppendChunk(png, kBandsChunk, BigEndian(bandRows));

    // As the plain form's writer compresses: the default level, and the strategy for filtered rows.
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, MAX_WBITS, 8, Z_FILTERED) != Z_OK) {
        throw std::runtime_error("out of memory for a picture");
    }
    const std::unique_ptr<z_stream, decltype(&deflateEnd)> ending(&stream, deflateEnd);
    const size_t stride = 1 + channels * width;
    for (png_uint_32 begin = 0; begin < height; begin += bandRows) {
        const png_uint_32 end = std::min(height, begin + bandRows);
        std::string filtered;
        filtered.reserve(stride * (end - begin));
        for (png_uint_32 y = begin; y < end; ++y) {
            filtered += static_cast<char>(PNG_FILTER_VALUE_SUB);
            for (size_t x = 0; x < channels * width; ++x)
                filtered += static_cast<char>(rows[y][x] - (x < channels ? 0 : rows[y][x - channels]));
        }
        const int flush = end == height ? Z_FINISH : Z_FULL_FLUSH;
        std::string compressed(deflateBound(&stream, filtered.size()) + 64, '\0');
        stream.next_in = reinterpret_cast<Bytef*>(filtered.data());
        stream.avail_in = static_cast<uInt>(filtered.size());
        stream.next_out = reinterpret_cast<Bytef*>(compressed.data());
        stream.avail_out = static_cast<uInt>(compressed.size());
        const int result = deflate(&stream, flush);
        if (result != (flush == Z_FINISH ? Z_STREAM_END : Z_OK) || stream.avail_in != 0 || stream.avail_out == 0) {
            throw std::runtime_error("cannot compress a picture");
        }
        compressed.resize(compressed.size() - stream.avail_out);
        AppendChunk(png, "IDAT", compressed);
    }
    AppendChunk(png, "IEND", "");
    return png;
}

/// The same picture in the plain form that the game decodes fastest: every row filtered by its left neighbour, the
/// pixels in one chunk, or a large picture's in bands, and an RGBA picture premultiplied. The renderer's mix of
/// filters, mostly by the neighbours above, takes a third longer to decode, and its files are no smaller.
std::string Plain(const std::string& png) {
    struct Reader {
        const std::string& Bytes;
        size_t At = 0;
    } reader{png};
    struct Structs {
        png_structp Read = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, FailPng, nullptr);
        png_infop ReadInfo = Read ? png_create_info_struct(Read) : nullptr;
        png_structp Write = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, FailPng, nullptr);
        png_infop WriteInfo = Write ? png_create_info_struct(Write) : nullptr;

        ~Structs() {
            png_destroy_read_struct(&Read, &ReadInfo, nullptr);
            png_destroy_write_struct(&Write, &WriteInfo);
        }
    } structs;
    const auto [read, readInfo, write, writeInfo] =
        std::tie(structs.Read, structs.ReadInfo, structs.Write, structs.WriteInfo);
    if (!read || !readInfo || !write || !writeInfo) throw std::runtime_error("out of memory for a picture");

    png_set_read_fn(read, &reader, [](png_structp self, png_bytep bytes, size_t count) {
        auto& from = *static_cast<Reader*>(png_get_io_ptr(self));
        if (count > from.Bytes.size() - from.At) png_error(self, "the file ends early");
        std::copy_n(from.Bytes.data() + from.At, count, reinterpret_cast<char*>(bytes));
        from.At += count;
    });
    png_read_png(read, readInfo, PNG_TRANSFORM_IDENTITY, nullptr);
    png_uint_32 width = 0, height = 0;
    int depth = 0, colorType = 0;
    png_get_IHDR(read, readInfo, &width, &height, &depth, &colorType, nullptr, nullptr, nullptr);
    if (colorType & PNG_COLOR_MASK_PALETTE) return png;  // the renderer writes none; one would need its palette
    png_bytepp rows = png_get_rows(read, readInfo);
    const bool premultiplies = depth == 8 && colorType == PNG_COLOR_TYPE_RGB_ALPHA;
    if (premultiplies) {
        for (png_uint_32 row = 0; row < height; ++row) Premultiply(rows[row], width);
    }

    const bool isBandable = depth == 8 && (colorType == PNG_COLOR_TYPE_RGB || colorType == PNG_COLOR_TYPE_RGB_ALPHA);
    if (const png_uint_32 bandRows = BandRows(width, height); isBandable && bandRows > 0)
        return Banded(rows, width, height, colorType, bandRows);

    std::string plain;
    png_set_write_fn(
        write, &plain,
        [](png_structp self, png_bytep bytes, size_t count) {
            static_cast<std::string*>(png_get_io_ptr(self))->append(reinterpret_cast<const char*>(bytes), count);
        },
        [](png_structp) {});
    png_set_IHDR(write, writeInfo, width, height, depth, colorType, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_set_filter(write, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
    // Room for all the compressed pixels, so that they go into one chunk.
    const size_t rowBytes = png_get_rowbytes(read, readInfo) + 1;
    png_set_compression_buffer_size(write, std::min<size_t>(rowBytes * height + rowBytes + 1024, PNG_UINT_31_MAX));
    png_write_info(write, writeInfo);
    if (premultiplies) png_write_chunk(write, kPremultipliedChunk, nullptr, 0);
    png_write_image(write, rows);
    png_write_end(write, nullptr);
    return plain;
}

std::string EscapeForDepfile(const fs::path& path) {
    std::string escaped;
    for (const char letter : path.string()) {
        if (letter == ' ' || letter == '#') escaped += '\\';
        escaped += letter;
    }
    return escaped;
}

}  // namespace

void RenderSprite(const fs::path& source, const fs::path& output, const fs::path& depfile,
                  std::string_view rendererVersion) {
    const std::string svg = ReadFile(source);
    const std::string info = DescribeSprite(svg).dump();
    std::set<fs::path> files;
    CollectReferences(source, files);

    std::string recipe = fmt::format("{} {}", rendererVersion, Sha256(svg));
    std::string dependencies = EscapeForDepfile(output) + ":";
    for (const fs::path& file : files) {
        recipe += Sha256(ReadFile(file));
        dependencies += " " + EscapeForDepfile(file);
    }
    RenderCached("plain, banded " + recipe, {"rsvg-convert", "--output", output, source}, output, Plain);
    WriteFile(output.string() + ".json", info);
    WriteFile(depfile, dependencies + "\n");
}

void RenderSound(const fs::path& source, const fs::path& output, const fs::path& renderer,
                 const std::vector<fs::path>& inputs) {
    // The renderer may treat a sound by its name or its folder's.
    std::string recipe = source.parent_path().filename() / source.filename();
    recipe += Sha256(ReadFile(source)) + Sha256(ReadFile(renderer));
    for (const fs::path& input : inputs) recipe += Sha256(ReadFile(input));
    RenderCached(recipe, {renderer, source, output}, output);
}

}  // namespace Pack
