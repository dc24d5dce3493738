#pragma once

#include <string>

namespace LocalServer {

/// The body of an API request: a form whose "data" is Base64 text and whose "pg" is the MD5 of that text and the salt.
class SignedForm {
public:
    explicit SignedForm(const std::string& body);

    /// Not covered by the signature.
    const std::string& UserId() const { return userId_; }

    bool IsSignedWith(const std::string& salt) const;

    /// The decoded data. Throws `BadData` unless it was standard, padded Base64.
    std::string Data() const;

private:
    std::string userId_;
    std::string base64_;
    std::string signature_;
};

}  // namespace LocalServer
