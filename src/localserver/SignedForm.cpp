#include "localserver/SignedForm.h"

#include <array>

#include <fmt/format.h>
#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/md5.h>

#include "localserver/Field.h"

namespace LocalServer {
namespace {

constexpr std::string_view kBase64Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string Md5Hex(const std::string& text) {
    std::array<unsigned char, MD5_DIGEST_LENGTH> digest{};
    if (EVP_Digest(text.data(), text.size(), digest.data(), nullptr, EVP_md5(), nullptr) != 1) {
        throw std::runtime_error("MD5 is not available");
    }
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace

SignedForm::SignedForm(const std::string& body) {
    httplib::Request form;
    httplib::detail::parse_query_text(body, form.params);
    userId_ = form.get_param_value("userId");
    base64_ = form.get_param_value("data");
    signature_ = form.get_param_value("pg");
}

bool SignedForm::IsSignedWith(const std::string& salt) const {
    return signature_ == Md5Hex(base64_ + salt);
}

std::string SignedForm::Data() const {
    // OpenSSL lets blanks and misplaced padding through, and counts the padding as data.
    const size_t digits = std::min(base64_.find_first_not_of(kBase64Digits), base64_.size());
    const std::string padding = base64_.substr(digits);
    if (base64_.size() % 4 != 0 || !std::string_view("==").starts_with(padding)) throw BadData("data is not Base64");

    std::string data(base64_.size() / 4 * 3, '\0');
    EVP_DecodeBlock(reinterpret_cast<unsigned char*>(data.data()),
                    reinterpret_cast<const unsigned char*>(base64_.data()), static_cast<int>(base64_.size()));
    data.resize(data.size() - padding.size());
    return data;
}

}  // namespace LocalServer
