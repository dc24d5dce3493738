#include "util/text/Base64.h"

#include <stdexcept>

#include <openssl/evp.h>

#include "util/text/Parse.h"

namespace Core::Base64 {
namespace {

/// Runs one of OpenSSL's block coders; the result is negative when it refuses the input.
int Convert(auto coder, std::string_view input, std::string& output) {
    return coder(reinterpret_cast<unsigned char*>(output.data()), reinterpret_cast<const unsigned char*>(input.data()),
                 static_cast<int>(input.size()));
}

}  // namespace

std::string Encode(std::string_view bytes) {
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    Convert(EVP_EncodeBlock, bytes, text);
    return text;
}

std::string Decode(std::string_view text) {
    text = Trim(text);
    if (text.empty()) return {};

    // OpenSSL reads "=" as six zero bits wherever it stands, and counts them in the result.
    const size_t padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    const bool wellFormed = text.size() % 4 == 0 && text.find('=') >= text.size() - padding;

    std::string bytes(text.size() / 4 * 3, '\0');
    if (!wellFormed || Convert(EVP_DecodeBlock, text, bytes) != std::ssize(bytes)) {
        throw std::invalid_argument("The text is not Base64");
    }
    bytes.resize(bytes.size() - padding);
    return bytes;
}

}  // namespace Core::Base64
