#pragma once

#include "platform/ISocialLogin.h"

namespace Engine {
class HttpExchange;
}

namespace Platform {

class Sheet;

/// Asks for a name and a password, which the game server's own sign-in checks: the first password that a name is
/// given stays its own. The same name is the same social account, on any device.
class DesktopSocialLogin final : public ISocialLogin, public Engine::Tracked {
public:
    bool IsInitialized() const override { return isInitialized_; }
    void Init(Callback<void()> done) override;

    void LogInWithReadPermissions(std::vector<std::string> permissions,
                                  Callback<void(const LoginResult&)> done) override;
    bool IsLoggedIn() const override { return !userId_.empty(); }
    std::string UserId() const override { return userId_; }
    std::string AccessToken() const override { return token_; }

    /// Whatever the path, it answers with the two parts of the name.
    void Get(std::string path, Callback<void(const GraphResult&)> done) override;

    /// Where the sign-in is checked: the game server's "social/sign-in".
    std::string SignInUrl;

    // How it can be made to go wrong.
    bool FailsToInitialize = false;
    std::string LoginError;
    std::string GraphError;

private:
    using Done = Callback<void(const LoginResult&)>;

    /// Shows the sheet again when `complaint` is not empty, with the name that was typed.
    void OpenSheet(Done done, const std::string& name, const std::string& complaint);
    void OnSheetClosed(const Done& done, bool accepted);
    void OnSignInAnswered(const Done& done, const std::string& name, const Engine::HttpExchange& exchange);

    bool isInitialized_ = false;
    std::string name_;
    std::string userId_;
    std::string token_;
    Ref<Sheet> sheet_;
};

}  // namespace Platform
