/*
 * Drives HTTP exchanges through one curl multi handle, without a thread of its own. Send only
 * queues; Update starts what is queued, lets curl move data, checks the timeouts, reports the
 * outcomes and drops what has ended. Wait repeats the same transfer step but leaves the reporting
 * to the next Update.
 */
#include "engine/device/Http.h"

#include <algorithm>
#include <chrono>
#include <map>

#include <ifaddrs.h>
#include <net/if.h>

#include "engine/base/Clock.h"
#include "engine/device/HttpTransfer.h"

namespace Engine {

namespace {

constexpr int kPollMilliseconds = 20;

bool HasNetworkInterface() {
    ifaddrs* first = nullptr;
    if (::getifaddrs(&first) != 0) return true;  // Unknown: let the request find out.
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> list(first, freeifaddrs);
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        if ((entry->ifa_flags & IFF_RUNNING) && !(entry->ifa_flags & IFF_LOOPBACK)) return true;
    }
    return false;
}

}  // namespace

struct Http::Network {
    Network() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        Multi = curl_multi_init();
    }
    ~Network() {
        curl_multi_cleanup(Multi);
        curl_global_cleanup();
    }

    CURLM* Multi;
};

Http::Http() = default;

Http::~Http() {
    // Callers may still hold an exchange, so its transfer must leave the multi handle now, before
    // network_ destroys that.
    for (const auto& exchange : exchanges_) exchange->Abort();
}

std::shared_ptr<HttpExchange> Http::Send(HttpRequest request) {
    if (!network_) network_ = std::make_unique<Network>();
    return exchanges_.emplace_back(std::make_shared<HttpExchange>(std::move(request), Now()));
}

bool Http::IsReachable(const std::string& url) const {
    return !offline_ && (IsLoopbackUrl(url) || HasNetworkInterface());
}

bool Http::IsIdle() const {
    return std::ranges::none_of(exchanges_, &HttpExchange::IsRunning);
}

void Http::AbortStreams() {
    for (const auto& exchange : exchanges_) {
        if (exchange->request_.FragmentSize > 0) exchange->Abort();
    }
}

void Http::Wait() {
    // Also covers the time before the first Send, when there is no network_ for Transfer to use.
    if (IsIdle()) return;
    const auto isOnNetwork = [](const auto& exchange) { return exchange->transfer_ != nullptr; };
    for (Transfer(); std::ranges::any_of(exchanges_, isOnNetwork); Transfer()) {
        const auto start = std::chrono::steady_clock::now();
        curl_multi_poll(network_->Multi, nullptr, 0, kPollMilliseconds, nullptr);
        // The sum is never reset: Send stamps exchanges with the same Now(), so only the waiting
        // done after sending counts as elapsed.
        secondsWaited_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
}

void Http::Update() {
    if (exchanges_.empty()) return;
    Transfer();
    if (holdsAnswers_) {
        // A slow network: the answers are on their way for so long that a request may give up on its own.
        for (const auto& exchange : exchanges_) exchange->CheckTimeoutOfUnreported(Now());
        return;
    }
    // Iterates over a copy, because a Send inside a callback appends to exchanges_ and could move
    // its elements. The new exchange is still Queued, so the erasing below keeps it.
    for (const auto& exchange : std::vector(exchanges_)) exchange->Report();  // A callback may send more.
    std::erase_if(exchanges_, [](const auto& exchange) { return !exchange->IsRunning(); });
}

double Http::Now() const {
    return Clock::RealTime() + secondsWaited_;
}

void Http::StartQueued() {
    // Equal priorities keep their order of insertion: 0, 5, 0 start as the 5, the first 0, the
    // second 0.
    std::multimap<int, HttpExchange*, std::greater<>> queued;
    for (const auto& exchange : exchanges_) {
        if (exchange->state_ == HttpState::Queued) queued.emplace(exchange->request_.Priority, exchange.get());
    }

    for (const auto& [priority, exchange] : queued) {
        exchange->state_ = HttpState::Processing;
        if (offline_) {
            exchange->Conclude(HttpState::Error, "The network is unreachable");
        } else {
            exchange->transfer_ = std::make_unique<HttpTransfer>(network_->Multi, *exchange);
        }
    }
}

void Http::Transfer() {
    StartQueued();

    int count = 0;
    curl_multi_perform(network_->Multi, &count);
    while (const CURLMsg* message = curl_multi_info_read(network_->Multi, &count)) {
        // Finish destroys the easy handle and so invalidates the message; nothing may read it
        // afterwards.
        if (message->msg == CURLMSG_DONE) HttpTransfer::Finish(message->easy_handle, message->data.result);
    }
    // Comes after the messages, so an answer completed in this step beats a timeout that falls due
    // in it.
    for (const auto& exchange : exchanges_) exchange->CheckTimeouts(Now());
}

}  // namespace Engine
