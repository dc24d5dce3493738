#include "localserver/HttpListener.h"

#include <array>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>

#include <boost/algorithm/string/predicate.hpp>
#include <fmt/format.h>
#include <httplib.h>

namespace LocalServer {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr char kLoopback[] = "127.0.0.1";

// A client that holds a worker without finishing its request is hung up on when its time is up, so that a few silent
// ones cannot keep the others waiting. The game sends a request at once and whole: it needs a fraction of this.
constexpr size_t kThreadCount = 64;
constexpr auto kRequestReadingLimit = 10s;
constexpr auto kWatchInterval = 100ms;
constexpr size_t kMaxBodyBytes = 1 << 20;
constexpr int kPayloadTooLarge = 413;
constexpr char kRangeKeptHeader[] = "X-Range-Kept";
constexpr size_t kLongestLineHidden = 16 << 10;

// The game moves its transfers once a frame, so a client can be silent for as long as a scene takes to load.
constexpr time_t kSilenceLimitSeconds = 60;

/// The library's default, SO_REUSEPORT, would let a second server take a share of this one's requests.
void AllowQuickRestart(socket_t socket) {
    const int on = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on));
}

Request ToRequest(const httplib::Request& from, std::string body) {
    return {from.method, from.path.substr(from.path.starts_with('/') ? 1 : 0), from.get_header_value(kRangeKeptHeader),
            std::move(body)};
}

/// Ranges are the responder's business, so the request's Range header reaches the library under another name: it would
/// cut any answer to them, even an error, and refuse a form that it does not know, where HTTP asks for it to be
/// ignored.
class RangeHidingStream final : public httplib::Stream {
public:
    explicit RangeHidingStream(httplib::Stream& inner) : inner_(inner) {}

    bool is_readable() const override { return !ready_.empty() || inner_.is_readable(); }
    bool is_writable() const override { return inner_.is_writable(); }
    ssize_t write(const char* bytes, size_t size) override { return inner_.write(bytes, size); }
    void get_remote_ip_and_port(std::string& ip, int& port) const override { inner_.get_remote_ip_and_port(ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { inner_.get_local_ip_and_port(ip, port); }
    socket_t socket() const override { return inner_.socket(); }

    ssize_t read(char* bytes, size_t size) override {
        while (ready_.empty() && isInHead_) {
            std::array<char, 4096> chunk{};
            const ssize_t count = inner_.read(chunk.data(), chunk.size());
            if (count <= 0) {
                ready_ += std::exchange(partial_, {});
                isInHead_ = false;
                if (ready_.empty()) return count;
                break;
            }
            TakeLines(std::string_view(chunk.data(), static_cast<size_t>(count)));
        }
        if (ready_.empty()) return inner_.read(bytes, size);
        const size_t count = std::min(size, ready_.size());
        std::copy_n(ready_.begin(), count, bytes);
        ready_.erase(0, count);
        return static_cast<ssize_t>(count);
    }

private:
    void TakeLines(std::string_view bytes) {
        partial_ += bytes;
        for (size_t end = partial_.find('\n'); isInHead_ && end != std::string::npos; end = partial_.find('\n')) {
            std::string line = partial_.substr(0, end + 1);
            partial_.erase(0, end + 1);
            isInHead_ = line != "\r\n" && line != "\n";
            if (isInHead_ && line.size() > 6 && boost::iequals(std::string_view(line).substr(0, 6), "range:")) {
                line.replace(0, 5, kRangeKeptHeader);
            }
            ready_ += line;
        }
        if (!isInHead_ || partial_.size() > kLongestLineHidden) {
            ready_ += std::exchange(partial_, {});
            isInHead_ = false;
        }
    }

    httplib::Stream& inner_;
    std::string partial_;  // of a line of the head
    std::string ready_;    // to be read
    bool isInHead_ = true;
};

/// The body goes through a provider because the library then neither compresses it nor drops its length.
void Fill(httplib::Response& out, Response response) {
    out.status = response.Status;
    if (!response.ContentRange.empty()) out.set_header("Content-Range", response.ContentRange);
    if (response.Body.empty()) return;

    const auto shared = std::make_shared<const Response>(std::move(response));
    out.set_content_provider(shared->Body.size(), shared->ContentType,
                             [shared](size_t sent, size_t left, httplib::DataSink& sink) {
                                 const size_t count = shared->Pace ? std::min(left, shared->Pace(sent)) : left;
                                 return count > 0 && sink.write(shared->Body.data() + sent, count);
                             });
}

}  // namespace

/// The library's server, with the open connections in our hands: by itself it waits for its clients when it stops.
class HttpListener::Transport final : public httplib::Server {
public:
    Transport() {
        new_task_queue = [] { return new httplib::ThreadPool(kThreadCount); };
        set_tcp_nodelay(true);
        set_socket_options(AllowQuickRestart);
        set_payload_max_length(kMaxBodyBytes);
    }

    ~Transport() override {
        Shutdown();
        CloseListeningSocket();
    }

    int Bind(int port) {
        const int bound = port == 0 ? bind_to_any_port(kLoopback) : (bind_to_port(kLoopback, port) ? port : -1);
        if (bound < 0) throw PortTaken(fmt::format("cannot listen on {}:{}", kLoopback, port));

        // The library's backlog of 5 overflows when the game asks for all its offers at once, at a second a retry.
        ::listen(svr_sock_, SOMAXCONN);
        return bound;
    }

    void Route(Responder respond) {
        respond_ = std::move(respond);
        watchdog_ = std::thread([this] { HangUpOnTheSlow(); });
        Get(".*", [this](const httplib::Request& in, httplib::Response& out) { Answer(in, {}, out); });

        // With a reader the body stays as it came; without one a form is limited to 8 KiB.
        Post(".*", [this](const httplib::Request& in, httplib::Response& out, const httplib::ContentReader& read) {
            std::string body;
            const auto append = [&](const char* data, size_t size) {
                return body.append(data, size).size() <= kMaxBodyBytes;
            };
            if (!in.is_multipart_form_data() && read(append)) return Answer(in, std::move(body), out);
            Fill(out, {out.status == kPayloadTooLarge ? kPayloadTooLarge : Status::kBadRequest,
                       "the body is too long, incomplete or not a form\n"});
        });
    }

    void Shutdown() {
        CloseListeningSocket();
        {
            const std::scoped_lock lock(mutex_);
            stopping_ = true;
            for (const auto& [thread, connection] : connections_) ::shutdown(connection.Socket, SHUT_RDWR);
        }
        wake_.notify_all();
        if (watchdog_.joinable()) watchdog_.join();
    }

private:
    bool process_and_close_socket(socket_t socket) override {
        const auto serve = [this](httplib::Stream& stream) {
            bool closed = false;
            RangeHidingStream hiding(stream);
            return process_request(hiding, true, closed, nullptr);
        };
        const bool served = Track(socket) && httplib::detail::process_client_socket(socket, kSilenceLimitSeconds, 0,
                                                                                    kSilenceLimitSeconds, 0, serve);
        Untrack();
        ::shutdown(socket, SHUT_RDWR);
        ::close(socket);
        return served;
    }

    void Answer(const httplib::Request& in, std::string body, httplib::Response& out) {
        if (!FinishReading()) return;
        if (auto response = respond_(ToRequest(in, std::move(body)))) return Fill(out, std::move(*response));

        const std::scoped_lock lock(mutex_);
        ::shutdown(connections_.at(std::this_thread::get_id()).Socket, SHUT_RDWR);
    }

    bool Track(socket_t socket) {
        const std::scoped_lock lock(mutex_);
        connections_[std::this_thread::get_id()] = {.Socket = socket, .Deadline = Clock::now() + kRequestReadingLimit};
        return !stopping_;
    }

    /// False when the request came too late: its connection is cut already.
    bool FinishReading() {
        const std::scoped_lock lock(mutex_);
        Connection& connection = connections_.at(std::this_thread::get_id());
        if (connection.IsCut) return false;
        connection.Deadline = Clock::time_point::max();
        return true;
    }

    void HangUpOnTheSlow() {
        std::unique_lock lock(mutex_);
        while (!stopping_) {
            wake_.wait_for(lock, kWatchInterval);
            const Clock::time_point now = Clock::now();
            for (auto& [thread, connection] : connections_) {
                if (connection.Deadline > now || connection.IsCut) continue;
                ::shutdown(connection.Socket, SHUT_RDWR);
                connection.IsCut = true;
            }
        }
    }

    void Untrack() {
        const std::scoped_lock lock(mutex_);
        connections_.erase(std::this_thread::get_id());
    }

    /// Unlike the library's `stop`, this also works before the accepting thread has got going.
    void CloseListeningSocket() {
        const socket_t socket = svr_sock_.exchange(INVALID_SOCKET);
        if (socket == INVALID_SOCKET) return;
        ::shutdown(socket, SHUT_RDWR);
        ::close(socket);
    }

    struct Connection {
        socket_t Socket = INVALID_SOCKET;
        Clock::time_point Deadline;  // for the whole request to arrive; the greatest once it has
        bool IsCut = false;
    };

    Responder respond_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::map<std::thread::id, Connection> connections_;
    bool stopping_ = false;
    std::thread watchdog_;
};

HttpListener::HttpListener(int port) : transport_(std::make_unique<Transport>()), port_(transport_->Bind(port)) {}

HttpListener::~HttpListener() {
    Stop();
}

void HttpListener::Start(Responder respond) {
    transport_->Route(std::move(respond));
    acceptor_ = std::thread([this] { transport_->listen_after_bind(); });
}

void HttpListener::Stop() {
    transport_->Shutdown();
    if (acceptor_.joinable()) acceptor_.join();
}

std::string HttpListener::Url() const {
    return fmt::format("http://{}:{}/", kLoopback, port_);
}

}  // namespace LocalServer
