/*
 * Holds one exchange between the network and its callbacks. ReceiveBody collects bytes, Conclude
 * leaves the network and stores the outcome, and Report later makes that outcome the state and
 * tells the caller. Until then the exchange still counts as running, so it can be aborted or time
 * out.
 */
#include "engine/device/HttpExchange.h"

#include <algorithm>
#include <cctype>

#include "engine/base/Log.h"
#include "engine/device/HttpTransfer.h"

namespace Engine {

std::optional<std::string> HttpResponse::Header(std::string_view name) const {
    // Takes an unsigned char because std::tolower is undefined for negative values other than EOF.
    const auto lower = [](unsigned char c) { return std::tolower(c); };
    for (const auto& [key, value] : Headers) {
        if (std::ranges::equal(key, name, {}, lower, lower)) return value;
    }
    return std::nullopt;
}

HttpExchange::HttpExchange(HttpRequest request, double sentAt) : request_(std::move(request)), sentAt_(sentAt) {}

HttpExchange::~HttpExchange() = default;

void HttpExchange::Abort() {
    if (!IsRunning()) return;
    state_ = HttpState::Aborted;
    transfer_.reset();
    DropCallbacks();
}

void HttpExchange::ReceiveBody(std::string_view bytes) {
    bytesReceived_ += std::ssize(bytes);
    if (request_.FragmentSize == 0 || !response_->IsSuccess()) {
        response_->Body += bytes;
        return;
    }
    while (!bytes.empty()) {
        // The open fragment is always shorter than FragmentSize here, so each round takes at least
        // one byte. With a size of 4, 3 bytes open and 6 arriving, it takes 1 and closes, takes 4
        // and closes, and leaves 1 open.
        const std::string_view part = bytes.substr(0, request_.FragmentSize - openFragment_.size());
        openFragment_ += part;
        bytes.remove_prefix(part.size());
        if (openFragment_.size() == request_.FragmentSize) CloseFragment();
    }
}

void HttpExchange::CloseFragment() {
    fragments_.push_back(std::exchange(openFragment_, {}));
    hasNewFragments_ = true;
}

void HttpExchange::CheckTimeouts(double now) {
    // Without a transfer it is still queued or already concluded, and an outcome must not be
    // overwritten here.
    if (!transfer_) return;
    const double elapsed = now - sentAt_;
    if (!transfer_->IsConnected() && elapsed >= request_.ConnectTimeout) {
        Conclude(HttpState::ConnectionTimedOut);
    } else if (request_.Timeout && elapsed >= *request_.Timeout) {
        Conclude(HttpState::TimedOut);
    }
}

void HttpExchange::CheckTimeoutOfUnreported(double now) {
    const bool isUnreported = outcome_ == HttpState::Finished || outcome_ == HttpState::Error;
    if (isUnreported && IsRunning() && request_.Timeout && now - sentAt_ >= *request_.Timeout) {
        outcome_ = HttpState::TimedOut;
        error_.clear();
    }
}

void HttpExchange::Conclude(HttpState outcome, std::string error) {
    transfer_.reset();
    outcome_ = outcome;
    error_ = std::move(error);
    // Runs for failures too, so the bytes of a short last fragment are not lost.
    if (!openFragment_.empty()) CloseFragment();
}

void HttpExchange::Report() {
    // Compares the old count with the new one, so many reads within a frame make a single call.
    if (std::exchange(bytesReported_, bytesReceived_) < bytesReceived_) Notify(request_.OnProgress);
    // What arrived before a failure is handed over too, so that a download can resume behind it.
    if (std::exchange(hasNewFragments_, false) && !fragments_.empty() && outcome_ != HttpState::Finished) {
        Notify(request_.OnFragments);
    }
    // Asks again whether it is running, since a callback above may have aborted it.
    if (!outcome_ || !IsRunning()) return;

    // Set before the callback, which thus sees the final state and for which Abort does nothing.
    state_ = *outcome_;
    Notify(request_.OnFinished);
    DropCallbacks();
}

// By value: the callback may abort the exchange, which drops the stored one.
void HttpExchange::Notify(Callback<void(HttpExchange&)> callback) {
    Guarded("An HTTP callback", [&] { callback(*this); });
}

// A callback may keep alive the very object that keeps the exchange.
void HttpExchange::DropCallbacks() {
    request_.OnProgress = {};
    request_.OnFragments = {};
    request_.OnFinished = {};
}

}  // namespace Engine
