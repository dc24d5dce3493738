#include "util/text/Unicode.h"

#include <algorithm>

namespace Core {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

constexpr bool IsHighSurrogate(char32_t unit) {
    return unit >= 0xD800 && unit < 0xDC00;
}

constexpr bool IsLowSurrogate(char32_t unit) {
    return unit >= 0xDC00 && unit < 0xE000;
}

void AppendUtf8(std::string& text, char32_t point) {
    constexpr unsigned kLeadBits[] = {0x00, 0xC0, 0xE0, 0xF0};
    int following = (point >= 0x80) + (point >= 0x800) + (point >= 0x10000);
    text += static_cast<char>(kLeadBits[following] | point >> 6 * following);
    while (following-- > 0) text += static_cast<char>(0x80 | (point >> 6 * following & 0x3F));
}

}  // namespace

std::string Utf16ToUtf8(std::u16string_view text) {
    std::string converted;
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t point = text[i];
        if (IsHighSurrogate(point) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
            point = 0x10000 + ((point & 0x3FF) << 10 | (text[++i] & 0x3FF));
        } else if (IsHighSurrogate(point) || IsLowSurrogate(point)) {
            point = kReplacement;
        }
        AppendUtf8(converted, point);
    }
    return converted;
}

std::string EncodingASCII::GetBytes(std::u16string_view text) {
    return {text.begin(), text.end()};
}

std::u16string EncodingASCII::GetChars(std::string_view bytes) {
    std::u16string text(bytes.size(), u'\0');
    std::ranges::transform(bytes, text.begin(), [](unsigned char byte) { return byte; });
    return text;
}

}  // namespace Core
