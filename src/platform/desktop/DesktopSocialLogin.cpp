#include "platform/desktop/DesktopSocialLogin.h"

#include <boost/algorithm/string/case_conv.hpp>
#include <boost/algorithm/string/trim_all.hpp>

#include "engine/widgets/TextInput.h"
#include "platform/desktop/AnswerLater.h"
#include "platform/desktop/Sheet.h"

namespace Platform {

void DesktopSocialLogin::Init(Callback<void()> done) {
    AnswerLater(Bind(this, [this, done] {
        isInitialized_ = !FailsToInitialize;
        done();
    }));
}

void DesktopSocialLogin::LogInWithReadPermissions(std::vector<std::string> /*permissions*/,
                                                  Callback<void(const LoginResult&)> done) {
    if (!sheet_) sheet_ = Sheet::Open("SignInSheet");
    sheet_->OnClosed = Bind(this, [this, done](bool accepted) { done(FinishLogin(accepted)); });
}

LoginResult DesktopSocialLogin::FinishLogin(bool accepted) {
    const Ref<Sheet> sheet = std::exchange(sheet_, nullptr);
    if (!accepted) return {.Cancelled = true};
    if (!LoginError.empty()) return {.Error = LoginError};
    name_ = boost::trim_all_copy(sheet->Part<Engine::TextInput>("Name")->Value());
    return {};
}

std::string DesktopSocialLogin::UserId() const {
    return IsLoggedIn() ? "test:" + boost::to_lower_copy(name_) : "";
}

void DesktopSocialLogin::Get(std::string /*path*/, Callback<void(const GraphResult&)> done) {
    const size_t blank = name_.find(' ');
    GraphResult result{.Error = GraphError, .Fields = {{"first_name", name_.substr(0, blank)}}};
    if (blank != std::string::npos) result.Fields["last_name"] = name_.substr(blank + 1);
    AnswerLater(Unowned([done, result] { done(result); }));
}

}  // namespace Platform
