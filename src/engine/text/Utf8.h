#pragma once

#include <string>
#include <string_view>

namespace Engine::Utf8 {

/// Takes the first character off a text that is not empty. A malformed byte reads as U+FFFD.
char32_t TakeFirst(std::string_view& text);

std::string Encode(std::u32string_view letters);

}  // namespace Engine::Utf8
