#pragma once

#include <memory>
#include <stdexcept>
#include <thread>

#include "localserver/Exchange.h"

namespace LocalServer {

/// The port asked for is taken.
class PortTaken : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// HTTP on a loopback port, one request a connection.
class HttpListener {
public:
    /// Runs on the listener's threads, several at a time. Returning nothing hangs up.
    using Responder = std::function<std::optional<Response>(const Request&)>;

    /// Takes the port (0: any free one) or throws `PortTaken`. Clients queue up until `Start`.
    explicit HttpListener(int port);
    ~HttpListener();

    void Start(Responder respond);

    /// Hangs up on every client and waits for the responders that are running.
    void Stop();

    int Port() const { return port_; }
    std::string Url() const;

private:
    class Transport;

    std::unique_ptr<Transport> transport_;
    int port_;
    std::thread acceptor_;
};

}  // namespace LocalServer
