#include <algorithm>
#include <optional>
#include <set>
#include <sstream>
#include <tuple>

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <png.h>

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

/// Each colour times the alpha over 255, rounded down: what the game's textures need, to the bit as it would make it.
void Premultiply(png_bytep row, png_uint_32 width) {
    constexpr unsigned kOpaque = 255;
    for (png_bytep pixel = row; pixel < row + 4 * width; pixel += 4) {
        for (int colour = 0; colour < 3; ++colour)
            pixel[colour] = static_cast<png_byte>(pixel[colour] * pixel[3] / kOpaque);
    }
}

/// The same picture in the plain form that the game decodes fastest: every row filtered by its left neighbour, the
/// pixels in one chunk, and an RGBA picture premultiplied. The renderer's mix of filters, mostly by the neighbours
/// above, takes a third longer to decode, and its files are no smaller.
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
    RenderCached("plain " + recipe, {"rsvg-convert", "--output", output, source}, output, Plain);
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
