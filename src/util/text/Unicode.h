#pragma once

#include <string>
#include <string_view>

namespace Core {

/// The game's texts are UTF-8; this converts one that is not. A lone surrogate becomes U+FFFD.
std::string Utf16ToUtf8(std::u16string_view text);

/// The start of `text`, never cut inside a character.
std::string_view FirstCharacters(std::string_view text, int count);

/// One byte for each UTF-16 unit: its low eight bits.
namespace EncodingASCII {

std::string GetBytes(std::u16string_view text);
std::u16string GetChars(std::string_view bytes);

}  // namespace EncodingASCII
}  // namespace Core
