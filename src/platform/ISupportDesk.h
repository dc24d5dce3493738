#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace Platform {

/// The support desk. Any operation may throw.
class ISupportDesk {
public:
    using Values = std::map<std::string, std::variant<int64_t, std::string>>;

    struct User {
        std::string Identifier;
        std::optional<std::string> Name;
        std::optional<std::string> Email;
    };

    virtual ~ISupportDesk() = default;

    /// Whether this device has one at all.
    virtual bool IsAvailable() const = 0;
    virtual void Install(const std::string& apiKey, const std::string& domain, const std::string& appId,
                         const Values& configuration) = 0;

    virtual void Login(User user) = 0;
    /// Replaces what is attached to the conversation.
    virtual void UpdateMetaData(Values metaData) = 0;
    virtual void ShowConversation() = 0;
};

}  // namespace Platform
