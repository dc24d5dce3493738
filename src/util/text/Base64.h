#pragma once

#include <string>
#include <string_view>

/// The standard alphabet, padded, on one line.
namespace Core::Base64 {

std::string Encode(std::string_view bytes);

/// Throws `std::invalid_argument` when `text` is not Base64.
std::string Decode(std::string_view text);

}  // namespace Core::Base64
