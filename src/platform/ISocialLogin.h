#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/Callback.h"

namespace Platform {

struct LoginResult {
    std::string Error;  ///< Empty unless it failed.
    bool Cancelled = false;
};

struct GraphResult {
    std::string Error;  ///< Empty unless it failed.
    std::map<std::string, std::string> Fields;
};

/// The social network's sign-in. Every callback comes later, never from inside the call.
class ISocialLogin {
public:
    virtual ~ISocialLogin() = default;

    virtual bool IsInitialized() const = 0;
    /// `done` runs whether or not it worked.
    virtual void Init(Callback<void()> done) = 0;

    virtual void LogInWithReadPermissions(std::vector<std::string> permissions,
                                          Callback<void(const LoginResult&)> done) = 0;
    virtual bool IsLoggedIn() const = 0;
    /// The user of the current access token.
    virtual std::string UserId() const = 0;
    /// The current access token: the game server takes it as the proof that the player is `UserId`.
    virtual std::string AccessToken() const = 0;

    /// Reads from the network's graph, such as "/me?fields=first_name".
    virtual void Get(std::string path, Callback<void(const GraphResult&)> done) = 0;
};

}  // namespace Platform
