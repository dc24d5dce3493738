/*
 * Sends one HTTP exchange through the engine's client and reduces its end to a body text or an
 * error text. The constructor sends at once, so SetTimeout and Completed are set on a request
 * already handed to the client. When the exchange ends, OnComplete notes the duration, sorts the
 * final state and runs Completed last.
 */
#include "server/requests/WebToHttpReplacer.h"

#include <algorithm>

#include "engine/base/Clock.h"
#include "engine/base/Service.h"
#include "engine/device/Http.h"
#include "server/requests/RealServerConnector.h"
#include "util/text/StringUtils.h"

namespace Core {
namespace {

constexpr float kDefaultTimeoutSeconds = 60;

}  // namespace

WebToHttpReplacer::WebToHttpReplacer(std::string url, std::optional<std::string> postData, Engine::HttpHeaders headers)
    : startTime_(Engine::Clock::UnixTime()) {
    for (const auto& header : RealServerConnector::GetWebHeaders()) {
        const auto isSame = [&](const auto& given) { return given.first == header.first; };
        // A default header is added only where the caller gave none of that name.
        if (std::ranges::none_of(headers, isSame)) headers.push_back(header);
    }
    request_ = Engine::Service<Engine::Http>().Send({.Url = std::move(url),
                                                     .Body = std::move(postData),
                                                     .Headers = std::move(headers),
                                                     .OnFinished = Bind(this, &WebToHttpReplacer::OnComplete)});
}

void WebToHttpReplacer::SetTimeout(float seconds) {
    const float timeout = seconds == 0 ? kDefaultTimeoutSeconds : seconds;
    request_->SetConnectTimeout(timeout);
    request_->SetTimeout(timeout);
}

void WebToHttpReplacer::Dispose() {
    // A finished exchange is left alone, so the destructor can call this after every normal end.
    if (request_->IsRunning()) request_->Abort();
}

void WebToHttpReplacer::OnComplete(Engine::HttpExchange& exchange) {
    lastProcessTime_ = Engine::Clock::UnixTime() - startTime_;
    const auto& response = exchange.Response();

    if (exchange.State() == Engine::HttpState::ConnectionTimedOut || exchange.State() == Engine::HttpState::TimedOut) {
        error_ = "Connection Timed Out!";
        // The error text is set along with the flag, so Error() alone tells failure from success.
        timeOutError_ = true;
    } else if (exchange.State() == Engine::HttpState::Aborted) {
        error_ = "Connection closed";
    } else if (exchange.State() != Engine::HttpState::Finished || !response) {
        // Finishing without a response counts as a failure too.
        error_ = exchange.Error().empty() ? "No Exception" : exchange.Error();
    } else if (response->IsSuccess()) {
        // An empty body is still a success, which RequestModel hands on as a null model.
        resultText_ = response->Body;
    } else {
        error_ = fmt::format("Status Code: {}-{} Message: {}", response->StatusCode, response->Message, response->Body);
    }
    // Set before the callback, which may ask for it.
    isDone_ = true;
    Completed();  // may destroy this
}

std::string WebToHttpReplacer::TextOneLine() const {
    // Four spaces in a row go wherever they stand, inside a value too, while a single space stays.
    return StringUtils::Replace(resultText_, {{"\r", ""}, {"\t", ""}, {"\n", ""}, {"    ", ""}});
}

Engine::OrderedMap<std::string, std::string> WebToHttpReplacer::ResponseHeaders() const {
    Engine::OrderedMap<std::string, std::string> table;
    if (!Response()) return table;
    // The pair is a copy, so moving from it leaves the response's own headers whole.
    for (auto [name, value] : Response()->Headers) table.emplace(name, std::move(value));
    table["STATUS"] = fmt::format("Status {}", Response()->StatusCode);
    return table;
}

}  // namespace Core
