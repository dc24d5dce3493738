#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/Callback.h"

namespace Engine {

class HttpExchange;
class HttpTransfer;

/// Names and values in their order on the wire; a name may repeat.
using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

/// What to send and whom to tell. Nothing is cached, compressed or repeated.
/// The callbacks come on the main thread at the start of a frame: never inside `Http::Send`, never after an abort.
struct HttpRequest {
    std::string Url;
    std::optional<std::string> Body;  ///< With one the method is POST, without it GET.
    HttpHeaders Headers;

    int64_t RangeStart = 0;   ///< Above 0: asks for the rest from this byte. A server that obliges answers 206.
    size_t FragmentSize = 0;  ///< Above 0: a successful answer's body is streamed in fragments of this many bytes.
    int Priority = 0;         ///< Of the requests sent in one frame, the highest starts first.
    bool LowLatency = true;   ///< Small writes leave at once.

    double ConnectTimeout = 20;          ///< Seconds from sending until there is a connection.
    std::optional<double> Timeout = 60;  ///< Seconds from sending until the whole answer is here.

    Callback<void(HttpExchange&)> OnProgress;   ///< Bytes of the body have arrived.
    Callback<void(HttpExchange&)> OnFragments;  ///< `TakeFragments` has some, and the state is still `Processing`.
    Callback<void(HttpExchange&)> OnFinished;   ///< The state is final. The last fragments of a success wait here.
};

struct HttpResponse {
    int StatusCode = 0;
    std::string Message;  ///< As in "Not Found".
    HttpHeaders Headers;
    std::string Body;  ///< Empty when it is streamed. The body of an answer that is no success is never streamed.

    bool IsSuccess() const { return (StatusCode >= 200 && StatusCode < 300) || StatusCode == 304; }

    /// The first value of a header, whatever the case of its name.
    std::optional<std::string> Header(std::string_view name) const;
};

enum class HttpState {
    Queued,
    Processing,
    Finished,  ///< A whole answer came, with whatever status.
    Error,     ///< No connection, a bad certificate, or a body shorter than its Content-Length.
    Aborted,
    ConnectionTimedOut,
    TimedOut,
};

/// One request under way, made by `Http::Send`. It runs to its end even if nobody keeps it.
class HttpExchange {
public:
    HttpExchange(HttpRequest request, double sentAt);
    ~HttpExchange();

    const std::string& Url() const { return request_.Url; }
    HttpState State() const { return state_; }
    bool IsRunning() const { return state_ == HttpState::Queued || state_ == HttpState::Processing; }

    /// Why the state is `Error`.
    const std::string& Error() const { return error_; }

    /// The answer so far; none until its headers are here.
    const std::optional<HttpResponse>& Response() const { return response_; }
    int64_t BytesReceived() const { return bytesReceived_; }
    /// The answer's Content-Length, or 0.
    int64_t BytesExpected() const { return bytesExpected_; }

    /// The streamed fragments that have arrived since the last call. Only the very last one may be short.
    std::vector<std::string> TakeFragments() { return std::exchange(fragments_, {}); }

    /// Both count from the moment of sending. `std::nullopt` lifts the timeout.
    void SetTimeout(std::optional<double> seconds) { request_.Timeout = seconds; }
    void SetConnectTimeout(double seconds) { request_.ConnectTimeout = seconds; }

    /// Ends a running exchange without any further callback; also from inside one.
    void Abort();

private:
    friend class Http;
    friend class HttpTransfer;

    void ReceiveBody(std::string_view bytes);
    void CloseFragment();
    void CheckTimeouts(double now);
    /// An outcome that has not been reported has not reached the caller, and its timeout still runs.
    void CheckTimeoutOfUnreported(double now);
    /// Leaves the network. The state stays `Processing` until `Report` tells the outcome.
    void Conclude(HttpState outcome, std::string error = {});
    void Report();
    void Notify(Callback<void(HttpExchange&)> callback);
    void DropCallbacks();

    HttpRequest request_;
    double sentAt_;
    std::unique_ptr<HttpTransfer> transfer_;  // while it is on the network

    HttpState state_ = HttpState::Queued;
    std::optional<HttpState> outcome_;
    std::string error_;

    std::optional<HttpResponse> response_;
    std::vector<std::string> fragments_;
    std::string openFragment_;
    bool hasNewFragments_ = false;
    int64_t bytesReceived_ = 0;
    int64_t bytesReported_ = 0;
    int64_t bytesExpected_ = 0;
};

}  // namespace Engine
