/*
 * Converts between UTF-8 bytes and code points. TakeFirst consumes what it reads from the caller's
 * view, so calling it until the view is empty walks a text.
 */
#include "engine/text/Utf8.h"

#include <bit>

namespace Engine::Utf8 {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kLastCharacter = 0x10FFFF;

unsigned char TakeByte(std::string_view& text) {
    const auto byte = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    return byte;
}

}  // namespace

char32_t TakeFirst(std::string_view& text) {
    const unsigned char lead = TakeByte(text);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacement;

    char32_t letter = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that breaks the sequence is left in the text, to be read as the start of the
        // next character.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
        letter = letter << 6 | (TakeByte(text) & 0x3F);
    }
    return letter <= kLastCharacter ? letter : kReplacement;
}

std::string Encode(std::u32string_view letters) {
    std::string text;
    for (const char32_t letter : letters) {
        const int trailing = (letter >= 0x80) + (letter >= 0x800) + (letter >= 0x10000);
        // For U+20AC two bytes trail: 0xFF80 >> 2 ends in 0xE0, and the cast keeps just that low
        // byte, giving E2 82 AC.
        const unsigned mark = trailing == 0 ? 0 : 0xFF80 >> trailing;
        text += static_cast<char>(mark | letter >> 6 * trailing);
        for (int i = trailing - 1; i >= 0; --i) text += static_cast<char>(0x80 | (letter >> 6 * i & 0x3F));
    }
    return text;
}

}  // namespace Engine::Utf8
