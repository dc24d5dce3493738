#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/device/HttpExchange.h"

namespace Engine {

/// The HTTP and HTTPS client: `Service<Http>().Send({.Url = url, .OnFinished = Bind(this, &Loader::OnAnswer)})`.
/// Certificates are checked. Timeouts follow `Clock::RealTime`, so in a headless run the virtual clock.
class Http {
public:
    Http();
    /// Aborts whatever still runs.
    ~Http();

    /// Never blocks. Every failure, a malformed URL too, is reported through the request's `OnFinished`.
    std::shared_ptr<HttpExchange> Send(HttpRequest request);

    /// Whether the device has a network that could lead to `url`. A server on this machine needs none.
    bool IsReachable(const std::string& url) const;
    /// For tests: while set, nothing is reachable and every exchange that starts fails.
    void SetOffline(bool offline) { offline_ = offline; }
    /// For tests: while set, exchanges run but `Update` reports nothing. It is a slow network that repeats exactly: an
    /// answer held back beyond its request's timeout has timed out.
    void SetHoldsAnswers(bool holds) { holdsAnswers_ = holds; }

    /// No exchange is running or waiting to be reported.
    bool IsIdle() const;

    /// Aborts the exchanges whose answers are streamed.
    void AbortStreams();

    /// Blocks until the exchanges sent so far have ended, so that the next `Update` reports all of them. The time
    /// spent here counts towards their timeouts, although a virtual clock stands still.
    void Wait();

    /// Once a frame: moves the exchanges on and makes their callbacks, in the order of sending.
    void Update();

private:
    struct Network;

    double Now() const;
    void StartQueued();
    void Transfer();

    std::unique_ptr<Network> network_;  // made for the first exchange
    std::vector<std::shared_ptr<HttpExchange>> exchanges_;
    double secondsWaited_ = 0;
    bool offline_ = false;
    bool holdsAnswers_ = false;
};

}  // namespace Engine
