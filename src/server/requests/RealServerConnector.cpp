/*
 * Carries one request over the network and turns what comes back into a call on the request.
 * DoRequest starts the exchange, RequestCompleted sorts its end into timeout, error or body, and a
 * body goes on to ProcessResponse, which reads it and then delivers it. Failures meet in Fail,
 * which leaves the choice between the request's own error callback and the core's popup to
 * CallError.
 */
#include "server/requests/RealServerConnector.h"

#include "core/GameConfig.h"
#include "core/GameCore.h"
#include "server/requests/RequestModel.h"
#include "server/requests/WebToHttpReplacer.h"
#include "util/log/AppLogger.h"

namespace Core::RealServerConnector {
namespace {

constexpr int kStatusNotFound = 404;

void ReportToCore(AppFail reason) {
    if (GameCore::Active()) Game().OnError(reason, "");
}

}  // namespace

std::unique_ptr<WebToHttpReplacer> DoRequest(RequestModel& request, float timeout) {
    Trace(request, "Request");
    auto exchange = std::make_unique<WebToHttpReplacer>(request.Url().ToString(), request.FormBytePayload());
    if (timeout > 0) exchange->SetTimeout(timeout);
    return exchange;
}

void RequestCompleted(const WebToHttpReplacer& exchange, const RequestModel& request) {
    // Asked first, because a timed-out exchange has its error text set as well and would otherwise
    // be reported as a plain Error.
    if (exchange.TimeOut()) {
        Trace(request, fmt::format("Timeout (max: {}s)", GameConfig::DefaultServerTimeout));
        return Fail(request, ServerError::Timeout);
    }
    if (exchange.Error()) {
        // Without a response the status is 0, so a broken connection becomes Error and not
        // NotFound.
        const int status = exchange.Response() ? exchange.Response()->StatusCode : 0;
        Trace(request, fmt::format("ERROR : #{}", status));
        return Fail(request, status == kStatusNotFound ? ServerError::NotFound : ServerError::Error);
    }
    Trace(request, fmt::format("RESPONSE {{{:.3f}s}} : bytes={}", exchange.LastProcessTime(), exchange.Text().size()));
    ProcessResponse(exchange.Text(), request);
}

void ProcessResponse(const std::string& response, const RequestModel& request) {
    // Reading and delivering are caught apart: an unreadable body gives Error, an exception from
    // the success callback gives OnResponseScript.
    std::function<void()> deliver;
    try {
        deliver = request.DeserializeData(response);
    } catch (const std::exception&) {
        return Fail(request, ServerError::Error);  // the serializer has logged it
    }
    try {
        deliver();
    } catch (const std::exception& error) {
        AppLogger::LogError("{}: {}", request.Url().Method, error.what());
        Fail(request, ServerError::OnResponseScript);
    }
}

void Fail(const RequestModel& request, ServerError error) {
    request.CallError(error, ReportToCore);
}

void Trace(const RequestModel& request, std::string_view words) {
    AppLogger::LogCh(CoreLoggerChannels::ServerApi, "{{{}}} : {} : {}", request.Index(), words, request.Url().Method);
}

Engine::HttpHeaders GetWebHeaders() {
    return {{"Content-Type", "application/x-www-form-urlencoded"}};
}

}  // namespace Core::RealServerConnector
