#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

namespace LocalServer {

namespace Status {
inline constexpr int kOk = 200;
inline constexpr int kPartialContent = 206;
inline constexpr int kBadRequest = 400;
inline constexpr int kForbidden = 403;
inline constexpr int kNotFound = 404;
inline constexpr int kConflict = 409;
inline constexpr int kRangeNotSatisfiable = 416;
inline constexpr int kInternalError = 500;
}  // namespace Status

struct Request {
    std::string Method;
    std::string Path;   // decoded, without the leading slash: "api/login"
    std::string Range;  // the header's value; empty without one
    std::string Body;
};

struct Response {
    int Status = Status::kOk;
    std::string Body;
    std::string ContentType = "text/plain; charset=utf-8";
    std::string ContentRange;

    /// When set, is asked how many more bytes of the body may leave, given those sent. It may block; 0 hangs up.
    std::function<size_t(size_t sent)> Pace;
};

using Handler = std::function<Response(const Request&)>;

/// Stands between the network and the server: `serve` does a request's work, and whatever is returned is sent.
/// Returning nothing hangs up. Runs on the server's threads, several at a time.
using Interceptor = std::function<std::optional<Response>(const Request&, const Handler& serve)>;

/// Ends a request with a status and a line that says why.
struct Refusal : std::runtime_error {
    Refusal(int status, const std::string& reason) : std::runtime_error(reason), Status(status) {}

    int Status;
};

}  // namespace LocalServer
