/*
 * Turns models into JSON text and back behind the templates of the header, which pass in the typed
 * conversion as a callback. Both directions run the callback inside a try block, so mapping,
 * envelope and parsing errors all end in Report. That logs them and, for critical calls, raises
 * the event and rethrows; otherwise the caller gets a substitute result.
 */
#include "util/json/Serializer.h"

#include <algorithm>

#include <boost/core/demangle.hpp>

#include "engine/base/Service.h"
#include "engine/reflect/ParseJson.h"
#include "util/log/AppLogger.h"
#include "util/text/Parse.h"
#include "util/text/Unicode.h"

namespace Core::Serializer {
namespace {

using Engine::Json;

constexpr int kExcerptCharacters = 200;

struct Listeners {
    Event<> CriticalFailure;
};

/// The envelope of a `BaseUserData`.
struct ServerJsonValueModel {
    Json Id;
    Json PromoId;
    Json JsonValue;
};
// The mapping takes its keys from these member names, so renaming one changes the envelope.
BOOST_DESCRIBE_STRUCT(ServerJsonValueModel, (), (Id, PromoId, JsonValue))

Json Wrap(const Json& model) {
    return Engine::ToJson(ServerJsonValueModel{model.value("Id", Json()), model.value("PromoId", Json()), model});
}

Json Unwrap(const Json& json) {
    // A plain null stays null, so the caller gets no model instead of an envelope error.
    if (json.is_null()) return json;
    auto [id, promoId, model] = Engine::FromJson<ServerJsonValueModel>(json);
    // Assigning a key turns a null value into an object, which is how an envelope without a model
    // still yields one.
    model["Id"] = id;
    model["PromoId"] = promoId;
    return model;
}

std::string NameOf(const std::type_info& type) {
    return boost::core::demangle(type.name());
}

std::string ShortNameOf(const std::type_info& type) {
    const std::string name = NameOf(type);
    // "std::out_of_range" gives "out_of_range". Without a colon, npos + 1 wraps to 0 and the whole
    // name stays.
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
    // Rethrows the exception being handled with its original type; outside a handler this would
    // terminate the program.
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
        // Reached only when Report did not rethrow. The result looks like "[out_of_range]".
        return options.Failure == OnFailure::GiveItsName ? fmt::format("[{}]", ShortNameOf(typeid(error))) : "";
    }
}

void Detail::ReadText(const std::type_info& type, Options options, std::string_view text,
                      const std::function<void(const Json&)>& read) {
    // Blank text is no failure: nothing is logged or raised, and the model stays null.
    if (Trim(text).empty()) return;
    try {
        const Json json = Engine::ParseJson(text);
        read(options.Enveloped ? Unwrap(json) : json);
    } catch (const std::exception& error) {
        Report(fmt::format("Deserialize type {} : '{}'", NameOf(type), Excerpt(text)), error, options.Failure);
    }
}

}  // namespace Core::Serializer
