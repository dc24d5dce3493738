#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "server/requests/RequestModel.h"
#include "util/log/AppLogger.h"

/// Where a developer can answer a request in place of the game server, and sample answers to do it with.
namespace Core::FakeServer {

inline constexpr double kAnswerDelay = 0.2;  // seconds

/// The connector asks this before each exchange, with the endpoint and the payload's JSON. It answers nothing.
std::optional<std::string> FakeRequest(std::string_view url, std::string_view requestData);
/// Hands such an answer to the request's success callback. A failure is only logged.
void FakeProcessResponse(const std::string& response, const RequestModel& request);

// Sample answers, by the promo id of a `PromoIdModel` payload. They throw when `data` is none.
/// For "api/slots"; empty for an unknown slot.
std::string GetFakeBalanceData(std::string_view data);
/// For "api/user-slot-data"; "{}" for an unknown slot.
std::string GetFakeSlotUserData(std::string_view data);
/// For "api/offers"; empty for an unknown offer.
std::string GetFakeOfferBalanceData(std::string_view data);
/// For "api/user-data"; "{}" for an unknown promo id.
std::string GetFakeUserData(std::string_view data);

/// Logs a text that cannot be read, and throws.
template <class T>
T Decode(std::string_view data) {
    if (const auto model = Serializer::Deserialize<T>(data)) return std::move(*model);
    AppLogger::LogError("{}", data);
    throw Engine::DataError("the request's data cannot be read");
}

/// An empty answer is a new model; one that cannot be read is null.
template <class T>
std::shared_ptr<T> Deserialize(std::string_view response) {
    return response.empty() ? std::make_shared<T>() : Serializer::ServerDeserialize<T>(response, false);
}

}  // namespace Core::FakeServer
