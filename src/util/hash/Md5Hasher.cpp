#include "util/hash/Md5Hasher.h"

#include <array>
#include <stdexcept>

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/md5.h>

namespace Core {

Md5Hasher::Md5Hasher() : context_(EVP_MD_CTX_new(), EVP_MD_CTX_free) {
    if (!context_) throw std::bad_alloc();
}

std::string Md5Hasher::GetMd5Hash(std::string_view source) {
    std::array<unsigned char, MD5_DIGEST_LENGTH> digest;
    const bool hashed = EVP_DigestInit_ex(context_.get(), EVP_md5(), nullptr) &&
                        EVP_DigestUpdate(context_.get(), source.data(), source.size()) &&
                        EVP_DigestFinal_ex(context_.get(), digest.data(), nullptr);
    if (!hashed) throw std::runtime_error("This system's OpenSSL does not offer MD5");
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace Core
