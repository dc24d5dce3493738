#pragma once

#include <string>

#include "localserver/Field.h"

namespace LocalServer {

class Store;

/// The social network's sign-in, as this server offers it in place of a phone's: a name and a password give a social
/// id and a token that proves it. The token is signed with a secret that never leaves the server, so a social id
/// alone, which other players may well know, opens no account.
class SocialSignIn {
public:
    /// Makes the secret on the first start, and keeps it with the accounts so that tokens outlive a restart.
    explicit SocialSignIn(Store& store);

    /// "social/sign-in" with {"Name", "Password"}: answers {"SocId", "Token"}. The first password that a name is
    /// given stays its own; another is refused. Throws `Refusal` or `BadData`, and has then stored nothing.
    Json SignIn(const std::string& body);

    /// Throws `Refusal` unless the data's "Token" was signed here for its "SocId". Needs no transaction.
    void RequireProof(const Field& data) const;

private:
    std::string TokenFor(const std::string& socialId) const;

    Store& store_;
    std::string secret_;
};

}  // namespace LocalServer
