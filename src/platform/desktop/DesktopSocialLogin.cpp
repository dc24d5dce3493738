/*
 * Signs the player in through a sheet and a request to the game server. `done` is carried from the
 * sheet to the server's answer; a blank field or a refused password opens the sheet again instead
 * of ending the attempt. The name, user id and token change together, on success only, so a failed
 * or cancelled attempt leaves the earlier sign-in as it was.
 */
#include "platform/desktop/DesktopSocialLogin.h"

#include <boost/algorithm/string/trim_all.hpp>
#include <nlohmann/json.hpp>

#include "engine/base/Service.h"
#include "engine/device/Http.h"
#include "engine/widgets/TextInput.h"
#include "platform/desktop/AnswerLater.h"
#include "platform/desktop/Sheet.h"

namespace Platform {
namespace {

constexpr int kForbidden = 403;
constexpr double kSignInTimeoutSeconds = 20;

}  // namespace

void DesktopSocialLogin::Init(Callback<void()> done) {
    AnswerLater(Bind(this, [this, done] {
        // Set before `done` runs, so that the callback can ask `IsInitialized` how it went.
        isInitialized_ = !FailsToInitialize;
        done();
    }));
}

void DesktopSocialLogin::LogInWithReadPermissions(std::vector<std::string> /*permissions*/, Done done) {
    OpenSheet(std::move(done), name_, {});
}

void DesktopSocialLogin::OpenSheet(Done done, const std::string& name, const std::string& complaint) {
    if (!sheet_) sheet_ = Sheet::Open("SignInSheet");
    if (!name.empty()) sheet_->Part<Engine::TextInput>("Name")->SetValue(name);
    if (!complaint.empty()) sheet_->SetText("Hint", complaint);
    sheet_->OnClosed = Bind(this, [this, done](bool accepted) { OnSheetClosed(done, accepted); });
}

void DesktopSocialLogin::OnSheetClosed(const Done& done, bool accepted) {
    // Cleared first, so that `OpenSheet` below opens a new sheet rather than reuse the closed one.
    // The local reference is still needed to read the fields.
    const Ref<Sheet> sheet = std::exchange(sheet_, nullptr);
    if (!accepted) return done({.Cancelled = true});
    if (!LoginError.empty()) return done({.Error = LoginError});

    // Also shrinks inner runs of blanks to one: "  Ann   Lee " becomes "Ann Lee". The password is
    // taken exactly as typed.
    const std::string name = boost::trim_all_copy(sheet->Part<Engine::TextInput>("Name")->Value());
    const std::string password = sheet->Part<Engine::TextInput>("Password")->Value();
    if (name.empty()) return OpenSheet(done, name, "Type the name of your account.");
    if (password.empty()) return OpenSheet(done, name, "Type its password: a new name keeps the first one.");

    Engine::Service<Engine::Http>().Send({
        .Url = SignInUrl,
        .Body = nlohmann::json{{"Name", name}, {"Password", password}}.dump(),
        .Headers = {{"Content-Type", "application/json"}},
        .Timeout = kSignInTimeoutSeconds,
        .OnFinished =
            Bind(this, [this, done, name](Engine::HttpExchange& exchange) { OnSignInAnswered(done, name, exchange); }),
    });
}

void DesktopSocialLogin::OnSignInAnswered(const Done& done, const std::string& name,
                                          const Engine::HttpExchange& exchange) {
    const auto& response = exchange.Response();
    // The state is tested first, because the response is only read for a finished exchange.
    if (exchange.State() == Engine::HttpState::Finished && response->StatusCode == kForbidden) {
        return OpenSheet(done, name, "That name has another password.");
    }
    // Parsing without exceptions turns a malformed body into a discarded value, which fails the
    // object test below just as null does.
    const auto answer = exchange.State() == Engine::HttpState::Finished && response->IsSuccess()
                            ? nlohmann::json::parse(response->Body, nullptr, false)
                            : nlohmann::json();
    // `value` throws on anything but an object, so that test must come first. A missing member
    // falls back to null, which is no string.
    if (!answer.is_object() || !answer.value("SocId", nlohmann::json()).is_string() ||
        !answer.value("Token", nlohmann::json()).is_string()) {
        return done({.Error = "the sign-in could not be checked: " + exchange.Url()});
    }
    name_ = name;
    userId_ = answer.at("SocId");
    token_ = answer.at("Token");
    done({});
}

void DesktopSocialLogin::Get(std::string /*path*/, Callback<void(const GraphResult&)> done) {
    // Splits at the first blank: "Ann Lee Smith" gives "Ann" and "Lee Smith". A single word is the
    // first name whole, and no last name is set.
    const size_t blank = name_.find(' ');
    GraphResult result{.Error = GraphError, .Fields = {{"first_name", name_.substr(0, blank)}}};
    if (blank != std::string::npos) result.Fields["last_name"] = name_.substr(blank + 1);
    // The callback holds copies and doesn't touch this object, so it needs no owner.
    AnswerLater(Unowned([done, result] { done(result); }));
}

}  // namespace Platform
