#include "localserver/Server.h"

#include <fmt/format.h>

#include "localserver/Api.h"
#include "localserver/BundleFiles.h"
#include "localserver/Catalog.h"
#include "localserver/HttpListener.h"
#include "localserver/SocialSignIn.h"
#include "localserver/Store.h"

namespace LocalServer {
namespace {

constexpr std::string_view kApiPrefix = "api/";
constexpr std::string_view kCdnPrefix = "cdn/";
constexpr std::string_view kSignInPath = "social/sign-in";

/// The game appends its paths to this address as it stands, so it has to end in a slash.
std::string CdnUrl(const std::string& configured, const std::string& ownUrl) {
    if (configured.empty()) return ownUrl + std::string(kCdnPrefix);
    return configured.ends_with('/') ? configured : configured + '/';
}

}  // namespace

struct Server::Services {
    explicit Services(Config config)
        : Settings(std::move(config)),
          Data(Settings.ContentDir),
          Accounts(Settings.DataDir),
          SignIn(Accounts),
          Listener(Settings.Port),
          Endpoints(Data, Accounts, SignIn, Settings.Salt, CdnUrl(Settings.ContentUrl, Listener.Url())) {
        const Handler serve = [this](const Request& request) { return Serve(request); };
        Listener.Start([this, serve](const Request& request) -> std::optional<Response> {
            return Settings.Intercept ? Settings.Intercept(request, serve) : serve(request);
        });
    }

    ~Services() { Listener.Stop(); }

    Response Serve(const Request& request) {
        try {
            return Route(request);
        } catch (const Refusal& refusal) {
            return {refusal.Status, fmt::format("{}\n", refusal.what())};
        } catch (const BadData& mistake) {
            return {Status::kBadRequest, fmt::format("{}\n", mistake.what())};
        } catch (const std::exception& failure) {
            fmt::print(stderr, "local server: {} failed: {}\n", request.Path, failure.what());
            return {Status::kInternalError, fmt::format("{}\n", failure.what())};
        }
    }

    Response Route(const Request& request) {
        const std::string_view path = request.Path;
        if (request.Method == "POST" && path.starts_with(kApiPrefix)) {
            return Endpoints.Serve(path.substr(kApiPrefix.size()), request.Body);
        }
        if (request.Method == "POST" && path == kSignInPath) {
            return {Status::kOk, SignIn.SignIn(request.Body).dump(), "application/json"};
        }
        if (request.Method != "POST" && path.starts_with(kCdnPrefix)) {
            return ServeBundle(Settings.ContentDir / "cdn", path.substr(kCdnPrefix.size()), request.Range);
        }
        throw Refusal(Status::kNotFound, "no such path");
    }

    const Config Settings;
    const Catalog Data;
    Store Accounts;
    SocialSignIn SignIn;
    HttpListener Listener;
    Api Endpoints;
};

Server::Server(Config config) : services_(std::make_unique<Services>(std::move(config))) {}

Server::~Server() = default;

int Server::Port() const {
    return services_->Listener.Port();
}

std::string Server::Url() const {
    return services_->Listener.Url();
}

}  // namespace LocalServer
