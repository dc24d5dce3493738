/*
 * Turns a requested path and range header into a response with bytes read from disk. The path must
 * match a fixed pattern and name a regular file before its size or content is read. Without a
 * usable range the whole file is sent, a start inside the file gives the tail, and a later start
 * is refused.
 */
#include "localserver/BundleFiles.h"

#include <fstream>
#include <regex>

#include <fmt/format.h>

namespace LocalServer {
namespace {

constexpr char kBundleType[] = "application/octet-stream";
constexpr char kManifestType[] = "application/json";
constexpr std::string_view kManifestExtension = ".assetManifest";

/// No segment can be "." or "..", so a path that matches stays below the root.
bool IsBundlePath(std::string_view path) {
    static const std::regex kPattern(R"(android/\d[\d.]*/[\w-]+/[\w-]+\.(pack|assetManifest))");
    return std::regex_match(path.begin(), path.end(), kPattern);
}

/// HTTP lets a server ignore a range, which is what happens to every form but the game's.
std::optional<size_t> RangeStart(const std::string& range) {
    // With at most 18 digits std::stoull cannot overflow below; a longer number does not match, so
    // the whole file is sent.
    static const std::regex kPattern(R"(bytes=(\d{1,18})-)");
    std::smatch match;
    if (!std::regex_match(range, match, kPattern)) return std::nullopt;
    return std::stoull(match[1]);
}

std::string ReadBytes(const std::filesystem::path& path, size_t start, size_t count) {
    std::ifstream file(path, std::ios::binary);
    std::string bytes(count, '\0');
    // A file that has become shorter than `count` fails here, so the zero padding is not sent as
    // content.
    if (!file.seekg(static_cast<std::streamoff>(start)).read(bytes.data(), static_cast<std::streamsize>(count))) {
        throw std::runtime_error("the bundle cannot be read");
    }
    return bytes;
}

}  // namespace

Response ServeBundle(const std::filesystem::path& root, std::string_view path, const std::string& range) {
    const std::filesystem::path file = root / path;
    std::error_code error;
    if (!IsBundlePath(path) || !is_regular_file(file, error)) throw Refusal(Status::kNotFound, "no such bundle");

    const size_t size = file_size(file);
    const char* const type = path.ends_with(kManifestExtension) ? kManifestType : kBundleType;
    const std::optional<size_t> start = RangeStart(range);
    if (!start) return {Status::kOk, ReadBytes(file, 0, size), type};
    // A start equal to the size is refused too, which leaves at least one byte for the partial
    // answer.
    if (*start >= size) {
        return {.Status = Status::kRangeNotSatisfiable,
                .Body = "the range starts past the end\n",
                .ContentRange = fmt::format("bytes */{}", size)};
    }
    // The last position is inclusive: for 100 bytes and a start of 40, 60 bytes leave as "bytes
    // 40-99/100".
    return {Status::kPartialContent, ReadBytes(file, *start, size - *start), type,
            fmt::format("bytes {}-{}/{}", *start, size - 1, size)};
}

}  // namespace LocalServer
