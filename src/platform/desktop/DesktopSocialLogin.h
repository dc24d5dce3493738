#pragma once

#include "platform/ISocialLogin.h"

namespace Platform {

class Sheet;

/// Asks for a name and nothing else. The same name is the same social account, on any device.
class DesktopSocialLogin final : public ISocialLogin, public Engine::Tracked {
public:
    bool IsInitialized() const override { return isInitialized_; }
    void Init(Callback<void()> done) override;

    void LogInWithReadPermissions(std::vector<std::string> permissions,
                                  Callback<void(const LoginResult&)> done) override;
    bool IsLoggedIn() const override { return !name_.empty(); }
    std::string UserId() const override;

    /// Whatever the path, it answers with the two parts of the name.
    void Get(std::string path, Callback<void(const GraphResult&)> done) override;

    // How it can be made to go wrong.
    bool FailsToInitialize = false;
    std::string LoginError;
    std::string GraphError;

private:
    LoginResult FinishLogin(bool accepted);

    bool isInitialized_ = false;
    std::string name_;
    Ref<Sheet> sheet_;
};

}  // namespace Platform
