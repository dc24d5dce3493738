#pragma once

#include <memory>
#include <thread>

#include "localserver/Exchange.h"

namespace LocalServer {

/// HTTP on a loopback port, one request a connection.
class HttpListener {
public:
    /// Runs on the listener's threads, several at a time. Returning nothing hangs up.
    using Responder = std::function<std::optional<Response>(const Request&)>;

    /// Takes the port (0: any free one) or throws. Clients queue up until `Start`.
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
