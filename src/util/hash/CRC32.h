#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

/// The CRC-32 of IEEE 802.3, which guards cached bundles. Any thread may compute it.
namespace Core::CRC32 {

/// Of all that can still be read from `stream`. Throws if reading fails.
uint32_t GetCrc32(std::istream& stream);

/// As `GetCrc32`, in the form of `AsString`.
std::string GetCrc32String(std::istream& stream);

/// Eight upper-case hexadecimal digits.
std::string AsString(uint32_t crc32);

/// Reads the form of `AsString`; the empty text is 0. Throws `std::invalid_argument` for anything else.
uint32_t GetCrc32uInt(std::string_view text);

}  // namespace Core::CRC32
