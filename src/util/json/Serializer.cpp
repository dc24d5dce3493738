#include "util/json/Serializer.h"

#include <algorithm>

#include <boost/core/demangle.hpp>

#include "engine/base/Service.h"
#include "util/log/AppLogger.h"
#include "util/text/Parse.h"
#include "util/text/Unicode.h"

namespace Core::Serializer {
namespace {

using Engine::Json;

constexpr const char* kEnvelopeIds[] = {"Id", "PromoId"};
constexpr const char* kEnvelopeValue = "JsonValue";
constexpr int kExcerptCharacters = 200;

struct Listeners {
    Event<> CriticalFailure;
};

Json Wrap(Json model) {
    Json envelope = Json::object();
    for (const char* id : kEnvelopeIds) envelope[id] = model.value(id, Json());
    envelope[kEnvelopeValue] = std::move(model);
    return envelope;
}

Json Unwrap(Json envelope) {
    if (envelope.is_null()) return envelope;
    Json model = std::move(envelope[kEnvelopeValue]);
    for (const char* id : kEnvelopeIds) model[id] = envelope.value(id, Json());
    return model;
}

std::string NameOf(const std::type_info& type) {
    return boost::core::demangle(type.name());
}

std::string ShortNameOf(const std::type_info& type) {
    const std::string name = NameOf(type);
    return name.substr(name.rfind(':') + 1);
}

/// The start of `text`, on one line.
std::string Excerpt(std::string_view text) {
    std::string excerpt(FirstCharacters(text, kExcerptCharacters));
    std::ranges::replace(excerpt, '\n', ' ');
    return excerpt;
}

/// Call it only while `error` is being handled.
void Report(std::string_view task, const std::exception& error, Detail::OnFailure onFailure) {
    AppLogger::LogErrorCh(CoreLoggerChannels::JSONWorker, "{} : {}: {}", task, NameOf(typeid(error)), error.what());
    if (onFailure != Detail::OnFailure::Rethrow) return;
    OnCriticalFailure().Raise();
    throw;
}

}  // namespace

Event<>& OnCriticalFailure() {
    return Engine::Service<Listeners>().CriticalFailure;
}

std::string Detail::WriteText(const std::type_info& type, Options options, const std::function<Json()>& write) {
    try {
        return (options.Enveloped ? Wrap(write()) : write()).dump();
    } catch (const std::exception& error) {
        Report("Serialize type " + NameOf(type), error, options.Failure);
        return options.Failure == OnFailure::GiveItsName ? fmt::format("[{}]", ShortNameOf(typeid(error))) : "";
    }
}

void Detail::ReadText(const std::type_info& type, Options options, std::string_view text,
                      const std::function<void(const Json&)>& read) {
    if (Trim(text).empty()) return;
    try {
        read(options.Enveloped ? Unwrap(Json::parse(text)) : Json::parse(text));
    } catch (const std::exception& error) {
        Report(fmt::format("Deserialize type {} : '{}'", NameOf(type), Excerpt(text)), error, options.Failure);
    }
}

}  // namespace Core::Serializer
