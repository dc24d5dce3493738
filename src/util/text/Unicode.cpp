/*
 * Converts between UTF-16 units and bytes, and cuts UTF-8 at character borders. Real encoding work
 * goes through Engine::Utf8, while EncodingASCII copies unit by unit.
 */
#include "util/text/Unicode.h"

#include <algorithm>

#include "engine/text/Utf8.h"

namespace Core {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

constexpr bool IsHighSurrogate(char32_t unit) {
    return unit >= 0xD800 && unit < 0xDC00;
}

constexpr bool IsLowSurrogate(char32_t unit) {
    return unit >= 0xDC00 && unit < 0xE000;
}

}  // namespace

std::string Utf16ToUtf8(std::u16string_view text) {
    std::u32string points;
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t point = text[i];
        if (IsHighSurrogate(point) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
            // Each half carries ten bits: D83D and DE00 give 0x3D and 0x200, together 0xF600,
            // hence U+1F600. The increment consumes the second half.
            point = 0x10000 + ((point & 0x3FF) << 10 | (text[++i] & 0x3FF));
        } else if (IsHighSurrogate(point) || IsLowSurrogate(point)) {
            point = kReplacement;
        }
        points += point;
    }
    return Engine::Utf8::Encode(points);
}

std::string_view FirstCharacters(std::string_view text, int count) {
    std::string_view rest = text;
    for (; count > 0 && !rest.empty(); --count) Engine::Utf8::TakeFirst(rest);
    // The part that was not taken fixes the length; a count of zero or less gives an empty view.
    return text.substr(0, text.size() - rest.size());
}

std::string EncodingASCII::GetBytes(std::u16string_view text) {
    return {text.begin(), text.end()};
}

std::u16string EncodingASCII::GetChars(std::string_view bytes) {
    std::u16string text(bytes.size(), u'\0');
    // Taking the byte as unsigned keeps 0xE9 at U+00E9 instead of extending its sign.
    std::ranges::transform(bytes, text.begin(), [](unsigned char byte) { return byte; });
    return text;
}

}  // namespace Core
