#pragma once

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "localserver/Server.h"

namespace Testing {

/// The content that was built along with the running program.
std::filesystem::path BuiltContentDir();

struct Reply {
    int Status = 0;  // 0 when no complete answer came
    std::string Body;
    std::string ContentLength;
    std::string ContentRange;

    nlohmann::ordered_json Json() const { return nlohmann::ordered_json::parse(Body); }
};

/// Talks to a server on loopback as the game does, but waits for each answer. Paths have no leading slash.
struct ApiClient {
    int Port = 0;
    std::string UserId;
    std::string Salt = LocalServer::kDefaultSalt;

    /// Makes an account and becomes its user. Returns the login answer.
    nlohmann::ordered_json Register();

    Reply Post(const std::string& path, const nlohmann::ordered_json& data) const {
        return PostText(path, data.dump());
    }
    Reply PostText(const std::string& path, const std::string& data) const;
    /// Signs the text as it stands, Base64 or not.
    Reply PostBase64(const std::string& path, const std::string& base64) const;
    Reply PostBody(const std::string& path, const std::string& body) const;

    /// A `Post` that has to succeed.
    nlohmann::ordered_json Ask(const std::string& path, const nlohmann::ordered_json& data = "") const;

    /// The body holds what arrived, also of an answer that was cut.
    Reply Get(const std::string& path, const std::string& range = {}) const;
};

}  // namespace Testing
