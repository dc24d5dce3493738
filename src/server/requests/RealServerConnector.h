#pragma once

#include <memory>
#include <string>

#include "engine/device/HttpExchange.h"

namespace Core {

class RequestModel;
class WebToHttpReplacer;
enum class ServerError;

/// The steps of one request to the game server. None is ever repeated.
namespace RealServerConnector {

/// Puts the request on the network; a timeout of 0 leaves the client's own.
std::unique_ptr<WebToHttpReplacer> DoRequest(RequestModel& request, float timeout);
/// Turns a finished exchange into one of the request's two callbacks.
void RequestCompleted(const WebToHttpReplacer& exchange, const RequestModel& request);

void ProcessResponse(const std::string& response, const RequestModel& request);
void Fail(const RequestModel& request, ServerError error);

/// A line in the debug version's log. It leaves the data out, which may hold a receipt.
void Trace(const RequestModel& request, std::string_view words);

Engine::HttpHeaders GetWebHeaders();

}  // namespace RealServerConnector
}  // namespace Core
