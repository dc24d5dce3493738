#pragma once

#include <memory>
#include <string>
#include <string_view>

struct evp_md_ctx_st;

namespace Core {

/// Gives MD5 digests, which sign the requests. Keep one and reuse it; it is not thread-safe.
class Md5Hasher {
public:
    Md5Hasher();

    /// 32 lower-case hexadecimal digits.
    std::string GetMd5Hash(std::string_view source);

private:
    std::unique_ptr<evp_md_ctx_st, void (*)(evp_md_ctx_st*)> context_;
};

namespace EncryptionUtils {

/// A single digest, for a caller that keeps no hasher.
inline std::string ComputeMD5Hash(std::string_view text) {
    return Md5Hasher().GetMd5Hash(text);
}

}  // namespace EncryptionUtils
}  // namespace Core
