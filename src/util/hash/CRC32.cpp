#include "util/hash/CRC32.h"

#include <array>
#include <istream>
#include <stdexcept>

#include <fmt/format.h>

#include "util/text/Parse.h"

namespace Core::CRC32 {
namespace {

constexpr uint32_t kReflectedPolynomial = 0xEDB88320;
constexpr size_t kBufferBytes = 8096;

constexpr auto kTable = [] {
    std::array<uint32_t, 256> table{};
    for (uint32_t byte = 0; byte < table.size(); ++byte) {
        uint32_t crc = byte;
        for (int bit = 0; bit < 8; ++bit) crc = crc & 1 ? (crc >> 1) ^ kReflectedPolynomial : crc >> 1;
        table[byte] = crc;
    }
    return table;
}();

}  // namespace

uint32_t GetCrc32(std::istream& stream) {
    std::array<char, kBufferBytes> buffer;
    uint32_t crc = ~0u;
    while (stream.read(buffer.data(), buffer.size()).gcount() > 0) {
        for (const char byte : std::string_view(buffer.data(), stream.gcount())) {
            crc = kTable[static_cast<uint8_t>(crc ^ byte)] ^ (crc >> 8);
        }
    }
    if (!stream.eof()) throw std::ios_base::failure("CRC-32: the stream could not be read to its end");
    return ~crc;
}

std::string GetCrc32String(std::istream& stream) {
    return AsString(GetCrc32(stream));
}

std::string AsString(uint32_t crc32) {
    return fmt::format("{:08X}", crc32);
}

uint32_t GetCrc32uInt(std::string_view text) {
    if (text.empty()) return 0;
    if (const auto crc = ParseHex<uint32_t>(text)) return *crc;
    throw std::invalid_argument(fmt::format("'{}' is not a CRC-32", text));
}

}  // namespace Core::CRC32
