#include "localserver/SocialSignIn.h"

#include <array>

#include <boost/algorithm/string/case_conv.hpp>
#include <boost/algorithm/string/trim_all.hpp>
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include "localserver/Exchange.h"
#include "localserver/Store.h"

namespace LocalServer {
namespace {

constexpr size_t kSecretBytes = 32;
constexpr size_t kSaltBytes = 16;
constexpr size_t kHashBytes = 32;
constexpr int kHashRounds = 20'000;
constexpr size_t kMaxNameBytes = 64;
constexpr size_t kMaxPasswordBytes = 128;
constexpr char kSocialIdPrefix[] = "test:";

std::string Hex(const unsigned char* bytes, size_t count) {
    return fmt::format("{:02x}", fmt::join(bytes, bytes + count, ""));
}

std::string RandomHex(size_t count) {
    std::array<unsigned char, kSecretBytes> bytes{};
    if (count > bytes.size() || RAND_bytes(bytes.data(), static_cast<int>(count)) != 1) {
        throw std::runtime_error("no random numbers are available");
    }
    return Hex(bytes.data(), count);
}

/// Slow on purpose, so that a stolen database does not give up its passwords quickly.
std::string PasswordHash(const std::string& password, const std::string& salt) {
    std::array<unsigned char, kHashBytes> hash{};
    if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                          reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()),
                          kHashRounds, EVP_sha256(), static_cast<int>(hash.size()), hash.data()) != 1) {
        throw std::runtime_error("PBKDF2 is not available");
    }
    return Hex(hash.data(), hash.size());
}

/// Takes as long for a near miss as for a far one.
bool SameText(const std::string& a, const std::string& b) {
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

RecordId SecretRecord() {
    return {.User = "", .Kind = Kind::Secret, .Key = ""};
}

RecordId CredentialRecord(const std::string& socialId) {
    return {.User = "", .Kind = Kind::Credential, .Key = socialId};
}

}  // namespace

SocialSignIn::SocialSignIn(Store& store) : store_(store) {
    store_.Transact([&] {
        if (!store_.Find(SecretRecord())) store_.Merge(SecretRecord(), {{"Secret", RandomHex(kSecretBytes)}});
        secret_ = store_.Find(SecretRecord())->at("Secret");
    });
}

Json SocialSignIn::SignIn(const std::string& body) {
    const Json request = ParseJson(body, "the sign-in");
    const Field form(request, "the sign-in");
    const std::string name = boost::trim_all_copy(form["Name"].Text());
    const std::string& password = form["Password"].Name();
    form["Name"].Require(!name.empty() && name.size() <= kMaxNameBytes, "must be a name of 1 to 64 bytes");
    form["Password"].Require(password.size() <= kMaxPasswordBytes, "must be at most 128 bytes");

    const std::string socialId = kSocialIdPrefix + boost::to_lower_copy(name);
    store_.Transact([&] {
        if (const std::optional<Json> stored = store_.Find(CredentialRecord(socialId))) {
            const std::string hash = PasswordHash(password, stored->at("Salt"));
            if (!SameText(hash, stored->at("Hash"))) throw Refusal(Status::kForbidden, "the password is wrong");
            return;
        }
        const std::string salt = RandomHex(kSaltBytes);
        store_.Merge(CredentialRecord(socialId), {{"Salt", salt}, {"Hash", PasswordHash(password, salt)}});
    });
    return {{"SocId", socialId}, {"Token", TokenFor(socialId)}};
}

void SocialSignIn::RequireProof(const Field& data) const {
    const std::string& socialId = data["SocId"].Name();
    const std::optional<Field> token = data.Find("Token");
    if (!token || !token->Value().is_string() || !SameText(token->Text(), TokenFor(socialId))) {
        throw Refusal(Status::kForbidden, "the social sign-in is not proven");
    }
}

std::string SocialSignIn::TokenFor(const std::string& socialId) const {
    std::array<unsigned char, EVP_MAX_MD_SIZE> mac{};
    unsigned int size = 0;
    if (!HMAC(EVP_sha256(), secret_.data(), static_cast<int>(secret_.size()),
              reinterpret_cast<const unsigned char*>(socialId.data()), socialId.size(), mac.data(), &size)) {
        throw std::runtime_error("HMAC is not available");
    }
    return Hex(mac.data(), size);
}

}  // namespace LocalServer
